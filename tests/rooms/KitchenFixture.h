#pragma once
#include "rooms/RoomFixture.h"

namespace pc {
class GameObject;
class KIT_Prince;
}  // namespace pc

namespace pc::test {

/// A kitchen with its camera on x = 0 and the prince standing there in Control: the controller,
/// two pages, a floor tagged "Ground" and the prince (solid body, reach, KIT_Prince). Tests add the
/// props they need with Spawn.
class KitchenFixture : public RoomFixture {
protected:
    void SetUp() override;

    /// The trigger the prince's reach is, as the props see it.
    GameObject* Reach() const;

    KIT_Prince* m_Prince = nullptr;
};

}  // namespace pc::test
