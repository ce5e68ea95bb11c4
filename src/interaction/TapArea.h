#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class TapAnswer;

/// Where a tap reaches a TapAnswer: made by it on its child "Tap", beside a trigger collider.
/// It has no picture of its own, so the touch dispatcher picks it only where no collider of a
/// drawn object takes the tap.
class TapArea : public Component {
    PC_COMPONENT(TapArea, Component)
public:
    /// The touch dispatcher's press (1 down, 0 up): the owner answers a press.
    void OnPress(int pressed);
    /// The TapAnswer of the parent object.
    TapAnswer* Owner() const;
};

}  // namespace pc
