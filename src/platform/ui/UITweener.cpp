/*
 * Advances a factor over time and passes its shaped value to the subclass through OnUpdate. Update
 * moves the factor and applies the style at the ends; Sample is the path by which values reach the
 * subclass. The sign of m_AmountPerDelta holds the direction, which Play sets and PingPong flips.
 */
#include "platform/ui/UITweener.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(UITweener) {
    r.Property("enabled", &UITweener::Enabled, &UITweener::SetEnabled)
        .Property("style", &UITweener::Style, &UITweener::SetStyle)
        .Property("method", &UITweener::Method, &UITweener::SetMethod)
        .Property("animationCurve", &UITweener::Curve, &UITweener::SetCurve)
        .Property("duration", &UITweener::Duration, &UITweener::SetDuration)
        .Property("delay", &UITweener::Delay, &UITweener::SetDelay)
        .Property("ignoreTimeScale", &UITweener::IgnoreTimeScale, &UITweener::SetIgnoreTimeScale)
        .Property("tweenFactor", &UITweener::TweenFactor, &UITweener::SetTweenFactor);
}

void UITweener::SetDuration(float d) { m_Duration = d > 0 ? d : 0; }

// At 0.5, EaseIn gives about 0.29 and EaseOut about 0.71; at 0.25, EaseInOut gives about 0.09. The
// curve then gets this eased value, not the raw factor.
float UITweener::Shape(float f) const {
    float v = Mathf::Clamp01(f);
    switch (m_Method) {
        case TweenMethod::Linear: break;
        case TweenMethod::EaseIn: v = 1 - std::sin(0.5f * Mathf::Pi * (1 - v)); break;
        case TweenMethod::EaseOut: v = std::sin(0.5f * Mathf::Pi * v); break;
        case TweenMethod::EaseInOut: v = v - std::sin(2 * Mathf::Pi * v) / (2 * Mathf::Pi); break;
    }
    return m_Curve.Empty() ? v : m_Curve.Evaluate(v);
}

void UITweener::Sample(float factor, bool finished) { OnUpdate(Shape(factor), finished); }

void UITweener::SetTweenFactor(float f) {
    m_Factor = Mathf::Clamp01(f);
    Sample(m_Factor, false);
}

// The started flag is left alone, so a tween that has already started does not wait for its delay
// again.
void UITweener::Play(bool forward) {
    m_AmountPerDelta = forward ? 1.0f : -1.0f;
    SetEnabled(true);
    Sample(m_Factor, false);
}

void UITweener::ResetToBeginning() {
    m_Started = false;
    m_Factor = IsForward() ? 0.0f : 1.0f;
    Sample(m_Factor, false);
}

// Ends at 1 without invoking onFinished, unlike Finish.
void UITweener::FinishIfInstant() {
    if (m_Duration > 0) return;
    m_Factor = 1;
    Sample(1, true);
    SetEnabled(false);
}

void UITweener::Finish() {
    m_Factor = Mathf::Clamp01(m_Factor);
    Sample(m_Factor, true);
    // Disabling comes before the callbacks, so a handler that plays the tween again leaves it
    // enabled.
    SetEnabled(false);
    onFinished.Invoke(ClassName() + ".onFinished on \"" + Name() + "\"");
}

void UITweener::Update() {
    float delta = m_IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    double now = m_IgnoreTimeScale ? Time::UnscaledTime() : Time::GameTime();
    if (!m_Started) {
        // The first update just fixes the start time; the frame's delta belongs to time before the
        // tween began.
        delta = 0;
        m_Started = true;
        m_StartTime = now + m_Delay;
    }
    if (now < m_StartTime) return;
    float dir = IsForward() ? 1.0f : -1.0f;
    // With a duration of 2, a delta of 0.5 adds 0.25. A zero duration steps a whole unit, avoiding
    // a division by zero.
    m_Factor += m_Duration > 0 ? dir * delta / m_Duration : dir;
    switch (m_Style) {
        case TweenStyle::Once:
            if (m_Factor > 1 || m_Factor < 0 || m_Duration <= 0) return Finish();
            break;
        case TweenStyle::Loop:
            // Wraps while keeping the overshoot: 1.2 becomes 0.2 and -0.3 becomes 0.7.
            if (m_Factor > 1 || m_Factor < 0) m_Factor -= std::floor(m_Factor);
            break;
        case TweenStyle::PingPong:
            if (m_Factor > 1) {
                // Reflects the overshoot: 1.2 becomes 0.8, now running down. Below zero, -0.3
                // becomes 0.3, running up.
                m_Factor = 1 - (m_Factor - std::floor(m_Factor));
                m_AmountPerDelta = -m_AmountPerDelta;
            } else if (m_Factor < 0) {
                m_Factor = -m_Factor;
                m_Factor -= std::floor(m_Factor);
                m_AmountPerDelta = -m_AmountPerDelta;
            }
            break;
    }
    Sample(m_Factor, false);
}

}  // namespace pc
