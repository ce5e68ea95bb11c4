#pragma once
#include <string>

#include "interaction/TapArea.h"
#include "platform/math/Vector2.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

/// The small answer to a tap that starts nothing (an animal, a prop whose hot-spot does not show,
/// a door sign on the map while the prince is away): a soft sound and a little bounce of the
/// object, so that a child sees the game heard him. It starts no action and changes nothing else.
///
/// Put it on the animal or prop that has the picture: `{"type": "TapAnswer"}`. At start it gives
/// the object a child "Tap" (a trigger the size of the picture and a TapArea, untagged so that a
/// finger held there still walks the prince as before) that the
/// touch dispatcher hits only where nothing else takes the tap: the object's own colliders and
/// every picture drawn above win. A tap that a hot-spot catches while it does not show is passed
/// on here too (AnswerAt). Switched off, it does not answer: an owner that gives the object real
/// taps at times switches it off meanwhile.
class TapAnswer : public Component {
    PC_COMPONENT(TapAnswer, Component)
public:
    /// At most one answer this often (the bounce's length, so that none piles up).
    static constexpr float AnswerSeconds = 0.5f;
    static constexpr float Volume = 0.7f;
    static constexpr float RevealSeconds = 0.1f;

    /// The sound; "soft_tap" when empty.
    std::string m_Sound;
    /// The picture shows only while it answers (the twin of a painted sign): it fades in for the
    /// bounce and out again after.
    bool m_Reveal = false;
    /// Size of the tap area in the object's units; when zero the picture's size, or else the size
    /// of the object's box collider.
    Vector2 m_Size;

    void Start() override;
    /// Answers unless it is switched off, the object or its picture is hidden, the scene's prince
    /// is acting, or it answered less than AnswerSeconds ago. Whether it answered.
    bool Answer();
    /// The answer of what lies under a screen point (through the main camera): the topmost
    /// tap area that holds the point. Whether something answered.
    static bool AnswerAt(Vector2 screen);

    TapArea* Area() const { return m_Area.Get(); }

private:
    Ref<TapArea> m_Area;
    double m_LastAnswer = -1e9;
};

}  // namespace pc
