#pragma once
#include <vector>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace pc {

class GameObject;

/// The brand splash of the first scene: five brand sounds while the brand animation plays, the
/// brand object drops away, then the logo ride ("logo") opens directly. 4.1 s in all.
class SplashScreen : public Component {
    PC_COMPONENT(SplashScreen, Component)
public:
    struct Step {
        const char* sound;
        float wait;
    };
    static const std::vector<Step>& Steps();
    static constexpr float DropDistance = 15;
    static constexpr float DropSeconds = 0.5f;

    void Start() override;

    Ref<GameObject> m_Tessarin;  ///< "_Tessarin": the brand object that drops at the end

private:
    Routine Sequence();
};

}  // namespace pc
