/*
 * Plays a JSON scenario in two passes: Load parses the text and checks the shape of each step,
 * then Run performs the steps in order and stops at the first one that fails. RunStep reads its
 * keys without testing them again, so Run has to follow a Load that returned true. Steps act
 * through the hooks and let the game react by advancing frames, while Evaluate answers conditions
 * from the live scene, trace, sounds and collected log lines. Check errors travel as
 * std::invalid_argument up to Load; failures during play become m_Message and a trace event
 * through Fail.
 */
#include "runner/ScenarioRunner.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "platform/input/Input.h"
#include "platform/net/LocalFile.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "platform/services/Trace.h"
#include "platform/time/Time.h"
#include "runner/ObjectDump.h"
#include "runner/ObjectPath.h"
#include "runner/StopSignal.h"

namespace pc {
namespace {

using json = nlohmann::json;

// The checks report through this one exception type, which Load catches to add the step number.
// The noreturn mark lets Evaluate end in a call to it without a return value.
[[noreturn]] void Bad(const std::string& what) { throw std::invalid_argument(what); }

// The result refers into obj, so obj must outlive it. The lookup uses find because operator[] on a
// const json has no defined result for a missing key.
const json& Need(const json& obj, const char* key, const char* what) {
    auto it = obj.find(key);
    if (it == obj.end()) Bad(std::string("missing \"") + key + "\" (" + what + ")");
    return *it;
}

// A time in seconds of one step: from 0 to the longest a step may play.
double NeedSeconds(const json& obj, const char* key) {
    const json& v = Need(obj, key, "a number");
    if (!v.is_number()) Bad(std::string("\"") + key + "\" must be a number");
    double d = v.get<double>();
    // NaN compares false against both bounds, so it needs the isfinite test. The upper bound also
    // keeps the frame count that FramesFor derives from this value small.
    if (!std::isfinite(d) || d < 0 || d > ScenarioRunner::MaxStepSeconds)
        Bad(std::string("\"") + key + "\" must be from 0 to " + std::to_string(int(ScenarioRunner::MaxStepSeconds)) +
            " seconds");
    return d;
}

std::string NeedString(const json& obj, const char* key) {
    const json& v = Need(obj, key, "a string");
    if (!v.is_string()) Bad(std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
}

// Only the syntax is checked: the object may not exist until an earlier step has brought its scene
// in, so the lookup waits until the step plays.
void CheckPath(const json& v) {
    if (!v.is_string()) Bad("an object path must be a string");
    ObjectPath::CheckSyntax(v.get<std::string>());
}

void CheckAt(const json& at) {
    // Exactly one key is allowed, so a place can never be given in two ways at once.
    if (!at.is_object() || at.size() != 1)
        Bad("AT must be {\"screen\": [x, y]}, {\"world\": [x, y]} or {\"object\": PATH}");
    if (at.contains("object")) return CheckPath(at["object"]);
    // The last branch yields a temporary, so the whole expression is a copy that v keeps alive. An
    // unknown single key gives null here and fails the array test below.
    const json& v = at.contains("screen") ? at["screen"] : at.contains("world") ? at["world"] : json();
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Bad("AT needs two numbers");
}

struct Verb {
    const char* name;
    // This only refers to its elements. The lists written inside kVerbs live as long as the table,
    // but a Verb built in a function and returned from it would be left dangling.
    std::initializer_list<const char*> extra;  ///< the other keys its step may have
};

// The extra keys are those a step may have, not those it must have: CheckStep demands the required
// ones, such as until's timeout. A new verb needs an entry here, a branch in CheckStep and one in
// RunStep.
const Verb kVerbs[] = {
    {"wait", {}}, {"frames", {}},        {"until", {"timeout"}}, {"expect", {}},    {"touch", {"finger", "at"}},
    {"tap", {}},  {"hold", {"seconds"}}, {"drag", {"seconds"}},  {"pinch", {}},     {"key", {"seconds"}},
    {"send", {}}, {"set", {}},           {"dump", {}},           {"screenshot", {}}};

// Table order decides when a step holds two verbs: {"wait": 1, "tap": AT} is taken as a wait, and
// CheckKeys then refuses "tap". The result points into the static table and stays valid.
const Verb* FindVerb(const json& step) {
    for (const Verb& v : kVerbs)
        if (step.contains(v.name)) return &v;
    return nullptr;
}

// Returns null for a step without a verb. RunStep and Run build strings from the result, so they
// may only be given steps that CheckStep has accepted.
const char* VerbOf(const json& step) {
    const Verb* v = FindVerb(step);
    return v ? v->name : nullptr;
}

// A key the verb does not know is a typo or a second verb; either way the step would not do what
// its author meant.
void CheckKeys(const json& step, const Verb& verb) {
    for (auto it = step.begin(); it != step.end(); ++it) {
        if (it.key() == verb.name) continue;
        bool known = false;
        for (const char* k : verb.extra) known = known || it.key() == k;
        if (!known)
            Bad(std::string("a \"") + verb.name + "\" step has no key \"" + PrintableForLog(it.key(), 40) + "\"");
    }
}

// Compares JSON with a tolerance for numbers at any depth, since engine floats rarely equal a
// script's decimals exactly. Other kinds, and values of two different kinds, fall through to exact
// equality.
bool NearlyEqual(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) {
        double x = a.get<double>(), y = b.get<double>();
        // The tolerance is relative for large values and absolute below 1. 1000 and 1000.05 match,
        // as 0.05 is under about 0.1; 0 and 0.001 do not, as 0.001 is over 0.0001.
        return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::max(std::fabs(x), std::fabs(y)));
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!NearlyEqual(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding each key of a in b proves that the key sets are the same, so b
        // needs no loop of its own.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !NearlyEqual(*it, b[it.key()])) return false;
        return true;
    }
    return a == b;
}

// Bounds what a large value can add to a message: past 200 bytes the text is cut and marked with
// dots.
std::string Short(const json& v) {
    std::string s = v.dump();
    return s.size() > 200 ? s.substr(0, 200) + "..." : s;
}

}  // namespace

ScenarioRunner::ScenarioRunner(RunnerHooks hooks) : m_Hooks(std::move(hooks)) {
    // Collecting starts at construction, so a log condition also sees lines written before the
    // script began. The listener captures this, so the runner must stay at one address until the
    // destructor removes it.
    m_LogListener = Log::AddListener([this](LogLevel, std::string_view text) { m_LogLines.emplace_back(text); });
}

ScenarioRunner::~ScenarioRunner() { Log::RemoveListener(m_LogListener); }

bool ScenarioRunner::LoadFile(const std::string& path) {
    // A regular file of bounded size only: a FIFO would block and /dev/zero would never end.
    std::string text;
    // Read is handed m_Message, so that a file it refuses is reported through Message() just like
    // a script that Load refuses.
    if (!LocalFile::Read(path, LocalFile::MaxBytes, text, m_Message)) return false;
    return Load(text, path);
}

bool ScenarioRunner::Load(const std::string& text, const std::string& label) {
    m_Label = label;
    try {
        m_Steps = Document::ParseJson(text, label);
    } catch (const DocumentError& e) {
        m_Message = e.what();
        return false;
    }
    if (!m_Steps.is_array()) {
        m_Message = label + ": a script must be a JSON array of steps";
        return false;
    }
    // The whole script is checked before any step plays, so a typo in the last step is found at
    // once and not after minutes of play. Steps are numbered from 1 in messages.
    for (std::size_t i = 0; i < m_Steps.size(); ++i) {
        try {
            CheckStep(m_Steps[i]);
        } catch (const std::invalid_argument& e) {
            m_Message = label + ": step " + std::to_string(i + 1) + ": " + e.what();
            return false;
        }
    }
    return true;
}

// The first recognised key decides the kind of condition, in the same order as in Evaluate. Keep
// the two chains in step: with a different order Evaluate could read a key whose type was never
// checked here.
void ScenarioRunner::CheckCondition(const json& c) {
    if (!c.is_object()) Bad("a condition must be an object");
    if (c.contains("scene")) {
        if (!c["scene"].is_string()) Bad("\"scene\" must be a string");
    } else if (c.contains("exists") || c.contains("active") || c.contains("inactive")) {
        // This precedence, exists before active before inactive, is also the one Evaluate follows.
        CheckPath(c.contains("exists") ? c["exists"] : c.contains("active") ? c["active"] : c["inactive"]);
    } else if (c.contains("field")) {
        const json& f = c["field"];
        if (!f.is_object()) Bad("\"field\" must be an object");
        CheckPath(Need(f, "object", "an object path"));
        NeedString(f, "component");
        NeedString(f, "name");
        if (!c.contains("equals") && !c.contains("greater") && !c.contains("less"))
            Bad("a field condition needs \"equals\", \"greater\" or \"less\"");
        if (c.contains("greater") && !c["greater"].is_number()) Bad("\"greater\" must be a number");
        if (c.contains("less") && !c["less"].is_number()) Bad("\"less\" must be a number");
    } else if (c.contains("static")) {
        if (!c["static"].is_string()) Bad("\"static\" must be a string");
        if (!c.contains("equals") && !c.contains("greater") && !c.contains("less"))
            Bad("a static condition needs \"equals\", \"greater\" or \"less\"");
    } else if (c.contains("position")) {
        CheckPath(c["position"]);
        const std::string axis = NeedString(c, "axis");
        if (axis != "x" && axis != "y" && axis != "z") Bad("\"axis\" must be \"x\", \"y\" or \"z\"");
        if (!c.contains("equals") && !c.contains("greater") && !c.contains("less"))
            Bad("a position condition needs \"equals\", \"greater\" or \"less\"");
        for (const char* k : {"equals", "greater", "less"})
            if (c.contains(k) && !c[k].is_number()) Bad(std::string("\"") + k + "\" must be a number");
    } else if (c.contains("animator")) {
        CheckPath(c["animator"]);
        NeedString(c, "state");
    } else if (c.contains("sound")) {
        if (!c["sound"].is_string()) Bad("\"sound\" must be a string");
        if (!Need(c, "playing", "true or false").is_boolean()) Bad("\"playing\" must be true or false");
    } else if (c.contains("fade")) {
        // A value that is not a string compares unequal to both words, so this one test also
        // refuses numbers and null.
        if (c["fade"] != "clear" && c["fade"] != "opaque") Bad("\"fade\" must be \"clear\" or \"opaque\"");
    } else if (c.contains("log")) {
        if (!c["log"].is_string()) Bad("\"log\" must be a string");
    } else if (c.contains("event")) {
        if (!c["event"].is_string()) Bad("\"event\" must be a string");
    } else if (c.contains("all") || c.contains("any")) {
        const json& list = c.contains("all") ? c["all"] : c["any"];
        if (!list.is_array()) Bad("\"all\"/\"any\" must be an array");
        // Nested conditions are checked to the bottom, including those an evaluation might skip
        // because an earlier one settles the result.
        for (const auto& sub : list) CheckCondition(sub);
    } else if (c.contains("not")) {
        CheckCondition(c["not"]);
    } else {
        Bad("unknown condition " + Short(c));
    }
}

// Makes sure that the keys RunStep reads are there and have the right type. Whether objects,
// components and fields exist is only known when the step plays.
void ScenarioRunner::CheckStep(const json& step) {
    if (!step.is_object()) Bad("a step must be an object");
    const Verb* verb = FindVerb(step);
    if (!verb) Bad("unknown step " + Short(step));
    CheckKeys(step, *verb);
    std::string v = verb->name;
    if (v == "wait") NeedSeconds(step, "wait");
    else if (v == "frames") {
        const json& n = step["frames"];
        // 5.0 is refused because it is not stored as an integer. An unsigned number too large for
        // long long turns negative in the conversion, as 18446744073709551615 becomes -1, and
        // fails the lower bound.
        if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > MaxStepFrames)
            Bad("\"frames\" must be a whole number from 0 to " + std::to_string(MaxStepFrames));
    } else if (v == "until") {
        CheckCondition(step["until"]);
        NeedSeconds(step, "timeout");
    } else if (v == "expect") CheckCondition(step["expect"]);
    else if (v == "touch") {
        std::string phase = NeedString(step, "touch");
        if (phase != "down" && phase != "move" && phase != "up") Bad("\"touch\" must be down, move or up");
        // The finger may be left out; RunStep then uses finger 0, the one that tap, hold and drag
        // also use.
        if (step.contains("finger") && !step["finger"].is_number_integer()) Bad("\"finger\" must be a whole number");
        CheckAt(Need(step, "at", "where"));
    } else if (v == "tap") CheckAt(step["tap"]);
    else if (v == "hold") {
        CheckAt(step["hold"]);
        NeedSeconds(step, "seconds");
    } else if (v == "drag") {
        const json& d = step["drag"];
        if (!d.is_object()) Bad("\"drag\" must be {\"from\": AT, \"to\": AT}");
        CheckAt(Need(d, "from", "where"));
        CheckAt(Need(d, "to", "where"));
        NeedSeconds(step, "seconds");
    } else if (v == "pinch") {
        if (!step["pinch"].is_number()) Bad("\"pinch\" must be a number");
    } else if (v == "key") {
        // The name is tested against the engine's own key table, because the key hook made by
        // FromEngine ignores a name it cannot map and the step would pass without a press.
        if (!step["key"].is_string() || !Input::KeyFromName(step["key"].get<std::string>()))
            Bad("\"key\" is \"back\", \"F1\" or \"`\"");
        // Without seconds the key is held for a single frame.
        if (step.contains("seconds")) NeedSeconds(step, "seconds");
    } else if (v == "send") {
        const json& s = step["send"];
        if (!s.is_object()) Bad("\"send\" must be an object");
        CheckPath(Need(s, "object", "an object path"));
        NeedString(s, "message");
        if (s.contains("arg") && !s["arg"].is_string()) Bad("\"arg\" must be a string");
    } else if (v == "set") {
        const json& s = step["set"];
        if (!s.is_object()) Bad("\"set\" must be an object");
        CheckPath(Need(s, "object", "an object path"));
        NeedString(s, "component");
        NeedString(s, "field");
        Need(s, "value", "a JSON value");
    } else if (v == "dump") {
        if (!step["dump"].is_array()) Bad("\"dump\" must be an array of object paths");
        for (const auto& p : step["dump"]) CheckPath(p);
    } else if (v == "screenshot") {
        if (!step["screenshot"].is_string() || step["screenshot"].get<std::string>().empty())
            Bad("\"screenshot\" must be a file name");
    }
}

