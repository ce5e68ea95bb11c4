/*
 * Builds a state machine from a JSON object and looks its states and parameters up by name.
 * Reading goes in a fixed order: parameters first, then states, whose variants refer to
 * parameters, then the default state and the transitions, which refer to what came before. Names
 * become vector indices on the way, so those indices stay right only while the vectors keep their
 * order. A field that breaks a rule ends the read through Fail with a message naming its place, so
 * a caller gets a whole controller or none.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/AnimJson.h"

namespace pc {
namespace {

using namespace animjson;

// Reserved as the source of a transition. It is refused as a state name below, so it cannot be
// mistaken for a state.
const char* const kAnyState = "Any State";

// Builds the place shown in error messages: key "states" and i = 2 add ": states[2]" to where,
// counting from 0.
std::string Indexed(const std::string& where, const char* key, std::size_t i) {
    return where + ": " + key + "[" + std::to_string(i) + "]";
}

}  // namespace

// Linear search for an exact match. FromJson also calls it on the half-built controller, where -1
// means a new name is still free or a reference is unknown.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Fills a fresh controller and hands it out as const, so animators sharing it cannot change it
// through the pointer. A failure part way drops the unfinished object with its shared_ptr.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const std::string& name, const nlohmann::json& j,
                                                                       const ClipLookup& clips) {
    const std::string where = "controller \"" + name + "\"";
    Object(j, where);
    CheckKeys(j, {"parameters", "states", "transitions", "default"}, where);
    auto c = std::make_shared<AnimatorController>();
    c->m_Name = name;

    if (auto ps = j.find("parameters"); ps != j.end()) {
        Array(*ps, where + ": parameters");
        for (std::size_t i = 0; i < ps->size(); ++i) {
            std::string at = Indexed(where, "parameters", i);
            const auto& p = Object((*ps)[i], at);
            CheckKeys(p, {"name", "type", "default"}, at);
            AnimatorParameter param;
            if (!p.contains("name")) Fail(at, "a parameter needs a \"name\"");
            param.name = String(p["name"], at + ": name");
            // Checked before the push, so the parameter does not find itself. Names must be unique
            // because FindParameter returns the first match.
            if (c->FindParameter(param.name) >= 0) Fail(at, "parameter \"" + param.name + "\" is declared twice");
            if (!p.contains("type")) Fail(at, "a parameter needs a \"type\" (bool, int, float or trigger)");
            auto type = EnumFromString<AnimatorParameterType>(String(p["type"], at + ": type"));
            if (!type) Fail(at, "type must be bool, int, float or trigger");
            param.type = *type;
            // Without a default the value stays 0, which is false for a flag. The type must be
            // known by now, since it decides how the JSON value is read; true becomes 1.
            if (auto d = p.find("default"); d != p.end()) {
                switch (param.type) {
                    case AnimatorParameterType::Bool:
                    case AnimatorParameterType::Trigger:
                        param.defaultValue = Boolean(*d, at + ": default") ? 1.0f : 0.0f;
                        break;
                    case AnimatorParameterType::Int:
                        // Number alone would let a fraction such as 1.5 through, so the integer
                        // test comes first.
                        if (!d->is_number_integer()) Fail(at, "default: expected an integer");
                        param.defaultValue = Number(*d, at + ": default");
                        break;
                    case AnimatorParameterType::Float: param.defaultValue = Number(*d, at + ": default"); break;
                }
            }
            c->m_Parameters.push_back(std::move(param));
        }
    }

    auto ss = j.find("states");
    if (ss == j.end()) Fail(where, "a controller needs \"states\"");
    Array(*ss, where + ": states");
    // With at least one state, index 0, the default when none is named, is sure to exist.
    if (ss->empty()) Fail(where, "a controller needs at least one state");
    // Turns a clip name into a shared clip, which the state then keeps alive. An empty lookup
    // function counts as finding nothing, so the name fails as unknown.
    auto clipNamed = [&](const nlohmann::json& v, const std::string& at) {
        std::string clipName = String(v, at);
        auto clip = clips ? clips(clipName) : nullptr;
        if (!clip) Fail(at, "unknown clip \"" + clipName + "\"");
        return clip;
    };
    for (std::size_t i = 0; i < ss->size(); ++i) {
        std::string at = Indexed(where, "states", i);
        const auto& s = Object((*ss)[i], at);
        CheckKeys(s, {"name", "clip", "variants", "speed", "loop"}, at);
        AnimatorState state;
        if (!s.contains("name")) Fail(at, "a state needs a \"name\"");
        state.name = String(s["name"], at + ": name");
        if (state.name == kAnyState) Fail(at, "\"Any State\" is not a state name");
        // From here on messages name the state instead of its index.
        at = where + ": state \"" + state.name + "\"";
        if (c->FindState(state.name) >= 0) Fail(at, "declared twice");
        // Equal answers mean both keys or neither; exactly one must be there.
        if (s.contains("clip") == s.contains("variants")) Fail(at, "a state needs either \"clip\" or \"variants\"");
        if (auto cl = s.find("clip"); cl != s.end()) state.clip = clipNamed(*cl, at + ": clip");
        if (auto vs = s.find("variants"); vs != s.end()) {
            Object(*vs, at + ": variants");
            CheckKeys(*vs, {"parameter", "clips"}, at + ": variants");
            if (!vs->contains("parameter") || !vs->contains("clips"))
                Fail(at, "variants need a \"parameter\" and \"clips\"");
            std::string paramName = String((*vs)["parameter"], at + ": variants: parameter");
            state.variantParameter = c->FindParameter(paramName);
            if (state.variantParameter < 0) Fail(at, "variants: unknown parameter \"" + paramName + "\"");
            if (c->m_Parameters[state.variantParameter].type == AnimatorParameterType::Trigger)
                Fail(at, "variants: a trigger cannot choose a variant");
            const auto& list = Array((*vs)["clips"], at + ": variants: clips");
            if (list.empty()) Fail(at, "variants: clips must not be empty");
            // Each entry pairs a parameter value with a clip name. Order matters on a tie: with
            // values 1 and 3 and a parameter of 2, ClipFor keeps the earlier entry.
            for (std::size_t k = 0; k < list.size(); ++k) {
                std::string vat = at + ": variants: clips[" + std::to_string(k) + "]";
                if (!list[k].is_array() || list[k].size() != 2) Fail(vat, "expected [value, clip name]");
                state.variants.push_back({Number(list[k][0], vat), clipNamed(list[k][1], vat)});
            }
        }
        if (auto sp = s.find("speed"); sp != s.end()) {
            state.speed = Number(*sp, at + ": speed");
            if (state.speed < 0) Fail(at, "speed must not be negative");
        }
        // Without "loop" the optional stays empty and Loops falls back on the clip's own flag, so
        // an explicit false is a real override.
        if (auto lp = s.find("loop"); lp != s.end()) state.loop = Boolean(*lp, at + ": loop");
        c->m_States.push_back(std::move(state));
    }

    // Read after the states so that the name can be found. When absent, m_Default keeps 0, the
    // first state listed.
    if (auto d = j.find("default"); d != j.end()) {
        std::string def = String(*d, where + ": default");
        c->m_Default = c->FindState(def);
        if (c->m_Default < 0) Fail(where, "default: unknown state \"" + def + "\"");
    }

    if (auto ts = j.find("transitions"); ts != j.end()) {
        Array(*ts, where + ": transitions");
        for (std::size_t i = 0; i < ts->size(); ++i) {
            std::string at = Indexed(where, "transitions", i);
            const auto& t = Object((*ts)[i], at);
            CheckKeys(t, {"from", "to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"}, at);
            AnimatorTransition tr;
            if (!t.contains("from") || !t.contains("to")) Fail(at, "a transition needs \"from\" and \"to\"");
            std::string from = String(t["from"], at + ": from");
            // For Any State, tr.from keeps its initial AnyState. That is -1, the same number
            // FindState returns for a missing name, so the unknown-state test must stay inside
            // this branch.
            if (from != kAnyState) {
                tr.from = c->FindState(from);
                if (tr.from < 0) Fail(at, "from: unknown state \"" + from + "\"");
            }
            std::string to = String(t["to"], at + ": to");
            tr.to = c->FindState(to);
            if (tr.to < 0) Fail(at, "to: unknown state \"" + to + "\"");
            if (auto cs = t.find("conditions"); cs != t.end()) {
                Array(*cs, at + ": conditions");
                for (std::size_t k = 0; k < cs->size(); ++k) {
                    std::string cat = Indexed(at, "conditions", k);
                    const auto& cj = Object((*cs)[k], cat);
                    CheckKeys(cj, {"parameter", "mode", "threshold"}, cat);
                    if (!cj.contains("parameter") || !cj.contains("mode"))
                        Fail(cat, "a condition needs a \"parameter\" and a \"mode\"");
                    AnimatorCondition cond;
                    std::string pname = String(cj["parameter"], cat + ": parameter");
                    cond.parameter = c->FindParameter(pname);
                    if (cond.parameter < 0) Fail(cat, "unknown parameter \"" + pname + "\"");
                    auto mode = EnumFromString<ConditionMode>(String(cj["mode"], cat + ": mode"));
                    if (!mode) Fail(cat, "mode must be If, IfNot, Greater, Less, Equals or NotEqual");
                    cond.mode = *mode;
                    auto type = c->m_Parameters[cond.parameter].type;
                    bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                    bool ifMode = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
                    // Flag parameters and the If modes must go together. An int with If gives flag
                    // false and ifMode true and fails; an int with Greater gives false for both
                    // and passes.
                    if (flag != ifMode)
                        Fail(cat, flag ? "a bool or trigger is tested with If or IfNot"
                                       : "a number is tested with Greater, Less, Equals or NotEqual");
                    // Comparisons must state their threshold, so none falls back silently on the
                    // initial 0.
                    if (auto th = cj.find("threshold"); th != cj.end()) {
                        if (ifMode) Fail(cat, "If and IfNot take no threshold");
                        cond.threshold = Number(*th, cat + ": threshold");
                    } else if (!ifMode) {
                        Fail(cat, "a comparison needs a \"threshold\"");
                    }
                    tr.conditions.push_back(cond);
                }
            }
            // hasExitTime records that the key was present. The number cannot tell, because
            // exitTime starts at 1 and both 0 and 1 are legal values.
            if (auto et = t.find("exitTime"); et != t.end()) {
                tr.hasExitTime = true;
                tr.exitTime = Number(*et, at + ": exitTime");
                if (tr.exitTime < 0) Fail(at, "exitTime must not be negative");
            }
            if (auto du = t.find("duration"); du != t.end()) tr.duration = Number(*du, at + ": duration");
            if (auto of = t.find("offset"); of != t.end()) {
                tr.offset = Number(*of, at + ": offset");
                if (tr.offset < 0) Fail(at, "offset must not be negative");
            }
            if (auto self = t.find("canTransitionToSelf"); self != t.end()) {
                // Needs tr.from to be resolved already, since a named source makes the key an
                // error even when its value is false.
                if (tr.from != AnimatorTransition::AnyState)
                    Fail(at, "canTransitionToSelf is for Any State transitions");
                tr.canTransitionToSelf = Boolean(*self, at + ": canTransitionToSelf");
            }
            // One condition or an exit time is enough. With neither, nothing would hold the
            // transition back.
            if (tr.conditions.empty() && !tr.hasExitTime) Fail(at, "a transition needs conditions or an exit time");
            c->m_Transitions.push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace pc
