/*
 * A thin front for TweenSystem: each starting call passes its kind, object and parameters to Add,
 * which checks them and logs what is wrong. The shared system is created by the first call that
 * reaches it.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace pc {

// A null target is passed on as it is, since Add reports it and returns false.
bool Tween::MoveTo(GameObject* target, const TweenArgs& args) {
    return TweenSystem::Get().Add(TweenKind::MoveTo, target, args);
}
bool Tween::MoveBy(GameObject* target, const TweenArgs& args) {
    return TweenSystem::Get().Add(TweenKind::MoveBy, target, args);
}
bool Tween::ScaleTo(GameObject* target, const TweenArgs& args) {
    return TweenSystem::Get().Add(TweenKind::ScaleTo, target, args);
}
bool Tween::RotateTo(GameObject* target, const TweenArgs& args) {
    return TweenSystem::Get().Add(TweenKind::RotateTo, target, args);
}
bool Tween::ValueTo(GameObject* host, const TweenArgs& args) {
    return TweenSystem::Get().Add(TweenKind::Value, host, args);
}
// Null is ignored here because the system works with object ids, and there would be none to read.
void Tween::Stop(GameObject* target) {
    if (target) TweenSystem::Get().Stop(target->Id());
}
void Tween::StopByName(const std::string& name) { TweenSystem::Get().StopByName(name); }
void Tween::StopAll() { TweenSystem::Get().StopAll(); }
// Null counts as having no tweens.
int Tween::Count(const GameObject* target) { return target ? TweenSystem::Get().CountOn(target->Id()) : 0; }

}  // namespace pc
