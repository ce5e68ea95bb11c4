/*
 * Builds the kitchen that the kitchen tests run in. After the base set-up it writes the prince's
 * sounds, spawns the room with a page width of 73.63, a solid prince and a floor, and runs one
 * frame before keeping his KIT_Prince component.
 */
#include "rooms/KitchenFixture.h"

#include "core/ContentNames.h"
#include "platform/scene/GameObject.h"
#include "rooms/kitchen/KIT_Prince.h"

namespace pc::test {
using nlohmann::json;

void KitchenFixture::SetUp() {
    RoomFixture::SetUp();
    for (const char* s : {names::sound::HumanOuch, names::sound::HumanGasp, names::sound::TouchPork})
        WriteSound(s, 0.4);
    // His body is solid (he stands on the floor), and his reach is a trigger of its own.
    SpawnRoom("MS_KIT", 73.63f, json::parse(R"({"components": [
            {"type": "SpriteRenderer", "sortingOrder": 18}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [1.6, 4.6], "offset": [0, -0.2]}, {"type": "KIT_Prince"}],
         "children": [{"name": "Action Range", "tag": "Action Range",
                       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [6, 12], "offset": [0, 2]}]}]})"),
              json::parse(R"([
        {"name": "Floor", "tag": "Ground", "position": [0, -3.1], "components": [{"type": "BoxCollider2D", "size": [400, 1]}]}
    ])"));
    Frames(1);
    m_Prince = m_PrinceGo->GetComponent<KIT_Prince>();
}

// Action Range is the sole child SetUp gives him, so index 0 is the reach; a child listed before
// it would be returned instead.
GameObject* KitchenFixture::Reach() const { return m_PrinceGo->Child(0); }

}  // namespace pc::test
