#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace pc {

/// The logo ride: the prince and his horse gallop across the meadow, then the title opens. The
/// logo animation's event HorseRun starts the ride; a tap anywhere opens the title at once.
class LOG_Prince : public Component {
    PC_COMPONENT(LOG_Prince, Component)
public:
    /// Seconds of riding before the title opens by itself.
    static constexpr float RideSeconds = 3;

    /// The riders, inactive until the ride starts.
    Ref<GameObject> m_Prince;
    Ref<GameObject> m_Horse;
    bool m_Clicked = false;

    /// Animation event: the riders appear in place of the standing picture and set off.
    void HorseRun();
    /// The touch dispatcher's click on this object.
    void OnClick();

private:
    void OpenTitle();
};

}  // namespace pc
