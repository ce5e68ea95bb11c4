#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/AnimationCurve.h"

namespace pc {

class GameObject;

/// The wall's poster carousel: every 5 s without a slide, and on a sideways drag over a poster,
/// all posters slide MoveDis units together (eased by _AniCurve over MoveTime seconds); then the
/// poster that left the far side comes round to the other end. With two posters or fewer nothing
/// slides.
class PosterMove : public Component {
    PC_COMPONENT(PosterMove, Component)
public:
    AnimationCurve m_AniCurve = AnimationCurve::EaseInOut();  ///< "_AniCurve"
    std::vector<Ref<GameObject>> m_PosterLists;               ///< "_PosterLists": in creation order
    int MoveDis = 532;
    float MoveTime = 1;
    std::vector<Vector3> m_Targets;  ///< where the running slide takes each poster
    bool isMove = false;
    float m_AutoInterval = 5;
    float m_IdleTime = 0;  ///< seconds since the last slide request
    int m_Slides = 0;      ///< slides finished (scripts read it)

    void Update() override;
    /// A slide request (+1: posters go left, -1: right); ignored while one runs, but it
    /// restarts the idle time either way.
    void Move(int direction);
    /// Brings the poster that went furthest in the direction round to the other end.
    void Recycle(int direction);

private:
    void Begin(int direction);
    Routine Slide(int direction);
};

}  // namespace pc
