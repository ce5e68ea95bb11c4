#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"

namespace pc {

/// A state machine shared by every animator that uses it: parameters, states, transitions and
/// the default state. Read from an entry of a document's "controllers" section.
class AnimatorController {
public:
    /// Finds a clip by name for the controller being read; null when there is none.
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;

    /// Raises FieldError naming the controller and the place inside it.
    static std::shared_ptr<const AnimatorController> FromJson(const std::string& name, const nlohmann::json& j,
                                                              const ClipLookup& clips);

    const std::string& Name() const { return m_Name; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    const std::vector<AnimatorState>& States() const { return m_States; }
    const std::vector<AnimatorTransition>& Transitions() const { return m_Transitions; }
    int DefaultState() const { return m_Default; }
    /// Index by name, or -1.
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

private:
    std::string m_Name;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_Transitions;
    int m_Default = 0;
};

}  // namespace pc
