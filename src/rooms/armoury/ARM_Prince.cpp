/*
 * Adds the armoury's poses to the base prince's action handling. ActionBegin picks his facing and,
 * for two helmets, a reaching state; the clip event registered here calls Anim_HeadDown, which
 * ends the helmet action.
 */
#include "rooms/armoury/ARM_Prince.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "platform/anim/Animator.h"
#include "rooms/armoury/MS_ARM.h"

namespace pc {

PC_REGISTER(ARM_Prince) { r.Method(names::event::HeadDown, &ARM_Prince::Anim_HeadDown); }

Prince* ARM_Prince::OfScene() {
    // A missing link gives null: no app, a running scene that is not MS_ARM, or no prince object
    // in it.
    App* app = App::Current();
    if (!app) return nullptr;
    auto* scene = app->SceneAs<MS_ARM>();
    if (!scene) return nullptr;
    GameObject* prince = scene->m_Prince.Get();
    return prince ? prince->GetComponent<Prince>() : nullptr;
}

void ARM_Prince::ActionBegin(ActionType action, GameObject* target) {
    // The base goes first, so the facing and state chosen below are applied on top of what it
    // sets.
    Prince::ActionBegin(action, target);
    const char* state = nullptr;
    switch (action) {
        case ActionType::DunPai:
        case ActionType::FuTou:
        case ActionType::Jian:
        case ActionType::Shoes2:
        case ActionType::Head3: SetDirection(Vector3::Right()); break;
        case ActionType::Shoes1:
        case ActionType::Shoes3: SetDirection(Vector3::Left()); break;
        case ActionType::Head1:
            SetDirection(Vector3::Right());
            state = names::state::Up1;
            break;
        case ActionType::Head2:
            SetDirection(Vector3::Right());
            state = names::state::Up2;
            break;
        default: break;
    }
    // Head3 and the items that are not helmets leave the state null, so no other clip is started
    // for them here.
    if (state)
        if (Animator* animator = m_Animator.Get()) animator->Play(state);
}

void ARM_Prince::Anim_HeadDown() {
    if (Animator* animator = m_Animator.Get()) animator->SetBool(names::param::Down, false);
    ActionEnd();
}

}  // namespace pc
