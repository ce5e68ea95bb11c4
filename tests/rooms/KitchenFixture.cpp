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
    Spawn(json::parse(R"([
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 7.68}]},
        {"name": "MS_KIT", "components": [{"type": "MS_KIT", "m_Prince": "/Prince", "m_Page1": "/Page1", "m_Page2": "/Page2"}]},
        {"name": "Page1"}, {"name": "Page2", "position": [73.63, 0]},
        {"name": "Floor", "tag": "Ground", "position": [0, -3.1], "components": [{"type": "BoxCollider2D", "size": [400, 1]}]},
        {"name": "Prince", "tag": "Prince", "components": [
            {"type": "SpriteRenderer", "sortingOrder": 18}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [1.6, 4.6], "offset": [0, -0.2]}, {"type": "KIT_Prince"}],
         "children": [{"name": "Action Range", "tag": "Action Range",
                       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [6, 12], "offset": [0, 2]}]}]}
    ])"));
    m_PrinceGo = GameObject::Find("Prince");
    Frames(1);
    m_Prince = m_PrinceGo->GetComponent<KIT_Prince>();
}

GameObject* KitchenFixture::Reach() const { return m_PrinceGo->Child(0); }

}  // namespace pc::test
