#pragma once
#include "platform/math/Vector3.h"
#include "platform/ui/UITweener.h"

namespace pc {

/// Tweens the local position of its object (the world position with worldSpace).
class TweenPosition : public UITweener {
    PC_COMPONENT(TweenPosition, UITweener)
public:
    Vector3 From() const { return m_From; }
    void SetFrom(Vector3 v) { m_From = v; }
    Vector3 To() const { return m_To; }
    void SetTo(Vector3 v) { m_To = v; }
    bool WorldSpace() const { return m_WorldSpace; }
    void SetWorldSpace(bool w) { m_WorldSpace = w; }
    Vector3 Value() const;
    void SetValue(Vector3 position);

    /// Moves go from where it is to position over duration seconds (at once for 0).
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 position, bool worldSpace = false,
                                float delay = 0);

protected:
    void OnUpdate(float shaped, bool finished) override;

private:
    Vector3 m_From;
    Vector3 m_To;
    bool m_WorldSpace = false;
};

}  // namespace pc
