/*
 * Builds an immutable clip from its JSON entry, checking fields as they are read and raising an
 * error that carries the path to the bad spot. The order of reading matters: the frame rate comes
 * before the curves, which are parsed with it, and the latest curve or event time supplies the
 * length when none is given. Event times are checked once the length is settled. Sorting comes
 * last, so that an error quotes an event's index as it stands in the JSON.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/AnimJson.h"

namespace pc {
namespace {

using namespace animjson;

ClipEvent ReadEvent(const nlohmann::json& j, const std::string& where) {
    Object(j, where);
    CheckKeys(j, {"time", "method", "string", "float", "int"}, where);
    ClipEvent e;
    auto t = j.find("time");
    if (t == j.end()) Fail(where, "an event needs a \"time\"");
    e.time = Number(*t, where + ": time");
    auto m = j.find("method");
    if (m == j.end()) Fail(where, "an event needs a \"method\"");
    e.method = String(*m, where + ": method");
    if (e.method.empty()) Fail(where, "method must not be empty");
    // The three argument keys write the same field, so this count is what reveals a second one.
    // With none present the argument keeps its default.
    int args = 0;
    if (auto s = j.find("string"); s != j.end()) {
        e.arg = String(*s, where + ": string");
        ++args;
    }
    if (auto f = j.find("float"); f != j.end()) {
        e.arg = Number(*f, where + ": float");
        ++args;
    }
    if (auto i = j.find("int"); i != j.end()) {
        // The range is checked on the wide value before narrowing: 3000000000 is a valid JSON
        // integer but does not fit an int, so it is refused.
        if (!i->is_number_integer() || i->get<long long>() < std::numeric_limits<int>::min() ||
            i->get<long long>() > std::numeric_limits<int>::max())
            Fail(where, "int: expected an integer");
        e.arg = i->get<int>();
        ++args;
    }
    if (args > 1) Fail(where, "an event takes at most one of \"string\", \"float\" and \"int\"");
    return e;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const std::string& name, const nlohmann::json& j) {
    const std::string where = "clip \"" + name + "\"";
    Object(j, where);
    CheckKeys(j, {"length", "loop", "frameRate", "curves", "events"}, where);
    auto clip = std::make_shared<AnimationClip>();
    clip->m_Name = name;
    if (auto it = j.find("frameRate"); it != j.end()) {
        clip->m_FrameRate = Number(*it, where + ": frameRate");
        if (clip->m_FrameRate <= 0) Fail(where, "frameRate must be above 0");
    }
    if (auto it = j.find("loop"); it != j.end()) clip->m_Loop = Boolean(*it, where + ": loop");

    float span = 0;
    if (auto it = j.find("curves"); it != j.end()) {
        Array(*it, where + ": curves");
        for (std::size_t i = 0; i < it->size(); ++i) {
            clip->m_Curves.push_back(
                ClipCurve::FromJson((*it)[i], clip->m_FrameRate, where + ": curves[" + std::to_string(i) + "]"));
            span = std::max(span, clip->m_Curves.back().Span());
        }
    }
    if (auto it = j.find("events"); it != j.end()) {
        Array(*it, where + ": events");
        for (std::size_t i = 0; i < it->size(); ++i) {
            clip->m_Events.push_back(ReadEvent((*it)[i], where + ": events[" + std::to_string(i) + "]"));
            span = std::max(span, clip->m_Events.back().time);
        }
    }
    if (auto it = j.find("length"); it != j.end()) {
        clip->m_Length = Number(*it, where + ": length");
        if (clip->m_Length < 0) Fail(where, "length must not be negative");
    } else {
        clip->m_Length = span;
    }
    // A lone key at time 0 gives a span of 0; at 60 frames a second the clip then lasts 1/60 s. An
    // explicit length of 0 is treated the same way. The animator divides by the length, so 0 must
    // not get through.
    if (clip->m_Length <= 0) clip->m_Length = 1.0f / clip->m_FrameRate;
    for (std::size_t i = 0; i < clip->m_Events.size(); ++i)
        if (clip->m_Events[i].time < 0 || clip->m_Events[i].time > clip->m_Length)
            Fail(where + ": events[" + std::to_string(i) + "]", "time must lie within the clip's length");
    // The sort is stable so that events with equal times keep their written order, which is also
    // the order they fire in.
    std::stable_sort(clip->m_Events.begin(), clip->m_Events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace pc
