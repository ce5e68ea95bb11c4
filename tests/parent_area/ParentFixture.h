#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "support/CoreFixture.h"

namespace pc {
class GameObject;
}

namespace pc::test {

/// The core fixture's content with an App that has rating links for every edition, the stand-in
/// gate view "Lock/NumLockView" (no pictures: only the objects and fields the gate works with) and
/// a scene "Parents" with a UI root that holds whatever a test puts there.
class ParentFixture : public CoreFixture {
protected:
    void SetUp() override;
    /// Opens "Parents" with these objects under its UI root (paths "/UI Root/...").
    void OpenScene(const nlohmann::json& uiChildren);
    /// A view template at resources/<path>.json.
    void WriteView(const std::string& path, const nlohmann::json& object);
    /// The gate view that is open now, or null.
    static GameObject* OpenGate();
    static void Click(GameObject* go);
    static void Press(GameObject* go, bool pressed);
    static void Click(const std::string& path);
    static GameObject* Find(const std::string& path);
    /// Presses and releases the open gate's right answer (or a wrong one) and waits long enough
    /// for the pass action.
    void AnswerGate(bool right);
};

}  // namespace pc::test
