/*
 * Evaluates curves from keys that the constructor keeps sorted by time, which the search in
 * Evaluate depends on. Documents come in through the constructor when their keys carry slopes and
 * through Polyline, which works the slopes out, when they do not. Writing puts out four numbers a
 * key, so a curve read from plain pairs is saved with its computed slopes.
 */
#include "platform/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace pc {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given, which lets two of them form a
    // jump: the first ends the piece before, the second starts the piece after.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Polyline(const std::vector<std::pair<float, float>>& points) {
    std::vector<Key> keys;
    for (auto [t, v] : points) keys.push_back({t, v, 0, 0});
    // Sorting has to come before the slopes, since they are taken between neighbours by index.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto slope = [&](std::size_t a, std::size_t b) {
            float dt = keys[b].time - keys[a].time;
            // Two keys at the same time would divide by zero, so their slope is 0.
            return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
        };
        // An end key has one neighbour, so both its slopes come from that piece; a lone key gets
        // 0. For (0, 0), (1, 2), (3, 2) the middle key gets 2 in and 0 out.
        keys[i].inTangent = i > 0 ? slope(i - 1, i) : (keys.size() > 1 ? slope(0, 1) : 0);
        keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : keys[i].inTangent;
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
AnimationCurve AnimationCurve::EaseInOut() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

bool AnimationCurve::operator==(const AnimationCurve& o) const {
    if (m_Keys.size() != o.m_Keys.size()) return false;
    for (std::size_t i = 0; i < m_Keys.size(); ++i) {
        const Key &a = m_Keys[i], &b = o.m_Keys[i];
        if (a.time != b.time || a.value != b.value || a.inTangent != b.inTangent || a.outTangent != b.outTangent)
            return false;
    }
    return true;
}

float AnimationCurve::Evaluate(float t) const {
    // A curve without keys returns its input unclamped, so 2 gives 2.
    if (m_Keys.empty()) return t;
    if (t <= m_Keys.front().time) return m_Keys.front().value;
    if (t >= m_Keys.back().time) return m_Keys.back().value;
    // Finds the first key later than t. The two checks above leave t between the end keys, so that
    // key exists and has one before it. At a jump, t equal to the shared time takes the value of
    // the later key.
    auto it = std::upper_bound(m_Keys.begin(), m_Keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights for s from 0 to 1. Slopes are per unit of time, hence the factor dt on them
    // below. With EaseInOut at t = 0.25 only h01 counts, giving 0.1875 - 0.03125 = 0.15625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void FieldCodec<AnimationCurve>::Read(const nlohmann::json& j, AnimationCurve& v, ReadContext&) {
    // An object without "keys" falls through as itself and fails the array check.
    const nlohmann::json& keys = j.is_object() && j.contains("keys") ? j["keys"] : j;
    if (!keys.is_array())
        throw FieldError("expected a curve as an array of [time, value(, inTangent, outTangent)] keys");
    bool withSlopes = false, withoutSlopes = false;
    std::vector<AnimationCurve::Key> full;
    std::vector<std::pair<float, float>> points;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            throw FieldError("curve key " + std::to_string(i) +
                             ": expected [time, value] or [time, value, inTangent, outTangent]");
        try {
            float t = detail::ReadFloat(k[0]), val = detail::ReadFloat(k[1]);
            if (k.size() == 4) {
                withSlopes = true;
                full.push_back({t, val, detail::ReadFloat(k[2]), detail::ReadFloat(k[3])});
            } else {
                withoutSlopes = true;
                points.emplace_back(t, val);
                full.push_back({t, val, 0, 0});
            }
        } catch (const FieldError& e) {
            // Thrown again to put the key's index in front of the message.
            throw FieldError("curve key " + std::to_string(i) + ": " + e.what());
        }
    }
    if (withSlopes && withoutSlopes) throw FieldError("curve keys must all have slopes or all have none");
    // Assigned only after the whole array has passed, so a throw leaves v as it was. An empty
    // array sets neither flag and becomes an empty curve.
    v = withSlopes ? AnimationCurve(std::move(full)) : AnimationCurve::Polyline(points);
}

nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& v) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& k : v.Keys())
        out.push_back({detail::WriteFloat(k.time), detail::WriteFloat(k.value), detail::WriteFloat(k.inTangent),
                       detail::WriteFloat(k.outTangent)});
    return out;
}

}  // namespace pc
