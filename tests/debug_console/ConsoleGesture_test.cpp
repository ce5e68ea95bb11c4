/*
 * Hands ConsoleGesture made-up finger lists, times and screen sizes and checks when Update reports
 * the three-finger hold. No input system or clock takes part, but the gesture remembers earlier
 * calls, so the order of calls within a test matters.
 */
#include <vector>

#include <gtest/gtest.h>

#include "debug_console/ConsoleGesture.h"

namespace pc::test {
namespace {

// Moving shifts the current position and leaves the start where it was, so it is the distance
// dragged; by default the fingers are still.
std::vector<Finger> Down(int count, double since, Vector2 moved = {}) {
    std::vector<Finger> fingers;
    for (int i = 0; i < count; ++i) {
        Finger f;
        f.id = i;
        f.startPosition = {100.0f + 80.0f * static_cast<float>(i), 300};
        f.position = f.startPosition + moved;
        f.phase = TouchPhase::Stationary;
        f.startTime = since;
        fingers.push_back(f);
    }
    return fingers;
}

// Held from 10.0, the fingers fire at 12.0 and not at 11.9. Three fingers at 15.1 do not fire
// either, since the list has not yet been empty.
TEST(ConsoleGesture, ThreeFingersHeldStillForTwoSecondsFireOnceUntilLifted) {
    ConsoleGesture g;
    EXPECT_FALSE(g.Update(Down(3, 10.0), 11.9, 768));
    EXPECT_TRUE(g.Update(Down(3, 10.0), 12.0, 768));
    EXPECT_FALSE(g.Update(Down(3, 10.0), 14.5, 768)) << "still held: no second toggle";
    EXPECT_FALSE(g.Update(Down(2, 10.0), 15.0, 768)) << "one lifted is not all lifted";
    EXPECT_FALSE(g.Update(Down(3, 10.0), 15.1, 768));
    EXPECT_FALSE(g.Update({}, 15.2, 768));
    EXPECT_TRUE(g.Update(Down(3, 16.0), 18.0, 768)) << "lifted, then held again";
}

TEST(ConsoleGesture, WhatAChildDoesAtPlayDoesNotFireIt) {
    struct Case {
        const char* what;
        std::vector<Finger> fingers;
    };
    std::vector<Finger> late = Down(3, 10.0);
    // At 12.5 this finger has been down for 1.5 s, while the other two have been down for 2.5.
    late[2].startTime = 11.0;  // the two seconds count from the third finger
    std::vector<Finger> lifted = Down(3, 10.0);
    lifted[1].phase = TouchPhase::Ended;
    const Case cases[] = {
        {"one finger", Down(1, 10.0)},        {"two fingers", Down(2, 10.0)},
        {"four fingers", Down(4, 10.0)},      {"three fingers dragging", Down(3, 10.0, {0, 60})},
        {"the third finger came late", late}, {"one of three just lifted", lifted},
    };
    for (const Case& c : cases) {
        ConsoleGesture g;
        EXPECT_FALSE(g.Update(c.fingers, 12.5, 768)) << c.what;
    }
}

// The same drag of 40 is too far on the smaller screen and within the slack on the larger one.
TEST(ConsoleGesture, TheSlackGrowsWithTheScreen) {
    ConsoleGesture small;
    ConsoleGesture large;
    EXPECT_FALSE(small.Update(Down(3, 0, {0, 40}), 2.0, 768));
    EXPECT_TRUE(large.Update(Down(3, 0, {0, 40}), 2.0, 1536));
}

}  // namespace
}  // namespace pc::test
