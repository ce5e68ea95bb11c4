/*
 * Plays the game unattended with weighted random gestures and gathers what goes wrong in a report.
 * Run waits for the opening to settle, then opens each scene of the tour and plays there for its
 * share of time. Whatever the monkey does moves forward through Frame, which advances the engine,
 * books the simulated time and checks the prince, the clock and the console. Logged errors come in
 * through a listener and, unless expected, end up in Problem beside the failed checks. Held
 * fingers are tracked in m_Down, so a gesture's touches can be lifted later.
 */
#include "runner/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "castle_map/SEL_Button.h"
#include "core/App.h"
#include "core/ConfirmView.h"
#include "core/ContentNames.h"
#include "core/MgrBundle.h"
#include "core/MgrLoading.h"
#include "core/QuitApp.h"
#include "debug_console/ConsoleLog.h"
#include "debug_console/DebugConsole.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/services/ProcessMemory.h"
#include "platform/services/Trace.h"
#include "platform/time/Time.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UICollider.h"

namespace pc {
namespace {

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

// The scene name is used as it stands, so it must already have the spelling of the bundle's file.
bool BundleExists(const std::string& scene) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ContentPaths::StreamingAssets() + "/" + scene + MgrBundle::BundleExtension,
                                            ec);
}

// The in-memory copy of the trace is for scripts asking what was seen; a soak of hours asks
// nothing, and keeping every event would look like a leak.

}  // namespace

// OnError looks for these texts inside each error line, so they have to follow the wording of the
// loader's messages. An empty name is skipped because its text would match the failed fetch of any
// bundle.
std::vector<Monkey::ExpectedError> Monkey::ExpectedErrors() {
    std::vector<ExpectedError> out;
    for (const char* scene : names::kPlannedScenes) {
        if (!*scene) continue;
        out.push_back({std::string(scene) + MgrBundle::BundleExtension + ": No such file or directory",
                       std::string("a door of the castle map leads to \"") + scene +
                           "\", whose content is not made yet: the loader logs the failed fetch and takes the child "
                           "back to the castle map"});
    }
    for (const char* view : names::kPlannedViews) {
        if (!*view) continue;
        out.push_back({std::string("Resources: no resource \"") + view + "\"",
                       std::string("the view ") + view + " has no content yet; asking for it logs its absence"});
    }
    return out;
}

// Puts Title and Select first, then the other scenes in table order, and leaves out those without
// a bundle on disk. The search in the kScenes loop keeps the first two from being added twice.
std::vector<std::string> Monkey::ReachableScenes() {
    std::vector<std::string> out;
    auto add = [&](const char* scene) {
        if (!*scene || std::string(scene) == names::scene::Logo) return;  // the logo plays itself
        if (BundleExists(scene)) out.push_back(scene);
    };
    add(names::scene::Title);
    add(names::scene::Select);
    for (const char* s : names::kScenes)
        if (std::find(out.begin(), out.end(), s) == out.end()) add(s);
    for (const char* s : names::kPlannedScenes) add(s);
    return out;
}

// The later initialisers read m_Options and m_Hooks because the parameters have been moved from,
// so those two members must stay declared ahead of m_State and m_Step. A frame rate of 0 is
// treated as 1, which gives steps of one second.
Monkey::Monkey(RunnerHooks hooks, MonkeyOptions options)
    : m_Hooks(std::move(hooks)),
      m_Options(std::move(options)),
      m_State(0x9E3779B97F4A7C15ull ^ (std::uint64_t(m_Options.seed) * 0xBF58476D1CE4E5B9ull)),
      m_Step(1.0 / std::max(1, m_Hooks.fps)),
      m_Expected(ExpectedErrors()) {
    // A xorshift generator that starts at zero yields zero forever.
    if (m_State == 0) m_State = 1;
    // An edition that switches its log off would hide every error from the checks.
    if (!Log::Enabled()) Log::SetEnabled(true);
    // The listener holds a pointer to this object, so it must be removed before the monkey is
    // destroyed, and the monkey must not be moved or copied while it is registered.
    m_LogListener = Log::AddListener([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) OnError(std::string(text));
    });
    m_Scene = SceneManager::Get().ActiveSceneName();
    m_Report.rssStartKb = ProcessMemory::StatusKb("VmRSS");
    m_Report.heapStartKb = ProcessMemory::HeapInUseKb();
    m_Report.consoleKeptOpen = m_Options.consoleOpen;
}

