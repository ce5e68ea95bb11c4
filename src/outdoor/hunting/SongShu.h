#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Animator;
class SpriteRenderer;

/// The squirrel in the tree hole: a few seconds after it comes into view it peeks out and climbs
/// up out of sight, and 40 to 59 s later it is back in its hole, waiting to be seen again.
class SongShu : public Component {
    PC_COMPONENT(SongShu, Component)
public:
    static constexpr float ClimbSpeed = 5;
    static constexpr float ClimbHeight = 10;
    /// Above the branches while it climbs, back among them in the hole.
    static constexpr int ClimbOrder = 30;
    static constexpr int HoleOrder = 9;

    void Start() override;
    void OnBecameVisible() override;
    /// Up out of sight (called by name by the climb tween): back in the hole later.
    void Reset();

    bool m_Shown = false;
    Vector3 m_StartPos;
    Ref<SpriteRenderer> m_Renderer;
    Ref<Animator> m_Animator;

private:
    void Peek();
};

}  // namespace pc
