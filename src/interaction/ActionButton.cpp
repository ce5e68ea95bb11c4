/*
 * Runs a tappable hot-spot that sits as a child of the prop it acts on. Trigger notices show or
 * hide it according to the prince's state, and OnPress turns a tap into a walk whose arrival
 * callback starts the action; Shoot starts it without a walk. On arrival the prop gets ActionBegin
 * and OnAction is raised, except for Exit, which logs an event and calls the prince's Exit. The
 * static InitNum is shared by all hot-spots and lets one show at a time, so each way out of the
 * Appear state has to release it. Delayed callbacks hold Refs, because prop, prince or hot-spot
 * can go away before they run.
 */
#include "interaction/ActionButton.h"

#include <algorithm>
#include <cmath>

#include "core/AnalyticsEvents.h"
#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "interaction/Collider2DEvent.h"
#include "interaction/IBedroomPrince.h"
#include "interaction/IBedroomWardrobe.h"
#include "interaction/Prince.h"
#include "interaction/TapAnswer.h"
#include "platform/input/Gestures.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"

namespace pc {

// 0 means no hot-spot is showing, 1 that the slot is taken.
int ActionButton::InitNum = 0;

PC_REGISTER(ActionButton) {
    r.Field("_LevelName", &ActionButton::m_LevelName)
        .Field("m_ActionType", &ActionButton::m_ActionType)
        .Field("m_ButtonState", &ActionButton::m_ButtonState)
        .Field("m_Prince", &ActionButton::m_Prince)
        .Field("m_PulseTween", &ActionButton::m_PulseTween)
        .Method("Reset", &ActionButton::Reset)
        .Method("OnPress", &ActionButton::OnPress);
    ClassRegistry::Get().AddStatic("ActionButton.InitNum", [] { return nlohmann::json(ActionButton::InitNum); });
    ClassRegistry::Get().AddStatic("ActionButton.OnAction",
                                   [] { return nlohmann::json(ActionButton::OnAction().Count()); });
}

// Created on first use and never freed, so it can be reached at any point of static set-up or
// teardown.
ActionButton::ActionEvent& ActionButton::OnAction() {
    static ActionEvent* event = new ActionEvent();
    return *event;
}

namespace {

// A null scene prince also makes the cast null, so the search covers that case too. The result may
// still be null, and callers check it.
IBedroomPrince* FindBedroomPrince(Prince* scenePrince) {
    if (auto* bed = dynamic_cast<IBedroomPrince*>(scenePrince)) return bed;
    return GameObject::FindObjectOfType<IBedroomPrince>();
}

void ResetWardrobeDoors() {
    // Gathered first, so ResetOpenDoor runs only after the walk over the scene's roots has ended.
    std::vector<IBedroomWardrobe*> wardrobes;
    World::Get().ForEachRoot([&](GameObject& root) {
        for (IBedroomWardrobe* w : root.GetComponentsInChildren<IBedroomWardrobe>()) wardrobes.push_back(w);
    });
    for (IBedroomWardrobe* w : wardrobes) w->ResetOpenDoor();
}

// A walk that does not depend on the hot-spot living on: only the prince and the prop matter.
void WalkPrince(const Ref<Prince>& prince, Vector3 target, std::function<void()> arrive) {
    // With the prince gone, arrive is dropped without being called.
    if (Prince* p = prince.Get()) p->WalkToPoint(target, std::move(arrive));
}

}  // namespace

void ActionButton::Start() {
    TweenAlpha::Begin(GetGameObject(), FadeSeconds, 0);
    m_PulseTween = GetComponent<TweenScale>();
    FindPrince();
    GameObject* prop = Owner().Parent();
    if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) {
        // The pulse runs between 0.6 and full size (1); without a pulse the document's scale is
        // the full size.
        const Vector3 own = m_PulseTween.Get() ? Vector3::One() : Owner().LocalScale();
        const Vector3 above = prop ? prop->LossyScale() : Vector3::One();
        m_Reach = box;
        m_ReachSize = box->Size();
        // Absolute values, because a mirrored prop has a negative scale while a box needs a
        // positive size.
        m_ReachScale = {std::abs(own.x * above.x), std::abs(own.y * above.y)};
        HoldReach();
    }
    if (!prop) Log::Warning("ActionButton " + Owner().Path() + ": a hot-spot must be the child of its prop");
    if (m_ActionType == ActionType::Exit && prop) {
        // The door's own collider meets the prince's body; this object's collider only takes taps.
        Collider2DEvent* relay = Collider2DEvent::GetOrAdd(prop);
        // An exit hot-spot is driven by its parent's collider through this relay, which is why the
        // trigger methods below ignore the Exit type.
        m_DoorStay = relay->TriggerStay2DEvent.Add(
            [this](GameObject*, Collider2D& other) {
                if (other.CompareTag(names::tag::Prince)) StayNotice();
            },
            this);
        m_DoorExit = relay->TriggerExit2DEvent.Add(
            [this](GameObject*, Collider2D& other) {
                if (other.CompareTag(names::tag::Prince)) ExitNotice();
            },
            this);
    }
}

