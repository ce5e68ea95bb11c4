#pragma once
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Animator;
class CameraFollow;
class DogRoot;
class SpriteRenderer;
class STA_Prince;

/// The stable's dog. In the ball scene it runs left after the thrown ball, picks it up once it
/// is close, carries it back to where it started running and hands it to the prince.
class STA_Dog : public Component {
    PC_COMPONENT(STA_Dog, Component)
public:
    /// The dog has the ball once it is less than this to the right of it.
    static constexpr float CatchDistance = 1.2f;
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float GiveBackSeconds = 2.4f;

    void Start() override;
    void Update() override;

    /// Starts the chase from where the dog stands now.
    void LookForBall();
    /// The tween's completion call: runs the continuation of RunTo.
    void OnComplete();
    /// Runs to the position's x at the dog's own height, then runs `onArrive`.
    void RunTo(Vector3 position, std::function<void()> onArrive);
    void ReturnHome();
    void FinishBall();

    float m_WalkSpeed = 3;
    // Filled at start.
    Ref<GameObject> m_Transform;
    Ref<Animator> m_Animator;
    std::function<void()> m_OnArrive;
    Ref<SpriteRenderer> m_Renderer;
    Ref<DogRoot> m_Root;
    Vector3 m_HomePosition;
    Ref<STA_Prince> m_ScenePrince;
    Ref<CameraFollow> m_CameraFollow;
    bool m_Chasing = false;
    Ref<GameObject> m_Ball;

private:
    /// The end of the ball scene: the dog shown, the prince given control, the ball back in its
    /// place, the hot-spot rearmed, the camera on the prince again and the hand-over's object
    /// (null when its template could not be had) gone.
    void GiveBack(GameObject* instance);
};

}  // namespace pc
