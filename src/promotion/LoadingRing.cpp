/*
 * Turns its object on unscaled time, so the marker keeps its pace when game time is slowed or
 * paused.
 */
#include "promotion/LoadingRing.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(LoadingRing) { r.Field("m_DegreesPerSecond", &LoadingRing::m_DegreesPerSecond); }

void LoadingRing::Update() {
    // fmod keeps the sign: -355 - 10 gives -5.
    float angle = std::fmod(Owner().LocalRotation() + m_DegreesPerSecond * Time::UnscaledDeltaTime(), 360.0f);
    Owner().SetLocalRotation(angle);
}

}  // namespace pc
