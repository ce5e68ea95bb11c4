#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Fits the promotion wall to the screen: the wall is laid out on a 1024-wide design, scaled to
/// the screen's width and hung from its top edge; the scrolling part shows everything from under
/// the title band (m_TitleHeight high) to the bottom of the screen.
class FixAdView : public Component {
    PC_COMPONENT(FixAdView, Component)
public:
    float m_TitleHeight = 60;

    void Start() override;
};

}  // namespace pc