Monkey::~Monkey() { Log::RemoveListener(m_LogListener); }

// xorshift64*: the monkey's own stream, so its choices do not move the game's random source.
std::uint64_t Monkey::Next() {
    m_State ^= m_State >> 12;
    m_State ^= m_State << 25;
    m_State ^= m_State >> 27;
    return m_State * 0x2545F4914F6CDD1Dull;
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales them to a fraction from 0
// up to but not including 1. A fraction of 0.5 in Uniform(20, 200) gives 110.
double Monkey::Uniform(double lo, double hi) { return lo + (hi - lo) * double(Next() >> 11) / double(1ull << 53); }

// Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing a number, so the stream does
// not advance.
int Monkey::Below(int n) { return n <= 1 ? 0 : int(Next() % std::uint64_t(n)); }

Vector2 Monkey::RandomPoint() {
    return {float(Uniform(0, Screen::Width() - 1)), float(Uniform(0, Screen::Height() - 1))};
}

// Holds the order of a soak: opening, tour, release of fingers, final memory figures. Time limits
// here count simulated seconds, which advance with each frame and not with the wall clock.
MonkeyReport Monkey::Run() {
    if (m_Options.consoleOpen) KeepConsoleOpen();
    // The opening (splash, logo) plays itself; the monkey plays along until it settles.
    for (double t = 0; t < m_Options.openTimeout; t = m_Report.simulatedSeconds) {
        App* app = App::Current();
        bool opening = m_Scene == names::scene::Splash || m_Scene == names::scene::Logo;
        // Playing on is bounded by openTimeout; when that runs out the tour starts anyway and Open
        // deals with whatever scene is showing.
        if (!opening && !(app && app->Loading().IsLoading())) break;
        PlayGesture();
    }
    std::vector<std::string> tour = m_Options.scenes.empty() ? ReachableScenes() : m_Options.scenes;
    if (tour.empty()) Problem("there is no scene to play (no bundle under " + ContentPaths::StreamingAssets() + ")");
    // A scene that fails to open has already been recorded as a problem by Open, and the tour goes
    // on with the next one.
    for (const std::string& scene : tour)
        if (Open(scene)) PlayFor(m_Options.secondsPerScene, scene);
    // Erasing returns the next valid iterator, which is why the loop does not advance it itself.
    // The frame after the loop lets the game process the releases.
    for (auto it = m_Down.begin(); it != m_Down.end();) {
        m_Hooks.touch(it->first, RunnerHooks::TouchPhase::Up, it->second);
        it = m_Down.erase(it);
    }
    Frame();
    m_Report.rssEndKb = ProcessMemory::StatusKb("VmRSS");
    m_Report.heapEndKb = ProcessMemory::HeapInUseKb();
    return m_Report;
}

// Asks for the scene again whenever the loader is idle and some other scene is active, so a load
// that ended elsewhere is retried until openTimeout. Confirmations are answered along the way, and
// that takes simulated time too.
bool Monkey::Open(const std::string& scene) {
    AnswerConfirm();
    const double start = m_Report.simulatedSeconds;
    while (m_Report.simulatedSeconds - start < m_Options.openTimeout) {
        App* app = App::Current();
        if (!app) {
            Problem("there is no App to open \"" + scene + "\" with");
            return false;
        }
        MgrLoading& loader = app->Loading();
        if (!loader.IsLoading()) {
            if (SceneManager::Get().ActiveSceneName() == scene) return true;
            loader.LoadScene(scene, 0);
        }
        AnswerConfirm();
        Frame();
    }
    Problem("\"" + scene + "\" did not open within " + Seconds(m_Options.openTimeout) + " (now in \"" + m_Scene +
            "\")");
    return false;
}

// With a home scene, play ends once that scene has gained the wanted seconds, or when the whole
// call has lasted MaxWanderFactor times as long. The second limit ends the loop even if gestures
// keep leading out of the scene. With an empty home, plain elapsed time decides.
void Monkey::PlayFor(double seconds, const std::string& home) {
    const double start = m_Report.simulatedSeconds;
    // secondsIn adds up over all visits, so the count from before this call has to be subtracted.
    const double homeStart = home.empty() ? 0 : m_Report.secondsIn[home];
    double awaySince = -1;
    while (true) {
        const double elapsed = m_Report.simulatedSeconds - start;
        if (home.empty() ? elapsed >= seconds
                         : m_Report.secondsIn[home] - homeStart >= seconds || elapsed >= MaxWanderFactor * seconds)
            break;
        if (!home.empty() && m_Scene != home) {
            // -1 stands for being at home; the first look from another scene starts the count. A
            // short excursion is allowed, and one longer than wanderSeconds is ended by opening
            // home again.
            if (awaySince < 0) awaySince = m_Report.simulatedSeconds;
            if (m_Report.simulatedSeconds - awaySince > m_Options.wanderSeconds) {
                if (!Open(home)) return;
                awaySince = -1;
                continue;
            }
        } else {
            awaySince = -1;
        }
        PlayGesture();
    }
}

// Collects the objects first and projects them to the screen afterwards. With shownOnly the list
// holds action buttons in the Appear state and doors whose collider is enabled; without it, UI
// colliders, princes and props join them.
std::vector<Vector2> Monkey::HotSpots(bool shownOnly) const {
    std::vector<const GameObject*> objects;
    World::Get().ForEachActiveComponent([&](Component& c) {
        if (auto* spot = dynamic_cast<ActionButton*>(&c)) {
            if (!shownOnly || spot->m_ButtonState == ButtonState::Appear) objects.push_back(&c.Owner());
        } else if (auto* door = dynamic_cast<SEL_Button*>(&c)) {
            GameObject* b = door->m_Button.Get();
            Collider2D* hit = b ? b->GetComponent<Collider2D>() : nullptr;
            if (b && b->ActiveInHierarchy() && (!shownOnly || (hit && hit->Enabled()))) objects.push_back(b);
        } else if (shownOnly) {
            // Leaves the lambda for this component alone; the walk over the others continues.
            return;
        } else if (dynamic_cast<UICollider*>(&c) || dynamic_cast<Prince*>(&c) || c.Owner().Tag() == names::tag::Prop) {
            objects.push_back(&c.Owner());
        }
    });
    std::vector<Vector2> out;
    if (!m_Hooks.objectToScreen) return out;
    const float w = float(Screen::Width()), h = float(Screen::Height());
    for (const GameObject* go : objects) {
        // Objects that do not project, or that lie off the screen, cannot be tapped and are
        // dropped.
        std::optional<Vector2> p = m_Hooks.objectToScreen(*go);
        if (p && p->x >= 0 && p->y >= 0 && p->x < w && p->y < h) out.push_back(*p);
    }
    // Sorting makes the list independent of the order in which components are visited, so the same
    // random number picks the same spot. It also puts equal points side by side, which std::unique
    // needs.
    std::sort(out.begin(), out.end(), [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    out.erase(std::unique(out.begin(), out.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }),
              out.end());
    return out;
}

bool Monkey::BackAllowed() const {
    // The back key leaves the game where the scene says Quit: a child may do that, a soak may not.
    // While a scene change is on its way the next scene may be such a one (the title), and a press
    // landing on its first frame would leave.
    App* app = App::Current();
    if (app && app->Loading().IsLoading()) return false;
    QuitApp* quit = GameObject::FindObjectOfType<QuitApp>();
    // A scene without a QuitApp has nothing that leaves the game on the back key, so the press is
    // allowed.
    return !quit || quit->m_BackType != BackType::Quit;
}

// Draws a number below the sum of the weights and walks the table, subtracting as it goes. With
// pulsing spots and back allowed the sum is 121; a draw of 20 passes Tap (18), leaves 2 and lands
// on TapHotSpot. An entry of weight 0 cannot be chosen.
Monkey::Kind Monkey::Choose() {
    struct Weighted {
        Kind kind;
        int weight;
    };
    // What pulses draws a child's finger most.
    const int spots = !HotSpots(true).empty() ? 45 : !HotSpots(false).empty() ? 24 : 0;
    const Weighted table[] = {
        {Kind::Tap, 18},      {Kind::TapHotSpot, spots}, {Kind::Hold, 18},   {Kind::Drag, 9},
        {Kind::DoubleTap, 7}, {Kind::Pinch, 5},          {Kind::Fingers, 6}, {Kind::Back, BackAllowed() ? 3 : 0},
        {Kind::Idle, 10}};
    int total = 0;
    for (const auto& w : table) total += w.weight;
    int pick = Below(total);
    for (const auto& w : table) {
        if (pick < w.weight) return w.kind;
        pick -= w.weight;
    }
    return Kind::Idle;
}

// Rounds up to whole frames, so any positive wait runs at least one: 0.05 s at 30 fps takes two.
void Monkey::Wait(double seconds) {
    for (double t = 0; t < seconds; t += m_Step) Frame();
}

// m_Down maps each held finger to its last position, so that other code can lift it where it was.
void Monkey::Down(int finger, Vector2 p) {
    m_Hooks.touch(finger, RunnerHooks::TouchPhase::Down, p);
    m_Down[finger] = p;
}

// Also writes the finger into m_Down, so it should be called just for a finger that is already
// down.
void Monkey::Move(int finger, Vector2 p) {
    m_Hooks.touch(finger, RunnerHooks::TouchPhase::Move, p);
    m_Down[finger] = p;
}

// Both arguments are copies, so callers may pass the fields of an m_Down entry even though the
// erase destroys that entry.
void Monkey::Up(int finger, Vector2 p) {
    m_Hooks.touch(finger, RunnerHooks::TouchPhase::Up, p);
    m_Down.erase(finger);
}

// The frame between press and release lets the game see the finger down; without it both would
// arrive in the same frame.
void Monkey::TapAt(Vector2 p) {
    Down(0, p);
    Frame();
    Up(0, p);
    Frame();
}

// Plays one gesture and counts it under its name. An open quit confirmation uses up the turn
// instead, and no gesture is counted.
void Monkey::PlayGesture() {
    if (AnswerConfirm()) return;
    const Kind kind = Choose();
    // A child goes for what pulses on the screen first, and pokes at everything else too.
    auto spotOrAnywhere = [&] {
        std::vector<Vector2> spots = HotSpots(true);
        // The wider list is used when nothing pulses, and otherwise one time in four.
        if (spots.empty() || Below(4) == 0) spots = HotSpots(false);
        return spots.empty() ? RandomPoint() : spots[std::size_t(Below(int(spots.size())))];
    };
    auto jitter = [&](Vector2 p, float r) { return Vector2{p.x + float(Uniform(-r, r)), p.y + float(Uniform(-r, r))}; };
    const char* name = "idle";
    switch (kind) {
        case Kind::Tap:
            name = "tap";
            TapAt(RandomPoint());
            Wait(Uniform(0.05, 0.6));
            break;
        case Kind::TapHotSpot:
            name = "tap hot-spot";
            TapAt(spotOrAnywhere());
            Wait(Uniform(0.1, 1.5));
            break;
        case Kind::Hold: {
            name = "hold";
            Vector2 p = Below(5) == 0 ? spotOrAnywhere() : RandomPoint();
            Down(0, p);
            const double seconds = Uniform(0.3, 4);
            for (double t = 0; t < seconds; t += m_Step) {
                // The assignment inside the call keeps p at the finger's latest place, so the next
                // jitter builds on it and the release happens there.
                if (Below(12) == 0) Move(0, p = jitter(p, 12));
                Frame();
            }
            Up(0, p);
            Frame();
            break;
        }
        case Kind::Drag: {
            name = "drag";
            Vector2 from = Below(2) == 0 ? spotOrAnywhere() : RandomPoint(), to = RandomPoint();
            Down(0, from);
            Frame();
            // At least two frames, so there is a point between start and end: at 5 fps a drag of
            // 0.2 s would otherwise be a single jump.
            const int frames = std::max(2, int(Uniform(0.2, 1.5) / m_Step));
            for (int i = 1; i <= frames; ++i) {
                float f = float(i) / float(frames);
                Move(0, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
                Frame();
            }
            Up(0, to);
            Frame();
            break;
        }
        case Kind::DoubleTap: {
            name = "double tap";
            Vector2 p = Below(2) == 0 ? spotOrAnywhere() : RandomPoint();
            TapAt(p);
            // Zero to four extra frames between the taps, so the pace of the pair varies.
            for (int i = Below(5); i > 0; --i) Frame();
            TapAt(jitter(p, 8));
            Wait(Uniform(0.1, 0.8));
            break;
        }
        case Kind::Pinch: {
            name = "pinch";
            Vector2 c = RandomPoint();
            float d = float(Uniform(20, 200)), to = float(Uniform(20, 400));
            Down(0, {c.x - d, c.y});
            Down(1, {c.x + d, c.y});
            Frame();
            const int frames = std::max(2, int(Uniform(0.2, 1.0) / m_Step));
            for (int i = 1; i <= frames; ++i) {
                // The value is half the distance between the fingers. Going from 100 to 200 in
                // four frames, the first step gives 125, so the fingers are 250 pixels apart.
                float r = d + (to - d) * float(i) / float(frames);
                Move(0, {c.x - r, c.y});
                Move(1, {c.x + r, c.y});
                if (m_Hooks.pinch && Below(4) == 0) m_Hooks.pinch(float(Uniform(-80, 80)));
                Frame();
            }
            // One finger, chosen at random, leaves a frame before the other, as real hands do. The
            // loop then runs over a copy of the map because Up erases from the original.
            Up(Below(2), {c.x, c.y});
            Frame();
            for (auto [f, p] : std::map<int, Vector2>(m_Down)) Up(f, p);
            Frame();
            break;
        }
        case Kind::Fingers: {
            name = "fingers";
            // Two to five fingers, and about half of them go down in a frame of their own.
            const int n = 2 + Below(4);
            for (int f = 0; f < n; ++f) {
                Down(f, RandomPoint());
                if (Below(2) == 0) Frame();
            }
            const double seconds = Uniform(0.2, 2.5);
            for (double t = 0; t < seconds; t += m_Step) {
                for (auto [f, p] : std::map<int, Vector2>(m_Down)) {
                    // Out of 30 rolls, 0 to 5 move the finger, 6 lifts it and the rest leave it
                    // still.
                    int roll = Below(30);
                    if (roll < 6) Move(f, jitter(p, 30));
                    else if (roll == 6) Up(f, p);
                }
                if (m_Down.size() < 5 && Below(40) == 0) Down(n + Below(3), RandomPoint());
                Frame();
            }
            // Lifts the remaining fingers in random order, sometimes several within one frame.
            while (!m_Down.empty()) {
                auto it = std::next(m_Down.begin(), Below(int(m_Down.size())));
                Up(it->first, it->second);
                if (Below(2) == 0) Frame();
            }
            Frame();
            break;
        }
        case Kind::Back:
            name = "back";
            if (m_Hooks.backKey) {
                // A held key reaches the next scene's controller too, and the title leaves the game
                // on it: let go as soon as the press has set something going.
                const std::string scene = m_Scene;
                // True once the press has had a visible effect: another scene, a load in progress
                // or the quit confirmation.
                auto answered = [&] {
                    App* app = App::Current();
                    return m_Scene != scene || (app && app->Loading().IsLoading()) ||
                           GameObject::FindObjectOfType<ConfirmView>() != nullptr;
                };
                m_Hooks.backKey(true);
                Frame();
                // Two times in three the key is let go after a single frame; otherwise it is held
                // for up to 59 more, and less if something answers.
                for (int i = Below(3) == 0 ? int(Uniform(1, 60)) : 0; i > 0 && !answered(); --i) Frame();
                m_Hooks.backKey(false);
                Frame();
            }
            Wait(Uniform(0.1, 1.0));
            break;
        case Kind::Idle: Wait(Uniform(0.5, 5)); break;
    }
    ++m_Report.gestures[name];
    // With the console kept open its lines are soaked too: the gestures go to it (at Info, which
    // it collects), besides the frame lines KeepConsoleOpen writes.
    Log::Write(m_Options.consoleOpen ? LogLevel::Info : LogLevel::Debug, std::string("monkey: ") + name);
}

// Answers "no" to an open quit confirmation. It returns true whenever one was found, even if it
// could not be answered, so the caller gives up its turn either way.
bool Monkey::AnswerConfirm() {
    ConfirmView* view = GameObject::FindObjectOfType<ConfirmView>();
    if (!view) return false;
    // The answer is tapped with finger 0, so fingers left down by an earlier gesture are lifted
    // first.
    for (auto [f, p] : std::map<int, Vector2>(m_Down)) Up(f, p);
    // A child looks at the question for a moment before choosing.
    Wait(Uniform(0.2, 1.5));
    bool stuck = false;  // a problem already says why it cannot be answered
    for (int attempt = 0; attempt < 3 && !stuck; ++attempt) {
        // Looked up again before each tap, since the view may have gone during the frames in
        // between.
        view = GameObject::FindObjectOfType<ConfirmView>();
        if (!view) break;
        GameObject* no = view->m_CloseButton.Get();
        // A missing button, a missing hook and a failed projection all end as "no point", which is
        // reported once and stops the attempts.
        std::optional<Vector2> at = no && m_Hooks.objectToScreen ? m_Hooks.objectToScreen(*no) : std::nullopt;
        if (!at) Problem("the quit confirmation has no \"no\" button on the screen");
        stuck = !at || !StepAsideFrom(*at);
        if (stuck) break;
        TapAt(*at);
        Wait(0.3);
    }
    // Runs on the stuck path as well, so a console that stepped aside is opened again whatever
    // came of the answer.
    if (m_ConsoleAside) {
        m_ConsoleAside = false;
        if (DebugConsole* console = DebugConsole::Current()) console->SetOpen(true);
    }
    if (stuck) return true;
    if (GameObject::FindObjectOfType<ConfirmView>()) {
        Problem("the quit confirmation stays open after three taps on \"no\"");
    } else {
        ++m_Report.confirmsAnswered;
    }
    return true;
}

// Returns true when a tap at the point will not be caught by the console, which includes the cases
// where it is closed or its panel lies elsewhere.
bool Monkey::StepAsideFrom(Vector2 point) {
    DebugConsole* console = m_Options.consoleOpen ? DebugConsole::Current() : nullptr;
    if (!console || !console->IsOpen()) return true;
    const DebugConsole::Layout layout = DebugConsole::LayoutFor(Screen::Width(), Screen::Height());
    if (!layout.panel.Contains(point)) return true;
    // The console takes the taps that land on it: close it with its own button, as a developer
    // would, answer, and open it again.
    m_ConsoleAside = true;
    ++m_Report.consoleSteppedAside;
    TapAt(layout.buttons[DebugConsole::CloseButton].Center());
    if (console->IsOpen()) {
        Problem("the debug console's Close button does not close it");
        return false;
    }
    return true;
}

// Every simulated frame passes through here, so counters and checks stay in step with the engine.
// It updates the scene before the checks run, because their messages name m_Scene.
void Monkey::Frame() {
    // With drawEvery at 60, frames 0, 60, 120 and so on are drawn unasked, and those in between
    // when something asks for a picture.
    if (m_Options.drawEvery > 0 && Renderer::Get().IsReady())
        Renderer::Get().SetDrawOnDemand(m_Report.frames % m_Options.drawEvery != 0);
    // The hook may throw to stop the run. The counters come after it, so the report holds
    // completed frames.
    m_Hooks.advanceFrame();
    ++m_Report.frames;
    m_Report.simulatedSeconds += m_Step;
    const std::string& now = SceneManager::Get().ActiveSceneName();
    // The constructor has already set m_Scene, so the first frame must count the starting scene's
    // entry explicitly.
    if (now != m_Scene || m_Report.frames == 1) {
        // The remembered prince belongs to the scene just left; CheckPrince then searches the new
        // one.
        if (now != m_Scene) m_Prince = nullptr;
        m_Scene = now;
        ++m_Report.entries[m_Scene];
    }
    m_Report.secondsIn[m_Scene] += m_Step;
    CheckPrince();
    CheckClock();
    if (m_Options.consoleOpen) KeepConsoleOpen();
    // The peak is the highest of samples taken every 600 frames, or 10 s at 60 fps, so a shorter
    // spike can go unrecorded.
    if (m_Report.frames % 600 == 0) {
        m_Report.rssPeakKb = std::max(m_Report.rssPeakKb, ProcessMemory::StatusKb("VmRSS"));
    }
    // Adding 0.5 rounds to the nearest frame count, so a quotient such as 35999.9999 becomes 36000
    // and not 35999.
    const auto sampleEvery = static_cast<long long>(MonkeyReport::RssSampleSeconds / m_Step + 0.5);
    if (m_Report.frames % sampleEvery == 0) {
        m_Report.rssSamplesKb.push_back(ProcessMemory::StatusKb("VmRSS"));
        m_Report.heapSamplesKb.push_back(ProcessMemory::HeapInUseKb());
    }
}

void Monkey::KeepConsoleOpen() {
    DebugConsole* console = DebugConsole::Current();
    if (!console) {
        // This runs every frame, so the flag keeps a missing console from filling the list of
        // problems.
        if (!m_ConsoleMissingReported) {
            m_ConsoleMissingReported = true;
            Problem("there is no debug console to keep open (the logger is off)");
        }
        return;
    }
    // The game says little at Info and above: ten lines a second of its own, each new, fill the
    // console within minutes, so it drops its oldest lines and draws new ones all through the soak.
    if (m_Report.frames % ConsoleLineEvery == 0)
        Log::Info("monkey: frame " + std::to_string(m_Report.frames) + " in " + m_Scene);
    // While the confirmation is being answered the console has to stay closed, or it would cover
    // the button again on the next frame.
    if (m_ConsoleAside) return;
    if (!console->IsOpen()) {
        console->SetOpen(true);
        // Opening it before the first frame is the monkey's own doing and does not count as closed
        // by play.
        if (m_Report.frames > 0) ++m_Report.consoleReopened;
    }
    const ConsoleLog& log = ConsoleLog::Get();
    // Clear (a tap on its button) starts the count again; what it had counted stays counted.
    if (log.Dropped() < m_ConsoleDroppedSeen) m_ConsoleDroppedBefore += m_ConsoleDroppedSeen;
    // The total survives a Clear: after 40 dropped lines are seen and the counter falls back to 5,
    // 40 moves to the earlier sum and the report shows 45.
    m_ConsoleDroppedSeen = log.Dropped();
    m_Report.consoleDropped = m_ConsoleDroppedBefore + m_ConsoleDroppedSeen;
    m_Report.consoleLines = log.Lines().size();
}

// Watches one prince for staying out of the Control state too long. It stays with the same prince
// while he is active and otherwise takes the first active one it finds; a different prince starts
// with a fresh timer.
void Monkey::CheckPrince() {
    Prince* prince = m_Prince.Get();
    if (!prince || !prince->IsActiveAndEnabled()) {
        prince = nullptr;
        World::Get().ForEachActiveComponent([&](Component& c) {
            if (!prince) prince = dynamic_cast<Prince*>(&c);
        });
        if (prince != m_Prince.Get()) {
            m_OutSince = -1;
            m_OutReported = false;
        }
        m_Prince = prince;
    }
    if (!prince) return;
    // Measured in game time, so a paused game does not count against the prince. CheckClock
    // watches for the pause itself.
    const double now = Time::GameTime();
    if (prince->m_State == PrinceState::Control) {
        m_OutSince = -1;
        m_OutReported = false;
        return;
    }
    // -1 means he was last seen in Control, so this marks the start of a new stretch.
    if (m_OutSince < 0) m_OutSince = now;
    const double out = now - m_OutSince;
    if (out > m_Report.longestOutOfControl) {
        m_Report.longestOutOfControl = out;
        m_Report.longestOutOfControlWhere =
            "\"" + prince->Owner().Path() + "\" in " + EnumToString(prince->m_State) + " in \"" + m_Scene + "\"";
    }
    // Reported once per stretch; returning to Control arms it again. The longest stretch is
    // recorded above even when it stays within the bound.
    if (out > m_Options.controlBound && !m_OutReported) {
        m_OutReported = true;
        Problem("the prince \"" + prince->Owner().Path() + "\" in \"" + m_Scene + "\" has been in " +
                EnumToString(prince->m_State) + " for more than " + Seconds(m_Options.controlBound));
    }
}

// Sums frame steps because game time itself does not advance at a scale of 0. Any other scale
// resets the count.
void Monkey::CheckClock() {
    if (Time::TimeScale() == 0) {
        m_FrozenFor += m_Step;
        if (m_FrozenFor > m_Options.frozenBound && !m_FrozenReported) {
            m_FrozenReported = true;
            Problem("game time has stood still for more than " + Seconds(m_Options.frozenBound) + " in \"" + m_Scene +
                    "\"");
        }
    } else {
        m_FrozenFor = 0;
        m_FrozenReported = false;
    }
    if (AppFacts::QuitRequested() && !m_QuitReported) {
        m_QuitReported = true;
        Problem("the game asked to leave in \"" + m_Scene + "\"");
    }
}

// The first expected text found in the line takes it, and it is counted there instead of as a
// problem.
void Monkey::OnError(const std::string& line) {
    for (const ExpectedError& e : m_Expected)
        if (line.find(e.text) != std::string::npos) {
            ++m_Report.expectedErrors[e.text];
            return;
        }
    Problem("error in \"" + m_Scene + "\": " + line);
}

// Writes to the report and logs nothing: an error logged from here would come back through the
// listener. The count covers every problem, while the stored texts stop at MaxProblems so that a
// long soak cannot grow without limit.
void Monkey::Problem(const std::string& text) {
    ++m_Report.problemCount;
    if (m_Report.problems.size() < MonkeyReport::MaxProblems)
        m_Report.problems.push_back("at " + Seconds(m_Report.simulatedSeconds) + ": " + text);
}

std::string MonkeyReport::Summary() const {
    std::ostringstream out;
    out << "monkey: " << frames << " frames, " << Seconds(simulatedSeconds) << " simulated\n  scenes:";
    for (const auto& [scene, s] : secondsIn) {
        // A scene may have seconds but no recorded entry, and is then shown with 0x.
        auto e = entries.find(scene);
        out << " " << scene << " " << Seconds(s) << " (" << (e == entries.end() ? 0 : e->second) << "x)";
    }
    out << "\n  gestures:";
    for (const auto& [g, n] : gestures) out << " " << g << " " << n << ";";
    out << "\n  quit confirmations answered \"no\": " << confirmsAnswered;
    out << "\n  longest out of Control: " << Seconds(longestOutOfControl)
        << (longestOutOfControlWhere.empty() ? "" : " (" + longestOutOfControlWhere + ")");
    out << "\n  memory: " << rssStartKb << " kB at start, " << rssPeakKb << " kB peak, " << rssEndKb
        << " kB at the end";
    if (!rssSamplesKb.empty()) {
        out << "\n  memory every " << int(RssSampleSeconds / 60) << " simulated minutes (MB):";
        // Adding 512 rounds to the nearest megabyte: 1600 kB prints as 2 and 1500 kB as 1.
        for (long kb : rssSamplesKb) out << " " << (kb + 512) / 1024;
    }
    out << "\n  heap in use: " << heapStartKb << " kB at start, " << heapEndKb << " kB at the end";
    if (!heapSamplesKb.empty()) {
        out << "\n  heap every " << int(RssSampleSeconds / 60) << " simulated minutes (MB):";
        for (long kb : heapSamplesKb) out << " " << (kb + 512) / 1024;
    }
    if (consoleKeptOpen)
        out << "\n  debug console kept open: closed by play " << consoleReopened << "x (opened again), closed "
            << consoleSteppedAside << "x to answer the quit confirmation under it, " << consoleLines
            << " lines held at the end, " << consoleDropped << " dropped";
    out << "\n  expected errors:";
    if (expectedErrors.empty()) out << " none";
    for (const auto& [text, n] : expectedErrors) out << "\n    " << n << "x " << text;
    out << "\n  problems: " << problemCount;
    for (const auto& p : problems) out << "\n    " << p;
    // Says how many problems were counted but not stored: 25 counted with 20 kept prints "5 more".
    if (problemCount > int(problems.size())) out << "\n    ... and " << problemCount - int(problems.size()) << " more";
    out << "\n";
    return out.str();
}

}  // namespace pc
