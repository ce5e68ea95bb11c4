#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Put on an object of a scene that is to be reported: "Enter_" + scene each time it is
/// enabled, "Exit_" + the scene active then when it is destroyed.
class SceneVisitLog : public Component {
    PC_COMPONENT(SceneVisitLog, Component)
public:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace pc
