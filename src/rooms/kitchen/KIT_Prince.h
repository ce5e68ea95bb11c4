#pragma once
#include "interaction/Prince.h"
#include "rooms/kitchen/SoupKind.h"
#include "rooms/kitchen/SoupTaste.h"

namespace pc {

class Collider2D;
class Soup;
struct Collision2D;

/// The prince of the kitchen. He faces right for every action; at the pot he picks a soup and
/// how it tastes and climbs up ("Up", whose clip calls SetSoup, SetSpoon, DrinkSoup and
/// ActionEnd), at the cat he pours it a drink ("Fat"). Falling food and the running mouse make him
/// flinch ("Ache") while he walks freely; he has control again a second later.
class KIT_Prince : public Prince {
    PC_COMPONENT(KIT_Prince, Prince)
public:
    static constexpr float FlinchSeconds = 1.0f;
    /// His sorting order among the kitchen's things, and in front of the pot while he drinks.
    static constexpr int SortingBehind = 18;
    static constexpr int SortingInFront = 60;

    /// The prince of the running kitchen (the KIT_Prince of MS_KIT's m_Prince), or null.
    static KIT_Prince* OfScene();

    SoupKind m_SoupType = SoupKind::Soup1;
    SoupTaste m_SoupResult = SoupTaste::Delicious;
    /// The pot of the soup scene under way.
    Ref<Soup> m_Soup;

    void ActionBegin(ActionType action, GameObject* target) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // Animation events of the soup clips.
    /// Swaps his sorting order between 18 (behind the pot) and 60 (in front of it).
    void DrinkSoup();
    void SetSoup();
    void SetSpoon();

private:
    /// Only while he walks freely: "Ache" and the sound, Control again a second later.
    void Flinch(const char* sound);
};

}  // namespace pc
