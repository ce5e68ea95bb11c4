#pragma once
#include <string>
#include <vector>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "promotion/AiAdMessage.h"

namespace pc {

class AiAdIcon;
class GameObject;
class UITweener;

/// The top icon panel: fetches the top-panel feed and, when it yields exactly three apps, slides
/// in with their round icons, which wobble one after the other for as long as the scene runs.
/// Without a network, or with any other number of apps, it stays out of view.
class AiAdPanel : public Component {
    PC_COMPONENT(AiAdPanel, Component)
public:
    /// The top-panel base address ("<mirror>adtop/"); empty until chosen.
    static inline std::string AdUrl;

    Ref<GameObject> m_Ad;                ///< "_Ad": moved on wide screens
    std::vector<Ref<AiAdIcon>> m_Icons;  ///< "_Icons": the three icon slots
    Ref<GameObject> m_BG;                ///< "_BG": background, tinted by the feed
    AiAdMessage m_AiAdMessage;           ///< "_AiAdMessage"
    Ref<UITweener> m_TweenPosition;      ///< "_TweenPosition": slides the panel in
    std::vector<int> appIds;
    std::vector<AdUnitMessage> UnitList;
    int MaxNum = 0;
    int UnitDis = 110;
    bool m_Shown = false;  ///< slid in (scripts read it)

    void Start() override;
    Routine AdTopShow();
    /// Chooses AdUrl by edition (or the --promo-root override).
    static void SwithAdress();
    Routine IE_ShakeAni();
};

}  // namespace pc
