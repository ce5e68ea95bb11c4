#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Document.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace pc {

/// Receives animation events and writes them down as "mark:<arg>", "say:<arg>", ...
class AnimProbe : public Component {
    PC_COMPONENT(AnimProbe, Component)
public:
    static std::vector<std::string> s_Calls;
    /// Runs after a mark is written down (to play, switch off or destroy from inside an event).
    static std::function<void(AnimProbe&, const std::string&)> s_OnMark;

    void AE_Mark(const std::string& s);
    void AE_Say(const std::string& s) { s_Calls.push_back("say:" + s); }
    void AE_Num(float f) { s_Calls.push_back("num:" + std::to_string(f)); }
    void AE_Count(int n) { s_Calls.push_back("int:" + std::to_string(n)); }
};

namespace test {

/// The clips and controller most animator tests share, plus ways to make objects from them.
class AnimFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// An object {name, Animator with controller "prince", AnimProbe, children Arm/Hand} made from
    /// the shared document and woken in the active scene.
    GameObject* MakePrince(const std::string& name = "Prince");
    /// Runs one frame of `seconds`.
    void Step(double seconds);

    std::shared_ptr<const Document> m_Doc;
};

/// The shared animation document used by the tests.
const char* AnimDocumentText();

}  // namespace test
}  // namespace pc