// A finished scene load frees the slot and drops all OnAction handlers, so a handler that should
// hear the new scene has to be added after that.
void ActionButton::OnEnable() {
    m_SceneListener = SceneManager::Get().AddLoadedListener([](const std::string&) {
        InitNum = 0;
        OnAction().Clear();
    });
}

void ActionButton::OnDisable() {
    if (m_SceneListener) SceneManager::Get().RemoveLoadedListener(m_SceneListener);
    m_SceneListener = 0;
    // A shown hot-spot that goes away gives up its slot, or no other one could show in this scene.
    if (m_ButtonState == ButtonState::Appear) {
        InitNum = std::max(0, InitNum - 1);
        // Set directly instead of through SetState, which would start a timed fade; here the alpha
        // goes to 0 at once. A pressed hot-spot needs none of this, as it gave up its slot when
        // pressed.
        m_ButtonState = ButtonState::Disappear;
        if (!Owner().IsDestroying()) TweenAlpha::Begin(GetGameObject(), 0, 0);
    }
}

// Repeated every frame because the pulse keeps changing the scale the box is multiplied by.
void ActionButton::LateUpdate() { HoldReach(); }

// Keeps the tap area constant in the world by undoing the current scale. A box 2 wide at pulse
// scale 0.6 under an unscaled prop is set to 2 * 1 / 0.6 = 3.33, which the scale brings back to 2.
void ActionButton::HoldReach() {
    BoxCollider2D* box = m_Reach.Get();
    if (!box) return;
    const Vector3 now = Owner().LossyScale();
    const float sx = std::abs(now.x), sy = std::abs(now.y);
    if (sx < 1e-4f || sy < 1e-4f) return;  // a vanishing scale: keep the last shape
    const Vector2 want{m_ReachSize.x * m_ReachScale.x / sx, m_ReachSize.y * m_ReachScale.y / sy};
    const Vector2 has = box->Size();
    // The tolerance avoids setting the size again when only rounding differs.
    if (std::abs(has.x - want.x) > 1e-5f || std::abs(has.y - want.y) > 1e-5f) box->SetSize(want);
}

Prince* ActionButton::FindPrince() {
    // Looked up again while missing: a prince made after this hot-spot started is found too.
    if (!m_Prince.Get()) m_Prince = GameObject::FindObjectOfType<Prince>();
    return m_Prince.Get();
}

void ActionButton::OnTriggerStay2D(Collider2D& other) {
    if (m_ActionType != ActionType::Exit && other.CompareTag(names::tag::ActionRange)) StayNotice();
}

void ActionButton::OnTriggerExit2D(Collider2D& other) {
    if (m_ActionType != ActionType::Exit && other.CompareTag(names::tag::ActionRange)) ExitNotice();
}

// Only Action and Control matter; in other prince states the button stays as it is. A Pressed
// button matches neither branch, so standing in range does not bring it back before Reset or the
// Shoot timer has set it to Disappear.
void ActionButton::StayNotice() {
    Prince* prince = FindPrince();
    if (!prince) return;
    if (prince->m_State == PrinceState::Action && m_ButtonState == ButtonState::Appear)
        SetState(ButtonState::Disappear);
    else if (prince->m_State == PrinceState::Control && m_ButtonState == ButtonState::Disappear)
        SetState(ButtonState::Appear);
}

// A pressed button stays Pressed when the prince leaves the range.
void ActionButton::ExitNotice() {
    if (m_ButtonState == ButtonState::Appear) SetState(ButtonState::Disappear);
}

// Makes a pressed button ready to show again. It writes the state alone: the fade and the release
// of the slot already belong to the press.
void ActionButton::Reset() { m_ButtonState = ButtonState::Disappear; }

// The state is stored last, so the early return in Appear leaves the button hidden and the next
// stay notice can try again.
void ActionButton::SetState(ButtonState next) {
    if (next == m_ButtonState) return;
    GameObject* go = GetGameObject();
    switch (next) {
        case ButtonState::Appear:
            // Another hot-spot shows: this one tries again at the next stay notice.
            if (InitNum != 0) return;
            InitNum = 1;
            if (TweenScale* pulse = m_PulseTween.Get()) {
                pulse->SetFrom(Vector3::One() * PulseLow);
                pulse->SetTo(Vector3::One());
                pulse->SetStyle(TweenStyle::PingPong);
                pulse->SetDuration(PulseLegSeconds);
                pulse->SetEnabled(true);
            }
            TweenAlpha::Begin(go, FadeSeconds, 1);
            break;
        case ButtonState::Pressed: {
            // Released at the press, not after the fade, so another hot-spot may show while this
            // one is still fading.
            InitNum = std::max(0, InitNum - 1);
            Ref<GameObject> self(go);
            App::Instance().Tool().DelayCall(
                [self] {
                    if (GameObject* g = self.Get()) TweenAlpha::Begin(g, FadeSeconds, 0);
                },
                PressedFadeDelay);
            break;
        }
        case ButtonState::Disappear:
            // The pulse runs on unseen.
            InitNum = std::max(0, InitNum - 1);
            TweenAlpha::Begin(go, FadeSeconds, 0);
            break;
    }
    m_ButtonState = next;
}

