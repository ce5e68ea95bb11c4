/*
 * Turns the prince's entering and leaving of a trigger area into a door button that appears and
 * disappears, and a press on it into one of his sequences. Start hides the button, saves its pulse
 * and connects the trigger and press events. From then on ShowButton and HideButton swap two
 * exclusive states: the live collider with glow and pulse, or the sign's small answer. A press
 * goes through OnButtonPress, which starts the prince's operation and, for a room, the scene load.
 * The prince's changing state is shared by all doors and blocks further presses.
 */
#include "castle_map/SEL_Button.h"

#include "castle_map/MS_SEL.h"
#include "castle_map/SEL_Prince.h"
#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "core/MgrTool.h"
#include "interaction/Collider2DEvent.h"
#include "interaction/TapAnswer.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UIWidget.h"

namespace pc {

PC_REGISTER(SEL_Button) {
    r.Field("m_ButtonType", &SEL_Button::m_ButtonType)
        .Field("m_Button", &SEL_Button::m_Button)
        .Field("m_Trigger", &SEL_Button::m_Trigger)
        .Field("m_PulseTween", &SEL_Button::m_PulseTween)
        .Field("m_Prince", &SEL_Button::m_Prince)
        .Field("m_Pressed", &SEL_Button::m_Pressed);
}

namespace {

// A button may be drawn by an interface widget or by a sprite; the widget is tried first, and an
// object with neither is left as it is.
void SetPictureAlpha(GameObject* go, float alpha) {
    if (!go) return;
    if (auto* widget = go->GetComponent<UIWidget>()) widget->SetAlpha(alpha);
    else if (auto* sprite = go->GetComponent<SpriteRenderer>()) sprite->SetAlpha(alpha);
}

}  // namespace

// Only the four rooms are loaded by the button. The archery and hunting fields load from the
// prince's EndArchery and EndHunting when he arrives.
const char* SEL_Button::RoomSceneOf(ButtonType type) {
    switch (type) {
        case ButtonType::Stable: return names::scene::Stable;
        case ButtonType::Armour: return names::scene::Armour;
        case ButtonType::Bedroom: return names::scene::Bedroom;
        case ButtonType::Kitchen: return names::scene::Kitchen;
        default: return "";
    }
}

Collider2D* SEL_Button::ButtonCollider() const {
    GameObject* button = m_Button.Get();
    return button ? button->GetComponent<Collider2D>() : nullptr;
}

void SEL_Button::Start() {
    GameObject* button = m_Button.Get();
    if (!button) {
        Log::Error("SEL_Button on \"" + Owner().Path() + "\": m_Button is not set");
        return;
    }
    if (Collider2D* c = ButtonCollider()) c->SetEnabled(false);
    // The pulse is looked up on the button itself, replacing whatever the field held. Its settings
    // are copied now, before any press bounce can change them.
    m_PulseTween = button->GetComponent<TweenScale>();
    if (TweenScale* pulse = m_PulseTween.Get()) {
        m_Pulse = {true,           pulse->From(),   pulse->To(),    pulse->Duration(),
                   pulse->Style(), pulse->Method(), pulse->Curve(), pulse->IgnoreTimeScale()};
        pulse->SetEnabled(false);
    }
    SetPictureAlpha(button, 0);
    MakeSign(*button);
    MakeReadyGlow(*button);

    MS_SEL* map = App::Instance().SceneAs<MS_SEL>();
    // The prince comes from the scene controller. If he is not found, presses are ignored, though
    // the button still shows and hides.
    GameObject* princeObject = map ? map->m_Prince.Get() : nullptr;
    m_Prince = princeObject ? princeObject->GetComponent<SEL_Prince>() : nullptr;

    if (Collider2DEvent* relay = Collider2DEvent::GetOrAdd(m_Trigger.Get())) {
        // The handlers hold a Ref and look the button up at each call, so an event that outlives
        // this component does nothing.
        Ref<SEL_Button> self(this);
        relay->TriggerEnter2DEvent.Set(
            [self](GameObject*, Collider2D&) {
                if (SEL_Button* b = self.Get()) b->ShowButton();
            },
            this);
        relay->TriggerExit2DEvent.Set(
            [self](GameObject*, Collider2D&) {
                if (SEL_Button* b = self.Get()) b->HideButton();
            },
            this);
    } else {
        Log::Error("SEL_Button on \"" + Owner().Path() + "\": m_Trigger is not set");
    }
    Ref<SEL_Button> self(this);
    UIEventListener::Get(button)->onPress.Add(
        [self](GameObject*, bool pressed) {
            if (SEL_Button* b = self.Get()) b->OnButtonPress(pressed);
        },
        this);
}

void SEL_Button::MakeSign(GameObject& button) {
    // The door's sign is painted on the map and the button is its twin. While the button is
    // hidden, a tap there bounces the twin into sight for a moment with a soft sound, and starts
    // nothing.
    TapAnswer* answer = button.GetComponent<TapAnswer>();
    if (!answer) answer = button.AddComponent<TapAnswer>();
    answer->m_Reveal = true;
    m_Sign = answer;
}

void SEL_Button::MakeReadyGlow(GameObject& button) {
    // The shown button is the twin of the painted sign: a glow behind it tells that it is ready.
    const auto* picture = button.GetComponent<SpriteRenderer>();
    GameObject* glow = GameObject::Create("Ready", &button);
    glow->SetLocalPosition({0, 0, 0});
    auto* sprite = glow->AddComponent<SpriteRenderer>();
    sprite->SetSprite(ReadyGlowSprite);
    sprite->SetSortingLayerName(picture ? picture->SortingLayerName() : "Default");
    // One below the picture's order within the same sorting layer: a picture at order 5 gets its
    // glow at 4. It starts transparent and is faded by ShowButton and HideButton.
    sprite->SetSortingOrder((picture ? picture->SortingOrder() : 0) - 1);
    sprite->SetAlpha(0);
    m_Glow = glow;
}

void SEL_Button::FadeGlow(float alpha) {
    if (GameObject* glow = m_Glow.Get()) TweenAlpha::Begin(glow, FadeSeconds, alpha);
}

void SEL_Button::ShowButton() {
    GameObject* button = m_Button.Get();
    if (!button) return;
    // The sign's answer goes off before the button goes live, so that a tap is not both answered
    // as a sign and taken as a press.
    if (TapAnswer* sign = m_Sign.Get()) sign->SetEnabled(false);
    TweenAlpha::Begin(button, FadeSeconds, 1);
    FadeGlow(1);
    if (Collider2D* c = ButtonCollider()) c->SetEnabled(true);
    if (TweenScale* pulse = m_PulseTween.Get()) {
        if (m_Pulse.known) {
            pulse->SetFrom(m_Pulse.from);
            pulse->SetTo(m_Pulse.to);
            pulse->SetDuration(m_Pulse.duration);
            pulse->SetStyle(m_Pulse.style);
            pulse->SetMethod(m_Pulse.method);
            pulse->SetCurve(m_Pulse.curve);
            pulse->SetIgnoreTimeScale(m_Pulse.ignoreTimeScale);
            // A pulse last played backwards is turned forward first, so that the reset below goes
            // to the start of the forward run.
            if (!pulse->IsForward()) pulse->PlayForward();
        }
        pulse->ResetToBeginning();
        pulse->SetEnabled(true);
    }
}

void SEL_Button::HideButton() {
    // The collider goes off at once, not at the end of the fade, so a button that is fading out
    // can no longer be pressed.
    if (Collider2D* c = ButtonCollider()) c->SetEnabled(false);
    if (TapAnswer* sign = m_Sign.Get()) sign->SetEnabled(true);
    if (GameObject* button = m_Button.Get()) TweenAlpha::Begin(button, FadeSeconds, 0);
    FadeGlow(0);
    if (TweenScale* pulse = m_PulseTween.Get()) pulse->SetEnabled(false);
}

void SEL_Button::Update() {
    // An enabled pulse marks a button that is showing. HideButton disables it, so the test below
    // fails on the next frame and the fade is not restarted again and again. The pressed button is
    // exempt, because its own timer fades it.
    SEL_Prince* prince = m_Prince.Get();
    TweenScale* pulse = m_PulseTween.Get();
    // A sequence started at another door hides this one too.
    if (prince && prince->IsChanging() && pulse && pulse->Enabled() && !m_Pressed) HideButton();
}

void SEL_Button::OnButtonPress(bool pressed) {
    if (!pressed) return;
    SEL_Prince* prince = m_Prince.Get();
    MS_SEL* map = App::Instance().SceneAs<MS_SEL>();
    // Refused during the opening, when the prince may not move yet, and during any running
    // sequence, so a second tap cannot start another one.
    if (!prince || prince->IsChanging() || !map || !map->m_PrinceCanMove) return;
    // Set before RunPrinceOperation puts the prince into his changing state; otherwise Update
    // would hide this button before its bounce could be seen.
    m_Pressed = true;
    App& app = App::Instance();
    Ref<SEL_Button> self(this);
    app.Tool().DelayCall(
        [self] {
            SEL_Button* b = self.Get();
            if (!b) return;
            if (GameObject* button = b->m_Button.Get()) TweenAlpha::Begin(button, FadeSeconds, 0);
            b->FadeGlow(0);
            if (TweenScale* pulse = b->m_PulseTween.Get()) pulse->SetEnabled(false);
            b->m_Pressed = false;
        },
        PressedSeconds);
    app.Tool().Bounce(m_Button.Get(), 0);
    app.Audio().PlaySound(names::sound::MapStageClick, false, 1, 1);
    // The operation comes before the load, since a room's operation stores the position he returns
    // to. For the kitchen, he starts walking at 0 s, the button fades at 0.5 s, and the load was
    // requested with a delay of 1.5 s.
    RunPrinceOperation(*prince);
    const std::string room = RoomSceneOf(m_ButtonType);
    if (!room.empty()) app.Loading().LoadScene(room, RoomLoadDelay);
}

void SEL_Button::RunPrinceOperation(SEL_Prince& prince) const {
    // Each of these operations sets the prince's floor state to Changing before it returns, which
    // is what makes the other doors hide.
    switch (m_ButtonType) {
        case ButtonType::Stairs: prince.GoUpStairs(); break;
        case ButtonType::Stable: prince.GoToStable(); break;
        case ButtonType::Armour: prince.GoToArmour(); break;
        case ButtonType::Bedroom: prince.GoToBedroom(); break;
        case ButtonType::Kitchen: prince.GoToKitchen(); break;
        case ButtonType::Archery: prince.GoToArchery(); break;
        case ButtonType::Hunting: prince.GoToHunting(); break;
        case ButtonType::RopeDown: prince.GoDownRope(); break;
        case ButtonType::RopeUp: prince.GoUpRope(); break;
        case ButtonType::StairsDown: prince.GoDownStairs(); break;
    }
}

}  // namespace pc