// Rounds to the nearest frame: at 60 fps 0.25 s gives 15 frames, 0.01 s (0.6) gives 1 and 0.005 s
// (0.3) gives 0. Steps that need a frame between press and release therefore raise the result to
// at least 1.
long long ScenarioRunner::FramesFor(double seconds) const { return std::llround(seconds * m_Hooks.fps); }

void ScenarioRunner::Frames(long long n) {
    // advanceFrame is called without a test, so it must be set: an empty std::function throws, and
    // Run reports that as a failed step. A StopSignal::Stopped thrown by the hook leaves this loop
    // and the step at once.
    for (long long i = 0; i < n; ++i) m_Hooks.advanceFrame();
}

// Turns a checked AT into screen pixels at the moment of the call, so an object that has moved
// since the last step is hit where it is now. out is written only on success and why only on
// failure.
bool ScenarioRunner::ScreenPoint(const json& at, Vector2& out, std::string& why) {
    if (at.contains("screen")) {
        out = {at["screen"][0].get<float>(), at["screen"][1].get<float>()};
        return true;
    }
    if (at.contains("world")) {
        Vector2 w{at["world"][0].get<float>(), at["world"][1].get<float>()};
        // A missing hook counts as a missing camera, and the step fails with the same reason.
        auto p = m_Hooks.worldToScreen ? m_Hooks.worldToScreen(w) : std::nullopt;
        if (!p) {
            why = "no main camera to see the world point through";
            return false;
        }
        out = *p;
        return true;
    }
    GameObject* go = ObjectPath::Resolve(at["object"].get<std::string>(), &why);
    if (!go) return false;
    auto p = m_Hooks.objectToScreen ? m_Hooks.objectToScreen(*go) : std::nullopt;
    if (!p) {
        why = "no camera sees " + go->Path();
        return false;
    }
    out = *p;
    return true;
}

