#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/ClipCurve.h"
#include "platform/anim/ClipEvent.h"

namespace pc {

/// A keyed animation: curves on the animator's object and its children, and by-name events.
/// Read from an entry of a document's "clips" section (format in docs/animation.md).
class AnimationClip {
public:
    /// Raises FieldError naming the clip and the place inside it.
    static std::shared_ptr<const AnimationClip> FromJson(const std::string& name, const nlohmann::json& j);

    const std::string& Name() const { return m_Name; }
    /// Seconds; never 0 (a single pose lasts one frame).
    float Length() const { return m_Length; }
    bool Loop() const { return m_Loop; }
    float FrameRate() const { return m_FrameRate; }
    const std::vector<ClipCurve>& Curves() const { return m_Curves; }
    /// In time order.
    const std::vector<ClipEvent>& Events() const { return m_Events; }

private:
    std::string m_Name;
    float m_Length = 0;
    bool m_Loop = false;
    float m_FrameRate = 60;
    std::vector<ClipCurve> m_Curves;
    std::vector<ClipEvent> m_Events;
};

}  // namespace pc
