#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class SEL_Prince;
struct PinchEvent;

/// Lets the child pinch the castle map bigger or smaller. It sits on the map's root object and
/// scales the whole map together with the map prince's floor limits and walking speed, so he
/// keeps to his floors at every size. Pinches during a floor change are ignored.
class SceneScale : public Component {
    PC_COMPONENT(SceneScale, Component)
public:
    /// Change of size per screen pixel of pinch.
    static constexpr float SizePerPinchUnit = 0.001f;

    float m_MaxSize = 1;
    float m_MinSize = 0.5f;
    float m_Size = 1;
    Ref<SEL_Prince> m_Prince;
    Vector2 m_BaseFirstLimit;
    Vector2 m_BaseSecondLimit;
    float m_BaseWalkSpeed = 0;

    /// One pinch step of `delta` screen pixels (positive: fingers apart, the map grows).
    void PinchMove(float delta);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_PinchListener = 0;
    bool m_Ready = false;
};

}  // namespace pc
