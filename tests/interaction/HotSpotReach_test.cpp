#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "InteractionFixture.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "platform/scene/GameObject.h"

namespace pc::test {
namespace {

using nlohmann::json;

// Whether a hot-spot shows depends on where the prince stands, never on its own pulse: a prince
// standing still at the edge of the reach keeps the bubble shown through whole pulse cycles.
class HotSpotReachTest : public InteractionFixture {
protected:
    ActionButton* Button() { return GameObject::Find("Soup/Button")->GetComponent<ActionButton>(); }
};

TEST_F(HotSpotReachTest, APrinceStandingAtTheEdgeOfTheReachKeepsTheBubbleThroughWholePulseCycles) {
    // The prince's reach is 3 wide, the icon's trigger 0.8: they meet while the prince's centre is
    // within 1.9 of the prop's. At the pulse's low point (0.6) the icon is only 0.48 wide.
    const float stances[] = {-1.88f, -1.85f, -1.8f, -1.76f, -1.6f, 1.6f, 1.76f, 1.8f, 1.85f, 1.88f};
    for (float offset : stances) {
        SCOPED_TRACE("prince " + std::to_string(offset) + " from the prop");
        ASSERT_TRUE(OpenRoom(offset, json::array({PropObject("Soup", 0, "Soup")})));
        ActionButton* button = Button();
        ASSERT_TRUE(RunUntil([&] { return button->m_ButtonState == ButtonState::Appear; }, 1.0)) << "it shows";
        float low = 2, high = 0;
        int hiddenFrames = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {  // two whole cycles of 2 s
            Frames(1);
            const float scale = button->Owner().LocalScale().x;
            low = std::min(low, scale);
            high = std::max(high, scale);
            if (button->m_ButtonState != ButtonState::Appear || ActionButton::InitNum != 1) ++hiddenFrames;
        }
        EXPECT_EQ(hiddenFrames, 0);
        EXPECT_LT(low, 0.65f) << "the picture pulsed down";
        EXPECT_GT(high, 0.95f) << "and up";
        EXPECT_EQ(GameObject::FindObjectOfType<Prince>()->Owner().Position().x, offset) << "he stood still";
    }
}

}  // namespace
}  // namespace pc::test
