#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Prince;

/// One shot at the archery stand, on the object made from "qugong", whose animator shows the
/// prince: Init hides the real prince and picks one of five variants (the integer "State", 1 to
/// 5); the variant's animation events take the bow and arrow, play the sounds, loose one or two
/// arrows and at the end give everything back.
class SheJian : public Component {
    PC_COMPONENT(SheJian, Component)
public:
    static constexpr int Variants = 5;
    /// The second arrow's flight to the target, and when its hit is heard.
    static constexpr float SecondArrowSeconds = 0.3f;
    /// Where the second arrow lands, in the stand's space.
    static constexpr float HitXMin = 6.2f;
    static constexpr float HitXMax = 6.9f;
    static constexpr float HitYMin = -2.0f;
    static constexpr float HitYMax = -0.37f;
    static constexpr float ArrowFadeIn = 0.3f;

    void Init(GameObject* jian, GameObject* gong, GameObject* jian1, GameObject* jian2, ActionButton* button);

    // Animation events.
    void Anim_Gong();
    void Anim_Jian();
    void AE_LaGong();
    void AE_LaBuDong();
    void AE_TanQi();
    void Anim_SheJian1();
    void Anim_SheJin2();
    void Anim_End();

    Ref<GameObject> m_Jian;
    Ref<GameObject> m_Gong;
    Ref<GameObject> m_JIan1;
    Ref<GameObject> m_Jian2;
    Ref<ActionButton> m_ActionButton;
    Ref<Prince> m_Prince;
};

}  // namespace pc
