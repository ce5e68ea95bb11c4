#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runner/RunnerHooks.h"

namespace pc {

/// Plays a scenario script (a JSON array of steps, see docs/scenarios.md) against the running
/// game and reports: 0 when the script ends, 1 when an expectation or a wait fails, 2 when the
/// script itself is bad.
class ScenarioRunner {
public:
    enum Result { Passed = 0, Failed = 1, BadScript = 2 };
    /// The longest one step may play (wait, until's timeout, hold, drag, key), in simulated
    /// seconds: an hour, far beyond any scene's longest show, and a few minutes of machine time.
    static constexpr double MaxStepSeconds = 3600;
    /// The most frames one "frames" step may advance: that hour at 60 frames a second.
    static constexpr long long MaxStepFrames = 216000;

    explicit ScenarioRunner(RunnerHooks hooks);
    ~ScenarioRunner();

    /// Checks every step before anything runs; on a bad script returns false with the message.
    bool Load(const std::string& text, const std::string& label);
    bool LoadFile(const std::string& path);
    /// Raises StopSignal::Stopped (with Message() saying where) when a signal ends the run.
    Result Run();
    const std::string& Message() const { return m_Message; }

    /// Evaluates one condition now; `why` explains a false answer. Raises std::invalid_argument
    /// on a malformed condition.
    bool Evaluate(const nlohmann::json& cond, std::string* why);
    static void CheckCondition(const nlohmann::json& cond);
    nlohmann::json Dump(const std::vector<std::string>& paths);

private:
    static void CheckStep(const nlohmann::json& step);
    Result RunStep(std::size_t index, const nlohmann::json& step);
    void Frames(long long n);
    long long FramesFor(double seconds) const;
    bool ScreenPoint(const nlohmann::json& at, Vector2& out, std::string& why);
    Result Fail(std::size_t index, const std::string& verb, const std::string& why);

    RunnerHooks m_Hooks;
    nlohmann::json m_Steps;
    std::string m_Label;
    std::string m_Message;
    std::vector<std::string> m_LogLines;
    int m_LogListener = 0;
};

}  // namespace pc
