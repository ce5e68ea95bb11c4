#pragma once
#include "platform/math/Vector3.h"
#include "platform/ui/UITweener.h"

namespace pc {

/// Tweens the local scale of its object.
class TweenScale : public UITweener {
    PC_COMPONENT(TweenScale, UITweener)
public:
    Vector3 From() const { return m_From; }
    void SetFrom(Vector3 v) { m_From = v; }
    Vector3 To() const { return m_To; }
    void SetTo(Vector3 v) { m_To = v; }
    Vector3 Value() const;
    void SetValue(Vector3 scale);

    /// Scales go from its current scale to scale over duration seconds (at once for 0).
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale, float delay = 0);

protected:
    void OnUpdate(float shaped, bool finished) override;

private:
    Vector3 m_From = Vector3::One();
    Vector3 m_To = Vector3::One();
};

}  // namespace pc
