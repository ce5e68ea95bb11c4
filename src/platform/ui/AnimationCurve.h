#pragma once
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace pc {

/// A curve through keys (time, value) with in and out slopes, evaluated by cubic Hermite pieces
/// and held flat before the first and after the last key. Keys written without slopes get the
/// slopes of straight lines to their neighbours, so [[0, 0], [1, 1]] is a straight line.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    /// Keys without slopes: straight pieces between them.
    static AnimationCurve Polyline(const std::vector<std::pair<float, float>>& points);
    /// (0, 0) to (1, 1) in a straight line.
    static AnimationCurve Linear();
    /// (0, 0) to (1, 1) with flat ends.
    static AnimationCurve EaseInOut();

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return m_Keys; }
    bool Empty() const { return m_Keys.empty(); }
    bool operator==(const AnimationCurve& o) const;

private:
    std::vector<Key> m_Keys;  // sorted by time
};

/// In documents: [[time, value], [time, value, inTangent, outTangent], ...] or {"keys": [...]}.
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const nlohmann::json& j, AnimationCurve& v, ReadContext& ctx);
    static nlohmann::json Write(const AnimationCurve& v);
};

}  // namespace pc
