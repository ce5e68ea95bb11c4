#pragma once
#include "platform/ui/UITweener.h"

namespace pc {

/// Tweens the alpha of its object: a widget's, else a panel's, else a sprite renderer's.
class TweenAlpha : public UITweener {
    PC_COMPONENT(TweenAlpha, UITweener)
public:
    float From() const { return m_From; }
    void SetFrom(float v) { m_From = v; }
    float To() const { return m_To; }
    void SetTo(float v) { m_To = v; }
    /// The alpha now.
    float Value() const;
    void SetValue(float alpha);

    /// Fades go from its current alpha to alpha over duration seconds (at once for 0).
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha, float delay = 0);

protected:
    void OnUpdate(float shaped, bool finished) override;

private:
    float m_From = 1;
    float m_To = 1;
};

}  // namespace pc
