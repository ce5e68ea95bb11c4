#pragma once
#include <cmath>

#include "platform/input/CallbackList.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/AnimationCurve.h"

namespace pc {

enum class TweenStyle { Once, Loop, PingPong };
template <>
struct EnumNames<TweenStyle> {
    static constexpr std::pair<TweenStyle, const char*> items[] = {
        {TweenStyle::Once, "Once"}, {TweenStyle::Loop, "Loop"}, {TweenStyle::PingPong, "PingPong"}};
};
enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut };
template <>
struct EnumNames<TweenMethod> {
    static constexpr std::pair<TweenMethod, const char*> items[] = {{TweenMethod::Linear, "Linear"},
                                                                    {TweenMethod::EaseIn, "EaseIn"},
                                                                    {TweenMethod::EaseOut, "EaseOut"},
                                                                    {TweenMethod::EaseInOut, "EaseInOut"}};
};

/// Base of the UI tweens: while enabled, a factor runs from 0 to 1 over duration seconds (after
/// delay, counted from when it starts or restarts), shaped by method and then animationCurve,
/// and the subclass applies from + (to - from) x shaped factor. Once stops at the end (disables
/// itself and calls onFinished), Loop starts over, PingPong turns back at each end. Playing in
/// reverse runs the factor from 1 to 0. Time is unscaled when ignoreTimeScale is set.
class UITweener : public Component {
    PC_COMPONENT(UITweener, Component)
public:
    TweenStyle Style() const { return m_Style; }
    void SetStyle(TweenStyle s) { m_Style = s; }
    TweenMethod Method() const { return m_Method; }
    void SetMethod(TweenMethod m) { m_Method = m; }
    const AnimationCurve& Curve() const { return m_Curve; }
    void SetCurve(const AnimationCurve& c) { m_Curve = c; }
    float Duration() const { return m_Duration; }
    void SetDuration(float d);
    float Delay() const { return m_Delay; }
    void SetDelay(float d) { m_Delay = d < 0 ? 0 : d; }
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool i) { m_IgnoreTimeScale = i; }
    float TweenFactor() const { return m_Factor; }
    /// Jumps to a factor (clamped to 0..1) and applies it.
    void SetTweenFactor(float f);
    bool IsForward() const { return m_AmountPerDelta >= 0; }

    /// Enables the tween and runs it towards 1 (forward) or 0, from its current factor.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!IsForward()); }
    /// Back to the start of the current direction (0 forward, 1 reverse), applied at once; the
    /// delay counts again.
    void ResetToBeginning();
    /// Applies a factor without changing the tween's state.
    void Sample(float factor, bool finished);
    /// The factor after method and curve.
    float Shape(float factor) const;

    /// Called when a Once tween reaches its end.
    CallbackList<> onFinished;

    void Update() override;

protected:
    /// Applies the shaped factor (0 = from, 1 = to; curves may overshoot).
    virtual void OnUpdate(float shaped, bool finished) = 0;

    /// Gets or adds the tween of type T on go and restarts it as a plain Once tween of duration.
    template <class T>
    static T* BeginTween(GameObject* go, float duration, float delay) {
        if (!go) return nullptr;
        T* t = go->GetComponent<T>();
        if (!t) t = go->AddComponent<T>();
        UITweener& b = *t;
        b.m_Started = false;
        b.m_Duration = duration > 0 ? duration : 0;
        b.m_Delay = delay > 0 ? delay : 0;
        b.m_Factor = 0;
        b.m_AmountPerDelta = 1;
        b.m_Style = TweenStyle::Once;
        b.m_Method = TweenMethod::Linear;
        b.m_Curve = AnimationCurve::Linear();
        b.onFinished.Clear();
        b.SetEnabled(true);
        return t;
    }
    /// After BeginTween and setting from/to: a zero duration lands on the end at once.
    void FinishIfInstant();

private:
    void Finish();
    TweenStyle m_Style = TweenStyle::Once;
    TweenMethod m_Method = TweenMethod::Linear;
    AnimationCurve m_Curve = AnimationCurve::Linear();
    float m_Duration = 1;
    float m_Delay = 0;
    bool m_IgnoreTimeScale = true;
    float m_Factor = 0;
    float m_AmountPerDelta = 1;  ///< sign is the direction; the size comes from the duration
    bool m_Started = false;
    double m_StartTime = 0;
};

}  // namespace pc
