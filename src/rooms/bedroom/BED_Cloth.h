#pragma once
#include "interaction/IBedroomWardrobe.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Animator;
class BED_Prince;

/// The wardrobe, parent of the wardrobe hot-spot. The prince steps in, the wardrobe rattles
/// while he changes, and he comes out in one of the wardrobe's outfits other than the one he
/// wears; the dressing template then walks him to m_OutPos (EndCloth).
class BED_Cloth : public Component, public IBedroomWardrobe {
    PC_COMPONENT(BED_Cloth, Component)
public:
    /// The wardrobe's outfits: Cloth2 up to (not including) this.
    static constexpr int FirstOutfit = 2;
    static constexpr int OutfitsEnd = 5;
    static constexpr float EnterSeconds = 2;
    static constexpr float ChangeSeconds = 1.5f;
    static constexpr float ShowOpenSeconds = 3;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();
    /// Shows the open door.
    void ShowOpen();

    void ResetOpenDoor() override;
    GameObject* OutPosition() const override { return m_OutPos.Get(); }

    // Set on the scene object.
    Ref<GameObject> m_Close;
    Ref<Animator> m_Open;
    Ref<GameObject> m_OutPos;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<BED_Prince> m_ScenePrince;

private:
    void Change(int outfit);
    void Dress(int outfit);
    /// A dressing template did not come: the wardrobe as at rest, the prince back.
    void GiveUp();
    void SetOpenShown(bool shown);
};

}  // namespace pc
