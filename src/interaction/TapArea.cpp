/*
 * Hands a press on the tap area to the TapAnswer of the parent object, looked up anew at each
 * press; releases are ignored.
 */
#include "interaction/TapArea.h"

#include "interaction/TapAnswer.h"
#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(TapArea) { r.Method("OnPress", &TapArea::OnPress); }

TapAnswer* TapArea::Owner() const {
    const GameObject* parent = Component::Owner().Parent();
    return parent ? parent->GetComponent<TapAnswer>() : nullptr;
}

void TapArea::OnPress(int pressed) {
    if (!pressed) return;
    if (TapAnswer* answer = Owner()) answer->Answer();
}

}  // namespace pc
