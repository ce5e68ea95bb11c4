#pragma once
#include "core/MgrScene.h"
#include "platform/scene/Ref.h"

namespace pc {

class Animator;
class GameObject;

/// The title scene: the game's name (Chinese or English artwork), the prince idling and the play
/// button, which appears after 1 s, can be pressed from 1.7 s and takes the child to the castle
/// map through the loading scene.
class MS_Title : public MgrScene {
    PC_COMPONENT(MS_Title, MgrScene)
public:
    static constexpr float TitleAppearDelay = 0.5f;
    static constexpr float PlayAppearDelay = 1.0f;
    static constexpr float PlayPressableDelay = 1.7f;
    static constexpr float PrinceIdleDelay = 3.0f;
    static constexpr float PrinceX = -350;  ///< times the camera's aspect
    static constexpr float PrinceY = -330;
    static constexpr float PlayLoadDelay = 1.5f;

    void Start() override;
    /// The play button's press notice; only the press down counts.
    void OnPlayPress(GameObject* button, bool pressed);

    Ref<GameObject> m_TitleEn;
    Ref<GameObject> m_TitleCn;
    Ref<GameObject> m_Prince;
    Ref<GameObject> m_Play;

private:
    Ref<Animator> m_PrinceAnimator;
    Ref<Animator> m_PlayAnimator;
    Ref<Animator> m_TitleEnAnimator;
};

}  // namespace pc
