#pragma once
#include "interaction/SpriteAnimation.h"

namespace pc {

/// The stable horse's eye: blinks once at start and again every 5 to 8 seconds. The frames are
/// flipped on the object's atlas sprite; a world sprite on the same object shows them in the room.
class HorseEye : public SpriteAnimation {
    PC_COMPONENT(HorseEye, SpriteAnimation)
public:
    static constexpr float BlinkMinSeconds = 5;
    static constexpr float BlinkMaxSeconds = 8;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace pc