// Builds the arrival callback from copies and Refs and captures no this, so it still works when
// the hot-spot was destroyed during the walk.
std::function<void()> ActionButton::BeginAction() const {
    Ref<GameObject> prop(Owner().Parent());
    Ref<Prince> prince = m_Prince;
    ActionType action = m_ActionType;
    return [prop, prince, action] {
        GameObject* target = prop.Get();
        if (!target) {
            // The prop went while he walked: nothing to act on, so he gets control back.
            Log::Warning("ActionButton: the prop of a " + EnumToString(action) + " hot-spot is gone");
            if (Prince* p = prince.Get()) p->ActionEnd();
            return;
        }
        // The prop is told before the listeners, so OnAction handlers run after its ActionBegin.
        target->SendMessage("ActionBegin");
        OnAction().Invoke("ActionButton.OnAction", action, target);
    };
}

void ActionButton::OnHiddenPress() {
    std::vector<Finger> fingers = Gestures::Get().FingersDown();
    // Takes the last finger in the list as the one that tapped.
    if (!fingers.empty()) TapAnswer::AnswerAt(fingers.back().position);
}

void ActionButton::OnPress(int pressed) {
    if (!pressed) return;
    // A tap on an unseen hot-spot is answered at the finger's position instead of starting the
    // action. In the Pressed state neither check passes, so a second tap does not start a second
    // walk.
    if (m_ButtonState == ButtonState::Disappear) OnHiddenPress();
    if (m_ButtonState != ButtonState::Appear) return;
    SetState(ButtonState::Pressed);
    App& app = App::Instance();
    app.Tool().Bounce(GetGameObject(), 0);
    app.Audio().PlaySound(m_ActionType == ActionType::Exit ? names::sound::StageClick : names::sound::TouchBlinking,
                          false, 1, 1);
    GameObject* prop = Owner().Parent();
    if (!prop) return;
    // Shoot acts from where the prince stands and can do without him; the other types need someone
    // to walk.
    if (!FindPrince() && m_ActionType != ActionType::Shoot) {
        Log::Warning("ActionButton " + Owner().Path() + ": no Prince in the scene to walk");
        return;
    }
    switch (m_ActionType) {
        case ActionType::Shoot: {
            // Runs the callback on the spot, with no walk before it.
            BeginAction()();
            Ref<ActionButton> self(this);
            app.Tool().DelayCall(
                [self] {
                    // Without this the button would stay Pressed and stay notices could not show
                    // it again.
                    if (ActionButton* b = self.Get()) b->m_ButtonState = ButtonState::Disappear;
                },
                ShootRearm);
            break;
        }
        case ActionType::Sleep:
        case ActionType::Window:
        case ActionType::Wash: PressBedroom(); break;
        case ActionType::Cloth: PressCloth(); break;
        case ActionType::Exit: PressExit(); break;
        default: WalkPrince(m_Prince, prop->Position(), BeginAction()); break;
    }
}

void ActionButton::PressBedroom() {
    // The doors are reset as soon as the walk or outfit change has been requested, not on arrival.
    WalkInEntryOutfit(BeginAction());
    ResetWardrobeDoors();
}

void ActionButton::PressCloth() {
    GameObject* prop = Owner().Parent();
    Vector3 target = prop->Position();
    IBedroomPrince* bed = FindBedroomPrince(m_Prince.Get());
    // With an outfit above 1 he walks to the wardrobe's out position if it has one; in the other
    // cases the prop's own position stands.
    if (bed && bed->CurrentOutfit() > 1)
        if (auto* wardrobe = prop->GetComponent<IBedroomWardrobe>())
            if (GameObject* out = wardrobe->OutPosition()) target = out->Position();
    WalkPrince(m_Prince, target, BeginAction());
}

void ActionButton::PressExit() {
    Ref<Prince> prince = m_Prince;
    std::string event = m_LevelName;
    // Event name and prince are captured by value, so leaving does not depend on this button. The
    // event is logged before Exit is called.
    WalkInEntryOutfit([prince, event] {
        AnalyticsEvents::LogEvent(event);
        if (Prince* p = prince.Get()) p->Exit();
    });
}

// Walks to the prop in the entry outfit, changing first if needed. The walk is handed to
// ChangeOutfit as its callback, and the prop's position is read only when that runs, so a prop
// that moved meanwhile is still met.
void ActionButton::WalkInEntryOutfit(std::function<void()> arrive) {
    Ref<Prince> prince = m_Prince;
    Ref<GameObject> prop(Owner().Parent());
    auto walk = [prince, prop, arrive = std::move(arrive)] {
        if (GameObject* p = prop.Get()) WalkPrince(prince, p->Position(), arrive);
    };
    IBedroomPrince* bed = FindBedroomPrince(m_Prince.Get());
    if (bed && bed->CurrentOutfit() != IBedroomPrince::EntryOutfit)
        bed->ChangeOutfit(IBedroomPrince::EntryOutfit, walk);
    else walk();
}

}  // namespace pc
