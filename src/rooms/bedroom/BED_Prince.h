#pragma once
#include <functional>
#include <vector>

#include "interaction/IBedroomPrince.h"
#include "interaction/Prince.h"
#include "rooms/bedroom/ClothKind.h"

namespace pc {

class Wash;

/// The prince of the bedroom. He wears one of five outfits (the animator's float "Cloth" is the
/// outfit number / 5 and picks the outfit's pictures in his states); he goes to bed, opens and
/// closes the window and turns to the washing place when their actions begin.
class BED_Prince : public Prince, public IBedroomPrince {
    PC_COMPONENT(BED_Prince, Prince)
public:
    /// After the change effect has appeared: the new outfit, control back, the continuation.
    static constexpr float ChangeSetSeconds = 0.4f;
    static constexpr float ChangeControlSeconds = 1.2f;
    static constexpr float ChangeContinueSeconds = 1.4f;
    /// From "GoToBed" to the snoring.
    static constexpr float SnoreDelay = 1.8f;
    /// From "WakeUp" to being drawn in front of the bed again.
    static constexpr float WakeOrderDelay = 1.5f;
    /// Between the bed and its blanket while he sleeps; in front of the room otherwise.
    static constexpr int SleepOrder = 25;
    static constexpr int AwakeOrder = 60;

    /// The BED_Prince of MS_BED's m_Prince, or null.
    static BED_Prince* OfScene();
    /// The first BED_Prince in the scene (props that search for him), or null.
    static BED_Prince* Find();

    ClothKind m_Cloth = ClothKind::Cloth0;
    /// Every washing place of the scene, found at start.
    std::vector<Ref<Wash>> m_Washes;

    void Start() override;
    void ActionBegin(ActionType action, GameObject* target) override;
    void Forbid() override;

    /// Changes to `cloth` under the change effect, then runs `then` (or, without one, gives him
    /// control back).
    void ChangeCloth(ClothKind cloth, std::function<void()> then);
    /// Puts the outfit on at once; the outfit he wears already changes nothing.
    void SetCloth(ClothKind cloth);
    /// The end of his sleep: he gets up, the snoring stops.
    void WakeUp();

    int CurrentOutfit() const override { return static_cast<int>(m_Cloth); }
    void ChangeOutfit(int outfit, std::function<void()> then) override;

private:
    void SetOrder(int order);
};

}  // namespace pc
