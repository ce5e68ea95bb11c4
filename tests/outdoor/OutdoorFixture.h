#pragma once
#include "support/GameFixture.h"

namespace pc {
class GameObject;
class Prince;
}  // namespace pc

namespace pc::test {

/// The archery meadow in miniature: an engine with the game's systems, a content folder with the
/// App template, the meadow's sounds and stand-in templates (an empty object named after each
/// template, so a test sees which one came), and a scene with the camera at x = 0, MS_ARC with
/// its six tiles and the prince at x = 0. Tests spawn the props they need.
class OutdoorFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Moves the camera so that x is in the middle of the view, and lets a frame pass.
    void LookAt(float x);

    GameObject* m_Camera = nullptr;
    GameObject* m_PrinceGo = nullptr;
    Prince* m_Prince = nullptr;
};

}  // namespace pc::test
