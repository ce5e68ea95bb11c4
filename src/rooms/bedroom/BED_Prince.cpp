/*
 * Plays the prince's side of the bedroom: his pose and animation when an action begins, his
 * changes of outfit and his waking. ActionBegin starts a pose, and props end it later through
 * calls such as WakeUp or SetCloth. Each outfit change ends in SetCloth, which keeps m_Cloth and
 * the animator's float in step. Delayed steps hold a Ref to him and check it again, since he may
 * be gone when they run.
 */
#include "rooms/bedroom/BED_Prince.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"
#include "rooms/RoomTemplate.h"
#include "rooms/bedroom/MS_BED.h"
#include "rooms/bedroom/SceneSearch.h"
#include "rooms/bedroom/Wash.h"
#include "rooms/bedroom/Window.h"

namespace pc {

PC_REGISTER(BED_Prince) {
    r.Field("m_Cloth", &BED_Prince::m_Cloth)
        .Field("m_Washes", &BED_Prince::m_Washes)
        .Method("WakeUp", &BED_Prince::WakeUp);
}

// Goes through the current scene's controller, so it gives null outside MS_BED, while m_Prince is
// unset, or when that object has no BED_Prince.
BED_Prince* BED_Prince::OfScene() {
    App* app = App::Current();
    if (!app) return nullptr;
    auto* scene = app->SceneAs<MS_BED>();
    if (!scene) return nullptr;
    GameObject* prince = scene->m_Prince.Get();
    return prince ? prince->GetComponent<BED_Prince>() : nullptr;
}

BED_Prince* BED_Prince::Find() { return GameObject::FindObjectOfType<BED_Prince>(); }

void BED_Prince::Start() {
    Prince::Start();
    // Emptied first so that the list holds just what this search finds. A Wash on an inactive
    // object is not found and is not rearmed later.
    m_Washes.clear();
    for (Wash* wash : SceneComponents<Wash>()) m_Washes.emplace_back(wash);
}

void BED_Prince::ActionBegin(ActionType action, GameObject* target) {
    Prince::ActionBegin(action, target);
    Animator* animator = m_Animator.Get();
    switch (action) {
        case ActionType::Sleep: {
            SetDirection(Vector3::Right());
            SetOrder(SleepOrder);
            if (animator) animator->Play(names::state::GoToBed);
            // WakeUp stops this loop, so the loop has to start before it. Bed wakes him 5.5
            // seconds after its own ActionBegin at the earliest, well past SnoreDelay (1.8).
            App::Instance().Tool().DelayCall(
                [] { App::Instance().Audio().PlaySound(names::sound::SnoringLoop, true, 1, 1); }, SnoreDelay);
            break;
        }
        case ActionType::Window: {
            SetDirection(Vector3::Right());
            Window* window = target ? target->GetComponent<Window>() : nullptr;
            if (!window) Log::Warning("BED_Prince: the Window hot-spot's prop has no Window");
            // Window flips its state ToggleDelay after its own ActionBegin, so this reads the
            // state before the toggle: closed means he reaches to open it. Without a Window,
            // closed is false and he plays CloseWindow.
            const bool closed = window && window->GetState() == WindowState::Close;
            if (animator) animator->Play(closed ? names::state::OpenWindow : names::state::CloseWindow);
            break;
        }
        case ActionType::Wash:
            SetDirection(Vector3::Left());
            SetWalk(false);
            break;
        default: break;
    }
}

void BED_Prince::Forbid() { Prince::Forbid(); }

// The number is cast with no range check, so the caller must pass one that ClothKind has, 0 to 4.
void BED_Prince::ChangeOutfit(int outfit, std::function<void()> then) {
    ChangeCloth(static_cast<ClothKind>(outfit), std::move(then));
}

void BED_Prince::ChangeCloth(ClothKind cloth, std::function<void()> then) {
    // Set before the load, so he is in Action while the template is still on its way.
    m_State = PrinceState::Action;
    Ref<BED_Prince> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::ChangeEffect,
        [self, cloth, then](GameObject* instance) {
            // Times count from the effect's arrival: outfit at 0.4 s, control at 1.2 s if there is
            // no `then`, and at 1.4 s `then` runs and the effect is removed. With a `then`, this
            // method leaves him in Action, and handing control back is up to the continuation.
            MgrTool& tool = App::Instance().Tool();
            tool.DelayCall(
                [self, cloth] {
                    if (BED_Prince* p = self.Get()) p->SetCloth(cloth);
                },
                ChangeSetSeconds);
            if (!then)
                tool.DelayCall(
                    [self] {
                        if (BED_Prince* p = self.Get()) p->m_State = PrinceState::Control;
                    },
                    ChangeControlSeconds);
            Ref<GameObject> inst(instance);
            tool.DelayCall(
                [inst, then] {
                    if (then) then();
                    App::Instance().Prefab().DestroyLater(inst.Get(), 0);
                },
                ChangeContinueSeconds);
        },
        // Without the effect the change still happens, at once.
        [self, cloth, then] {
            BED_Prince* p = self.Get();
            if (!p) return;
            p->SetCloth(cloth);
            if (then) then();
            else p->m_State = PrinceState::Control;
        });
}

void BED_Prince::SetCloth(ClothKind cloth) {
    // This also skips the side effects below, so the washing places are rearmed on a change into
    // Cloth0, not on a repeated call with it.
    if (cloth == m_Cloth) return;
    // Wash ends with this outfit, so it also shows him, turns his collider on and returns control,
    // with no separate ActionEnd.
    if (cloth == ClothKind::Cloth1) {
        if (SpriteRenderer* renderer = m_Renderer.Get()) renderer->SetEnabled(true);
        if (auto* body = GetComponent<Collider2D>()) body->SetEnabled(true);
        m_State = PrinceState::Control;
    } else if (cloth == ClothKind::Cloth0) {
        for (const Ref<Wash>& wash : m_Washes)
            if (Wash* w = wash.Get()) w->Rearm();
    }
    // Cloth3, for example, gives 3 / 5 = 0.6.
    if (Animator* animator = m_Animator.Get())
        animator->SetFloat(names::param::Cloth, static_cast<float>(static_cast<int>(cloth)) / 5.0f);
    m_Cloth = cloth;
}

void BED_Prince::WakeUp() {
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::WakeUp);
    App::Instance().Audio().StopSound(names::sound::SnoringLoop);
    Ref<BED_Prince> self(this);
    // He keeps SleepOrder while the first 1.5 seconds of getting up play, then moves in front.
    App::Instance().Tool().DelayCall(
        [self] {
            if (BED_Prince* p = self.Get()) p->SetOrder(AwakeOrder);
        },
        WakeOrderDelay);
}

void BED_Prince::SetOrder(int order) {
    if (SpriteRenderer* renderer = m_Renderer.Get()) renderer->SetSortingOrder(order);
}

}  // namespace pc
