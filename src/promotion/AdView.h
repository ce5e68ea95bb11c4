#pragma once
#include <string>
#include <vector>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace pc {

class AdButton;
class GameObject;
class PosterMove;
class UIPanel;
class UIScrollView;

/// The promotion wall ("Ad/AdView"): a carousel of wide posters over a scrolling grid of app
/// icons, six a row, each behind a placeholder until its picture arrives. It reads the feed and
/// the lists the promotion button prepared (AdWallFeed) and asks for no feed itself. Its close
/// button destroys it and makes the button that opened it fetch the feed again.
class AdView : public Component {
    PC_COMPONENT(AdView, Component)
public:
    static constexpr int kPosterSpacing = 570;
    static constexpr float kPosterY = -145;
    static constexpr float kGridX = -310, kGridY = -345;
    static constexpr float kCellWidth = 122, kCellHeight = 128;
    static constexpr int kColumns = 6;

    Ref<GameObject> m_Root;        ///< "_Root"
    std::string m_AdItem;          ///< "_AdItem": template of one icon (a resource path)
    std::string m_AdPoster;        ///< "_AdPoster": template of one poster (a resource path)
    Ref<GameObject> m_Close;       ///< "_Close"
    Ref<GameObject> m_MoveView;    ///< "_MoveView": parent of the icon grid, inside the scroll view
    Ref<GameObject> m_PosterMove;  ///< "_PosterMove": parent of the posters, with the carousel
    Ref<GameObject> m_BG;          ///< "_BG"
    Ref<GameObject> m_Down;        ///< "_Down": marks the bottom of the scrolling content
    Ref<AdButton> m_AdButton;      ///< "_AdButton": the button that opened the wall
    int m_Posters = 0;             ///< posters made (scripts read it)
    int m_Icons = 0;               ///< icons made

    void Start() override;
    /// Drops the own app and at most one surplus poster, then lays the posters out.
    void ShowPosters(std::vector<int> list);
    void OnClosePress(bool pressed);

private:
    Routine LoadPosters(std::vector<int> list);
    Routine LoadItems(std::vector<int> list);
    float ViewHeight() const;

    Ref<UIScrollView> m_ScrollView;
    Ref<PosterMove> m_Carousel;
};

}  // namespace pc