// Answers from the state of this moment and advances no frame. When the result is true, why is
// left untouched, so a caller that reuses the string may still find an older reason in it.
bool ScenarioRunner::Evaluate(const json& c, std::string* why) {
    // Returns false so that it can end an expression such as "ok || no(reason)"; the reason is
    // built only when the test has failed.
    auto no = [&](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    if (c.contains("scene")) {
        const std::string& now = SceneManager::Get().ActiveSceneName();
        return now == c["scene"].get<std::string>() || no("the scene is \"" + now + "\"");
    }
    if (c.contains("exists")) {
        // A local string takes the lookup's reason because why may be null; no() then passes it on
        // only when somebody asked.
        std::string w;
        return ObjectPath::Resolve(c["exists"].get<std::string>(), &w) || no(w);
    }
    if (c.contains("active") || c.contains("inactive")) {
        bool wantActive = c.contains("active");
        std::string w;
        GameObject* go = ObjectPath::Resolve((wantActive ? c["active"] : c["inactive"]).get<std::string>(), &w);
        // A missing object fails both forms, so "inactive" means that the object exists and is
        // switched off.
        if (!go) return no(w);
        bool active = go->ActiveInHierarchy();
        return active == wantActive || no(go->Path() + (active ? " is active" : " is inactive"));
    }
    // The limits that are present must all hold, so {"greater": 1, "less": 5} asks for a value
    // strictly between 1 and 5. A value that is not a number fails greater and less instead of
    // raising an error.
    auto compare = [&](const json& value, const std::string& what) {
        if (c.contains("equals") && !NearlyEqual(value, c["equals"])) return no(what + " is " + Short(value));
        if (c.contains("greater") && !(value.is_number() && value.get<double>() > c["greater"].get<double>()))
            return no(what + " is " + Short(value));
        if (c.contains("less") && !(value.is_number() && value.get<double>() < c["less"].get<double>()))
            return no(what + " is " + Short(value));
        return true;
    };
    if (c.contains("field")) {
        const json& f = c["field"];
        std::string w;
        GameObject* go = ObjectPath::Resolve(f["object"].get<std::string>(), &w);
        if (!go) return no(w);
        Component* comp = ObjectPath::FindComponent(*go, f["component"].get<std::string>());
        if (!comp) return no(go->Path() + " has no " + f["component"].get<std::string>());
        const FieldInfo* field = comp->Class().FindField(f["name"].get<std::string>());
        if (!field) return no(comp->ClassName() + " has no field " + f["name"].get<std::string>());
        // The names are from the JSON's side: write turns the component's field into JSON, and
        // read, used by the set step, fills the field from JSON.
        return compare(field->write(*comp), comp->ClassName() + "." + field->name);
    }
    if (c.contains("static")) {
        const auto& statics = ClassRegistry::Get().Statics();
        auto it = statics.find(c["static"].get<std::string>());
        if (it == statics.end()) return no("no static named " + c["static"].get<std::string>());
        // The table holds functions, so the call fetches the value as it is now.
        return compare(it->second(), it->first);
    }
    if (c.contains("position")) {
        std::string w;
        GameObject* go = ObjectPath::Resolve(c["position"].get<std::string>(), &w);
        if (!go) return no(w);
        const Vector3 p = go->Position();
        const std::string axis = c["axis"].get<std::string>();
        const float v = axis == "x" ? p.x : axis == "y" ? p.y : p.z;
        // The float widens to double, so a position of 0.1f arrives as about 0.1000000015;
        // compare's tolerance still lets it equal a script's 0.1.
        return compare(json(v), go->Path() + " world " + axis);
    }
    if (c.contains("animator")) {
        std::string w;
        GameObject* go = ObjectPath::Resolve(c["animator"].get<std::string>(), &w);
        if (!go) return no(w);
        Component* anim = ObjectPath::FindComponent(*go, "Animator");
        if (!anim) return no(go->Path() + " has no Animator");
        const FieldInfo* state = anim->Class().FindField("state");
        // Without a state field this is null, which never equals the string the script gives, so
        // the condition fails and reports null.
        json now = state ? state->write(*anim) : json();
        return now == c["state"] || no(go->Path() + " animator is in " + Short(now));
    }
    if (c.contains("sound")) {
        const std::string name = c["sound"].get<std::string>();
        bool playing = false;
        // Without the hook nothing counts as playing, so a condition with "playing": false holds.
        if (m_Hooks.soundsPlaying)
            for (const auto& s : m_Hooks.soundsPlaying())
                if (s == name) playing = true;
        return playing == c["playing"].get<bool>() ||
               no("\"" + name + "\" is " + (playing ? "playing" : "not playing"));
    }
    if (c.contains("fade")) {
        double a = m_Hooks.fadeAlpha ? m_Hooks.fadeAlpha() : 0.0;
        // The small margins absorb rounding at both ends of a fade. In between, say at 0.5, the
        // screen is neither clear nor opaque, so the negation of one does not mean the other.
        bool ok = c["fade"] == "clear" ? a <= 0.001 : a >= 0.999;
        return ok || no("the fade alpha is " + std::to_string(a));
    }
    if (c.contains("log")) {
        const std::string text = c["log"].get<std::string>();
        // The match is a case-sensitive part of a line. The collected lines are not cleared
        // between steps, so once this holds it holds for the rest of the run.
        for (const auto& line : m_LogLines)
            if (line.find(text) != std::string::npos) return true;
        return no("no log line contains \"" + text + "\"");
    }
    if (c.contains("event")) {
        const std::string kind = c["event"].get<std::string>();
        for (const auto& e : Trace::Get().Events()) {
            if (e.value("event", "") != kind) continue;
            // An event without a name yields null here, so it does not match a name given as a
            // string. The url test below works the same way, and a key the condition leaves out is
            // not compared.
            if (c.contains("name") && e.value("name", json()) != c["name"]) continue;
            if (c.contains("url") && e.value("url", json()) != c["url"]) continue;
            return true;
        }
        return no("no " + kind + " event" + (c.contains("name") ? " named " + Short(c["name"]) : "") +
                  (c.contains("url") ? " for " + Short(c["url"]) : "") + " seen");
    }
    if (c.contains("all")) {
        // Stops at the first condition that fails, whose reason is then the one reported. An empty
        // list holds.
        for (const auto& sub : c["all"])
            if (!Evaluate(sub, why)) return false;
        return true;
    }
    if (c.contains("any")) {
        std::string reasons;
        for (const auto& sub : c["any"]) {
            std::string w;
            if (Evaluate(sub, &w)) return true;
            // If no alternative holds, the reasons are joined, as in "the scene is "A"; no log
            // line contains "B"". An empty list fails, with a reason of its own.
            reasons += (reasons.empty() ? "" : "; ") + w;
        }
        return no(reasons.empty() ? "no alternatives" : reasons);
    }
    if (c.contains("not")) {
        // The inner reason would explain the outcome that was wanted, so it is not collected. A
        // lookup that fails also makes the inner condition false: {"not": {"active": PATH}} holds
        // when the object does not exist.
        if (Evaluate(c["not"], nullptr)) return no("the negated condition holds: " + Short(c["not"]));
        return true;
    }
    Bad("unknown condition " + Short(c));
}

json ScenarioRunner::Dump(const std::vector<std::string>& paths) {
    json d;
    d["scene"] = SceneManager::Get().ActiveSceneName();
    d["timeScale"] = Time::TimeScale();
    d["fadeAlpha"] = m_Hooks.fadeAlpha ? m_Hooks.fadeAlpha() : 0.0;
    d["statics"] = ObjectDump::Statics();
    d["sounds"] = m_Hooks.soundsPlaying ? json(m_Hooks.soundsPlaying()) : json::array();
    json objects = json::object();
    for (const auto& p : paths) {
        GameObject* go = ObjectPath::Resolve(p);
        // A path that finds nothing is recorded as null and does not fail the dump. Objects are
        // keyed by path, so a path listed twice appears once.
        objects[p] = go ? ObjectDump::Object(*go) : json(nullptr);
    }
    d["objects"] = std::move(objects);
    return d;
}

// Writes the event under "expect" whatever the verb was, so a trace shows a failed tap or timeout
// in the same way. A failed expect step thus leaves two events: its own with the bare reason and
// this one with the full message.
ScenarioRunner::Result ScenarioRunner::Fail(std::size_t index, const std::string& verb, const std::string& why) {
    m_Message = m_Label + ": step " + std::to_string(index + 1) + " (" + verb + ") failed: " + why;
    Trace::Get().Event("expect", {{"ok", false}, {"why", m_Message}});
    return Failed;
}

ScenarioRunner::Result ScenarioRunner::RunStep(std::size_t index, const json& step) {
    const std::string verb = VerbOf(step);
    std::string why;
    Vector2 p;
    if (verb == "wait") {
        Frames(FramesFor(step["wait"].get<double>()));
    } else if (verb == "frames") {
        Frames(step["frames"].get<long long>());
    } else if (verb == "until") {
        long long limit = FramesFor(step["timeout"].get<double>());
        // The condition is tested before the first frame and once more after the last. At 60 fps a
        // timeout of 1 s allows 60 frames and 61 tests; a timeout of 0 tests once and plays none.
        for (long long n = 0;; ++n) {
            if (Evaluate(step["until"], &why)) break;
            if (n >= limit) return Fail(index, verb, "timed out after " + Short(step["timeout"]) + " s: " + why);
            Frames(1);
        }
    } else if (verb == "expect") {
        bool ok = Evaluate(step["expect"], &why);
        Trace::Get().Event("expect", {{"ok", ok}, {"why", ok ? std::string() : why}});
        if (!ok) return Fail(index, verb, why);
    } else if (verb == "touch") {
        if (!ScreenPoint(step["at"], p, why)) return Fail(index, verb, why);
        std::string phase = step["touch"];
        auto tp = phase == "down"   ? RunnerHooks::TouchPhase::Down
                  : phase == "move" ? RunnerHooks::TouchPhase::Move
                                    : RunnerHooks::TouchPhase::Up;
        if (m_Hooks.touch) m_Hooks.touch(step.value("finger", 0), tp, p);
        // The frame lets the game see this phase before the next step injects another. A finger
        // put down stays down across steps until a step sends "up".
        Frames(1);
    } else if (verb == "tap" || verb == "hold") {
        if (!ScreenPoint(step[verb], p, why)) return Fail(index, verb, why);
        if (m_Hooks.touch) m_Hooks.touch(0, RunnerHooks::TouchPhase::Down, p);
        // At least one frame must pass between Down and Up, or the game would get both in the same
        // frame. A hold of 0.5 s at 60 fps plays 30 frames here and one more after the release.
        Frames(verb == "tap" ? 1 : std::max<long long>(1, FramesFor(step["seconds"].get<double>())));
        if (m_Hooks.touch) m_Hooks.touch(0, RunnerHooks::TouchPhase::Up, p);
        Frames(1);
    } else if (verb == "drag") {
        Vector2 from, to;
        // Both ends are resolved before the finger goes down, so a bad target fails without
        // leaving a touch open. The end point is fixed from then on, even if its object moves
        // during the drag.
        if (!ScreenPoint(step["drag"]["from"], from, why) || !ScreenPoint(step["drag"]["to"], to, why))
            return Fail(index, verb, why);
        long long n = std::max<long long>(1, FramesFor(step["seconds"].get<double>()));
        if (m_Hooks.touch) m_Hooks.touch(0, RunnerHooks::TouchPhase::Down, from);
        Frames(1);
        // Counting from 1 to n makes the last move land exactly on the end point. For 0.05 s at 60
        // fps n is 3, with moves at 1/3, 2/3 and 1, and the whole step takes 5 frames.
        for (long long i = 1; i <= n; ++i) {
            if (m_Hooks.touch)
                m_Hooks.touch(0, RunnerHooks::TouchPhase::Move, Vector2::Lerp(from, to, float(i) / float(n)));
            Frames(1);
        }
        if (m_Hooks.touch) m_Hooks.touch(0, RunnerHooks::TouchPhase::Up, to);
        Frames(1);
    } else if (verb == "pinch") {
        if (m_Hooks.pinch) m_Hooks.pinch(step["pinch"].get<float>());
        Frames(1);
    } else if (verb == "key") {
        const std::string name = step["key"].get<std::string>();
        const auto press = [&](bool down) {
            // Back has a hook of its own; the other names go through the key hook.
            if (name == "back" && m_Hooks.backKey) m_Hooks.backKey(down);
            else if (name != "back" && m_Hooks.key) m_Hooks.key(name, down);
        };
        press(true);
        Frames(std::max<long long>(1, FramesFor(step.value("seconds", 0.0))));
        press(false);
        Frames(1);
    } else if (verb == "send") {
        const json& s = step["send"];
        GameObject* go = ObjectPath::Resolve(s["object"].get<std::string>(), &why);
        if (!go) return Fail(index, verb, why);
        MessageArg arg;
        if (s.contains("arg")) arg = s["arg"].get<std::string>();
        // Neither this step nor set plays a frame, so an expect right after it sees the state
        // before the game has updated again.
        go->SendMessage(s["message"].get<std::string>(), arg);
    } else if (verb == "set") {
        const json& s = step["set"];
        GameObject* go = ObjectPath::Resolve(s["object"].get<std::string>(), &why);
        if (!go) return Fail(index, verb, why);
        Component* comp = ObjectPath::FindComponent(*go, s["component"].get<std::string>());
        if (!comp) return Fail(index, verb, go->Path() + " has no " + s["component"].get<std::string>());
        const FieldInfo* f = comp->Class().FindField(s["field"].get<std::string>());
        // A field that can be shown but not filled from JSON has no read function and is refused
        // here.
        if (!f || !f->read)
            return Fail(index, verb, comp->ClassName() + " has no settable field " + s["field"].get<std::string>());
        // Lets the value refer to scene objects by the same paths that scripts use elsewhere.
        ReadContext ctx([](const std::string& path) { return ObjectPath::Resolve(path); });
        try {
            f->read(*comp, s["value"], ctx);
            // Work that read put off is run while ctx still exists, and inside the try so that its
            // errors also name the field.
            ctx.RunDeferred();
        } catch (const std::exception& e) {
            return Fail(index, verb, comp->ClassName() + "." + f->name + ": " + e.what());
        }
    } else if (verb == "dump") {
        std::vector<std::string> paths;
        for (const auto& p2 : step["dump"]) paths.push_back(p2.get<std::string>());
        Trace::Get().Record({{"dump", Dump(paths)}});
    } else if (verb == "screenshot") {
        // Unlike the input hooks, which are skipped when absent, a missing screenshot hook fails
        // the step, since the script would otherwise pass without its picture.
        if (!m_Hooks.screenshot || !m_Hooks.screenshot(step["screenshot"].get<std::string>()))
            return Fail(index, verb, "could not write " + step["screenshot"].get<std::string>());
    }
    return Passed;
}

// Returns Passed or Failed, never BadScript, and leaves the outcome in Message() either way. An
// empty script passes with 0 steps.
ScenarioRunner::Result ScenarioRunner::Run() {
    for (std::size_t i = 0; i < m_Steps.size(); ++i) {
        Result r = Failed;
        try {
            r = RunStep(i, m_Steps[i]);
        } catch (const StopSignal::Stopped& stop) {
            // Stopped does not derive from std::exception, so it needs its own handler. The
            // message is set before the rethrow, so the caller that catches the stop can still
            // print where the run ended.
            m_Message = m_Label + ": stopped by " + StopSignal::Name(stop.signal) + " during step " +
                        std::to_string(i + 1) + " (" + VerbOf(m_Steps[i]) + ")";
            throw;
        } catch (const std::exception& e) {
            // Errors thrown by hooks, JSON conversions or game code end as an ordinary failed
            // step, with the step's number and verb added.
            r = Fail(i, VerbOf(m_Steps[i]), e.what());
        }
        if (r != Passed) return r;
    }
    m_Message = m_Label + ": " + std::to_string(m_Steps.size()) + " steps passed";
    return Passed;
}

}  // namespace pc
