#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "runner/RunnerHooks.h"

namespace pc {

class Prince;

struct MonkeyOptions {
    unsigned seed = 1;
    /// Simulated seconds spent in each scene of the tour.
    double secondsPerScene = 60;
    /// The tour, in order; empty: Monkey::ReachableScenes().
    std::vector<std::string> scenes;
    /// The longest the prince may stay out of Control, in game seconds: longer than the longest
    /// scripted sequence of any scene (the stairs up, 9 s; a prop's show, under 20 s).
    double controlBound = 30;
    /// The longest game time may stand still (the quit confirmation is open), in simulated seconds.
    double frozenBound = 30;
    /// Simulated seconds the monkey may play in other scenes before it goes back to the toured one.
    double wanderSeconds = 20;
    /// Simulated seconds a scene may take to open.
    double openTimeout = 30;
    /// Draw one frame in this many, so drawing is soaked too (headless runs otherwise draw only
    /// for screenshots); 0 leaves drawing alone.
    int drawEvery = 0;
    /// Keeps the debug console open all through the run (opened before the first frame, and again
    /// after any frame in which play closed it), so its collecting and drawing are soaked too.
    bool consoleOpen = false;
};

/// What a soak saw. A problem is anything a child must never meet: an error nobody expects, a
/// prince left without control, time standing still, the game leaving, a scene that would not
/// open.
struct MonkeyReport {
    double simulatedSeconds = 0;
    long long frames = 0;
    /// Simulated seconds spent with each scene active.
    std::map<std::string, double> secondsIn;
    /// Times each scene was entered.
    std::map<std::string, int> entries;
    std::map<std::string, int> gestures;
    /// Expected errors seen, by the allow-list text they matched.
    std::map<std::string, int> expectedErrors;
    /// The first problems (up to MaxProblems); problemCount counts them all.
    std::vector<std::string> problems;
    int problemCount = 0;
    double longestOutOfControl = 0;
    std::string longestOutOfControlWhere;
    int confirmsAnswered = 0;
    /// Resident memory (kB) when the run began, its peak and at the end (0 where unknown).
    long rssStartKb = 0, rssPeakKb = 0, rssEndKb = 0;
    /// Resident memory (kB) after every RssSampleSeconds of simulated play, to show a trend.
    std::vector<long> rssSamplesKb;
    static constexpr double RssSampleSeconds = 600;
    /// What the allocator had handed out (kB) when the run began and at its end, and after every
    /// RssSampleSeconds: unlike the resident set it does not move with pages the allocator keeps.
    long heapStartKb = 0, heapEndKb = 0;
    std::vector<long> heapSamplesKb;

    /// With MonkeyOptions::consoleOpen: how often play closed the console (it was opened again at
    /// once), the lines it held at the end and the lines it dropped to stay within its capacity
    /// (counted across the times play cleared it).
    bool consoleKeptOpen = false;
    int consoleReopened = 0;
    /// How often the quit confirmation's "no" lay under the console, which the monkey then closed
    /// with its Close button to answer and opened again.
    int consoleSteppedAside = 0;
    std::size_t consoleLines = 0;
    long long consoleDropped = 0;

    static constexpr std::size_t MaxProblems = 50;
    bool Ok() const { return problemCount == 0; }
    /// Several lines for people: scenes, gestures, expected errors, problems.
    std::string Summary() const;
};

/// The monkey soak: a seeded generator of a small child's play. It taps anywhere and on the
/// hot-spots (ActionButton, SEL_Button, UI buttons, props), holds, drags, pinches, double-taps,
/// presses the back key (never where it leaves the game) and puts several fingers down at once,
/// in whatever scene is current, following every scene change. The quit confirmation is always
/// answered "no". After every frame it checks the log, the prince and the clock.
///
/// Run() tours the scenes: it opens each one through the loader and plays until it has spent
/// secondsPerScene there; when play leads elsewhere (a door, the back key) it plays on there for up
/// to wanderSeconds, then opens the toured scene again.
class Monkey {
public:
    /// An error line the game writes on purpose while its content is unfinished.
    struct ExpectedError {
        std::string text;  ///< a part of the line
        std::string reason;
    };
    static std::vector<ExpectedError> ExpectedErrors();
    /// Scenes a child reaches from the title whose content exists: the title, the castle map, the
    /// rooms and fields.
    static std::vector<std::string> ReachableScenes();

    /// hooks.advanceFrame, touch, backKey, pinch and objectToScreen are used.
    Monkey(RunnerHooks hooks, MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// The whole tour.
    MonkeyReport Run();
    /// Opens a scene through the loader and waits for it; false (a problem) after openTimeout.
    bool Open(const std::string& scene);
    /// Plays for this many simulated seconds. With a home scene: until that many seconds were spent
    /// in it, going back there after wandering, but for no longer than MaxWanderFactor times that.
    void PlayFor(double seconds, const std::string& home = {});
    static constexpr double MaxWanderFactor = 8;
    /// One gesture in the current scene (answering the quit confirmation first if it is open).
    void PlayGesture();
    /// One frame, then the checks.
    void Frame();
    const MonkeyReport& Report() const { return m_Report; }

private:
    enum class Kind { Tap, TapHotSpot, Hold, Drag, DoubleTap, Pinch, Fingers, Back, Idle };

    std::uint64_t Next();
    double Uniform(double lo, double hi);
    int Below(int n);
    Vector2 RandomPoint();
    /// Screen points of hot-spots, props and buttons; shownOnly: the hot-spots and doors showing now.
    std::vector<Vector2> HotSpots(bool shownOnly) const;
    bool BackAllowed() const;
    Kind Choose();
    void Wait(double seconds);
    void Down(int finger, Vector2 p);
    void Move(int finger, Vector2 p);
    void Up(int finger, Vector2 p);
    void TapAt(Vector2 p);
    bool AnswerConfirm();
    void Problem(const std::string& text);
    void CheckPrince();
    void CheckClock();
    void OnError(const std::string& line);
    /// Opens the debug console if play closed it, and counts what it dropped.
    void KeepConsoleOpen();
    /// With the console kept open, a line of the monkey's own every this many frames.
    static constexpr long long ConsoleLineEvery = 6;
    /// With the console kept open: closes it (with its Close button) when `point` lies under it;
    /// false, with a problem, when that fails.
    bool StepAsideFrom(Vector2 point);

    RunnerHooks m_Hooks;
    MonkeyOptions m_Options;
    MonkeyReport m_Report;
    std::uint64_t m_State;
    double m_Step;
    std::vector<ExpectedError> m_Expected;
    int m_LogListener = 0;
    std::string m_Scene;
    // The prince being watched and the game time he left Control (negative: he is in it).
    Ref<Prince> m_Prince;
    double m_OutSince = -1;
    bool m_OutReported = false;
    double m_FrozenFor = 0;
    bool m_FrozenReported = false;
    bool m_QuitReported = false;
    std::map<int, Vector2> m_Down;
    // The console's dropped count as last seen, and what earlier clears took away from it.
    long long m_ConsoleDroppedSeen = 0, m_ConsoleDroppedBefore = 0;
    bool m_ConsoleMissingReported = false;
    // Closed for a moment to answer the quit confirmation; not reopened until it is answered.
    bool m_ConsoleAside = false;
};

}  // namespace pc
