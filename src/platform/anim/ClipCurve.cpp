/*
 * Reads the curve of one animated property from JSON and gives its value at a time. FromJson
 * settles the value kind first, since that decides how keys are read and whether they can blend.
 * It leaves at least one key, sorted by time, and Evaluate relies on both for its search.
 */
#include "platform/anim/ClipCurve.h"

#include <algorithm>
#include <map>

#include "platform/anim/AnimJson.h"
#include "platform/anim/AnimationBinding.h"

namespace pc {
namespace {

using namespace animjson;

// Bound covers properties without an entry in the table. FromJson has already refused unknown
// names through KindOf, so Bound does not signal an error.
ClipProperty TargetOf(const std::string& property) {
    static const std::map<std::string, ClipProperty> targets = {
        {"position.x", ClipProperty::PositionX}, {"position.y", ClipProperty::PositionY},
        {"position.z", ClipProperty::PositionZ}, {"rotation", ClipProperty::Rotation},
        {"scale.x", ClipProperty::ScaleX},       {"scale.y", ClipProperty::ScaleY},
        {"scale.z", ClipProperty::ScaleZ},       {"active", ClipProperty::Active},
    };
    auto it = targets.find(property);
    return it == targets.end() ? ClipProperty::Bound : it->second;
}

// The alternative stored must match kind, because Evaluate reads it back with std::get. A colour
// of three numbers gets alpha 1.
AnimValue ReadValue(const nlohmann::json& j, AnimValueKind kind, const std::string& where) {
    switch (kind) {
        case AnimValueKind::Float: return Number(j, where);
        case AnimValueKind::Bool: return Boolean(j, where);
        case AnimValueKind::String: return String(j, where);
        case AnimValueKind::Color:
            if (!j.is_array() || (j.size() != 3 && j.size() != 4)) Fail(where, "expected a colour [r, g, b(, a)]");
            return Color{Number(j[0], where), Number(j[1], where), Number(j[2], where),
                         j.size() == 4 ? Number(j[3], where) : 1.0f};
    }
    Fail(where, "unsupported value");
}

}  // namespace

ClipCurve ClipCurve::FromJson(const nlohmann::json& j, float frameRate, const std::string& where) {
    Object(j, where);
    CheckKeys(j, {"path", "property", "keys", "frames", "interpolation"}, where);
    ClipCurve c;
    if (auto it = j.find("path"); it != j.end()) c.m_Path = String(*it, where + ": path");
    // The empty test comes first, as front and back need at least one character.
    if (!c.m_Path.empty() && (c.m_Path.front() == '/' || c.m_Path.back() == '/'))
        Fail(where, "path \"" + c.m_Path + "\" must be relative, like \"Body/Arm\"");
    auto prop = j.find("property");
    if (prop == j.end()) Fail(where, "a curve needs a \"property\"");
    c.m_Property = String(*prop, where + ": property");
    auto kind = AnimationBinding::KindOf(c.m_Property);
    if (!kind) Fail(where, "unknown property \"" + c.m_Property + "\"");
    c.m_Kind = *kind;
    c.m_Target = TargetOf(c.m_Property);
    // Set before the interpolation is read, so that asking for linear on a string or bool is
    // caught below. Step is accepted for every kind.
    c.m_Step = c.m_Kind == AnimValueKind::String || c.m_Kind == AnimValueKind::Bool;
    if (auto it = j.find("interpolation"); it != j.end()) {
        std::string mode = String(*it, where + ": interpolation");
        if (mode == "step") c.m_Step = true;
        else if (mode != "linear") Fail(where, "interpolation must be \"linear\" or \"step\"");
        else if (c.m_Step) Fail(where, "\"" + c.m_Property + "\" curves always step");
    }

    auto keys = j.find("keys");
    auto frames = j.find("frames");
    if ((keys == j.end()) == (frames == j.end())) Fail(where, "a curve needs either \"keys\" or \"frames\"");
    if (keys != j.end()) {
        Array(*keys, where + ": keys");
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const auto& k = (*keys)[i];
            std::string at = where + ": keys[" + std::to_string(i) + "]";
            if (!k.is_array() || k.size() != 2) Fail(at, "expected [time, value]");
            float t = Number(k[0], at);
            if (t < 0) Fail(at, "time must not be negative");
            // Equal times are allowed and make a jump: with two keys at 1, Evaluate(1) returns the
            // second.
            if (!c.m_Keys.empty() && t < c.m_Keys.back().time) Fail(at, "keys must be in time order");
            c.m_Keys.push_back({t, ReadValue(k[1], c.m_Kind, at)});
        }
        c.m_Span = c.m_Keys.empty() ? 0 : c.m_Keys.back().time;
    } else {
        Array(*frames, where + ": frames");
        // Frames step whatever the interpolation says. Each lasts 1 / frameRate, the last one
        // included: 3 frames at 12 a second start at 0, 0.083 and 0.167, and the span is 0.25. The
        // rate must be above 0.
        c.m_Step = true;
        for (std::size_t i = 0; i < frames->size(); ++i)
            c.m_Keys.push_back({static_cast<float>(i) / frameRate,
                                ReadValue((*frames)[i], c.m_Kind, where + ": frames[" + std::to_string(i) + "]")});
        c.m_Span = static_cast<float>(frames->size()) / frameRate;
    }
    if (c.m_Keys.empty()) Fail(where, "a curve needs at least one key");
    return c;
}

// A time before the first key gives the first value, and one past the last key gives the last. In
// between, linear keys blend: with 10 at 0 and 20 at 2, t = 0.5 gives u = 0.25 and the value 12.5.
AnimValue ClipCurve::Evaluate(float t) const {
    // First key later than t; the one before it is the key in force.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), t, [](float v, const ClipKey& k) { return v < k.time; });
    if (next == m_Keys.begin()) return m_Keys.front().value;
    auto prev = next - 1;
    if (next == m_Keys.end() || m_Step) return prev->value;
    float span = next->time - prev->time;
    float u = span > 0 ? (t - prev->time) / span : 1.0f;
    if (m_Kind == AnimValueKind::Float) {
        float a = std::get<float>(prev->value), b = std::get<float>(next->value);
        return a + (b - a) * u;
    }
    // Only colours get here: strings and bools always step, and floats have returned above.
    return Color::Lerp(std::get<Color>(prev->value), std::get<Color>(next->value), u);
}

}  // namespace pc
