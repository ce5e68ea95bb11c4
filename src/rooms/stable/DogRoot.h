#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class CameraFollow;
class STA_Dog;
class STA_Prince;

/// The dog corner, parent of the dog's hot-spot. When the prince arrives it plays one of three
/// scenes at random: the dog pees (1 in 4), the dog plays (1 in 4), or the prince throws the
/// ball and the dog fetches it (1 in 2).
class DogRoot : public Component {
    PC_COMPONENT(DogRoot, Component)
public:
    static constexpr float PeeSeconds = 4.8f;
    static constexpr float PlaySeconds = 2.5f;
    static constexpr float ThrowDelay = 0.8f;
    static constexpr float ChaseDelay = 2.5f;
    /// Where the thrown ball appears, in its parent's space.
    static constexpr Vector3 ThrowFrom{-1.3f, -4, 0};
    /// Both parts of the throw's force are drawn from [ForceMin, ForceMax).
    static constexpr int ForceMin = 200;
    static constexpr int ForceMax = 350;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();
    /// Puts the ball back where it lay at the start and shows it.
    void ResetBall();

    /// The three scenes (ActionBegin picks one).
    void PlayPee();
    void PlayWithDog();
    void PlayBall();

    // Set on the scene object.
    Ref<GameObject> m_Dog;
    Ref<GameObject> m_Ball;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<STA_Prince> m_ScenePrince;
    Ref<STA_Dog> m_DogCtrl;
    Vector3 m_BallStart;
    Ref<CameraFollow> m_CameraFollow;

private:
    /// A scene played by a template alone: the dog (and the ball, if it is in the scene) hides
    /// while it runs, and everything comes back after `seconds`.
    void PlayStill(const char* templateName, bool hidesBall, float seconds);
    /// The end of a still scene: the prince given control, the dog (and the ball) shown, the
    /// hot-spot rearmed and the scene's object (null when its template could not be had) gone.
    void EndStill(GameObject* instance, bool hidesBall);
};

}  // namespace pc
