/*
 * Runs the top panel as one routine: check the network, choose the base address, fetch the feed,
 * then fill the icon slots and slide in. Each early return leaves the panel out of view. Once past
 * the last of them, the picture downloads, the slide-in and the endless wobble run side by side
 * without waiting for one another.
 */
#include "promotion/AiAdPanel.h"

#include "core/App.h"
#include "core/Detection.h"
#include "core/LaunchOptions.h"
#include "core/MgrTool.h"
#include "platform/net/Downloader.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AppFacts.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UITweener.h"
#include "promotion/AdPanelFeed.h"
#include "promotion/AiAdIcon.h"
#include "promotion/PromoDownload.h"

namespace pc {

PC_REGISTER(AiAdPanel) {
    r.Field("_Ad", &AiAdPanel::m_Ad)
        .Field("_Icons", &AiAdPanel::m_Icons)
        .Field("_BG", &AiAdPanel::m_BG)
        .Field("_TweenPosition", &AiAdPanel::m_TweenPosition)
        .Field("appIds", &AiAdPanel::appIds)
        .Field("MaxNum", &AiAdPanel::MaxNum)
        .Field("UnitDis", &AiAdPanel::UnitDis)
        .Field("m_Shown", &AiAdPanel::m_Shown);
}

void AiAdPanel::Start() { StartRoutine(AdTopShow()); }

void AiAdPanel::SwithAdress() {
    AdUrl = AdPanelFeed::SwithAdress(App::Instance().GetExportType(), "", LaunchOptions::Current().promoRoot);
}

Routine AiAdPanel::AdTopShow() {
    Detection::RunIfWide([this] {
        if (GameObject* ad = m_Ad.Get()) ad->SetLocalPosition({240, -61.1f, 0});
    });
    if (AppFacts::InternetReachability() == Reachability::NotReachable) co_return;
    SwithAdress();
    co_await WaitForSeconds(0.1);

    auto request = PromoDownload::Feed(Downloader::Get(), AdPanelFeed::FeedUrl(AdUrl));
    co_await WaitDone(request);
    App& app = App::Instance();
    AdPanelFeed::Result result = AdPanelFeed::Apply(*request, app.GetExportType(), app.AppID());
    if (!result.parsed) co_return;
    m_AiAdMessage = result.message;
    MaxNum = m_AiAdMessage.MaxNum;
    if (UITexture* bg = m_BG ? m_BG->GetComponent<UITexture>() : nullptr) {
        const AdColor& c = m_AiAdMessage.BGColor;
        // Feed channels run from 0 to 255 and Color takes 0 to 1. The casts avoid integer
        // division: 51 becomes 0.2, where 51 / 255 in integers would be 0.
        bg->SetColor(Color(float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255));
    }
    UnitList = result.units;
    appIds.clear();
    for (const AdUnitMessage& unit : UnitList) appIds.push_back(unit.AppID);
    // Tested after the list and appIds are filled, so both show what the feed yielded even when
    // the panel stays hidden.
    if (UnitList.size() != 3) co_return;

    // Started on the icon and not awaited, so the downloads overlap and a slow picture does not
    // hold back the slide-in.
    for (std::size_t i = 0; i < m_Icons.size() && i < UnitList.size(); ++i)
        if (AiAdIcon* icon = m_Icons[i].Get()) icon->StartRoutine(icon->LoadPicture(UnitList[i]));
    // The delayed call may fire after the panel is gone, so it holds a Ref and tests it instead of
    // capturing this.
    Ref<AiAdPanel> self(this);
    app.Tool().DelayCall(
        [self] {
            if (self) self->StartRoutine(self->IE_ShakeAni());
        },
        0.5f);
    if (UITweener* tween = m_TweenPosition.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    m_Shown = true;
}

Routine AiAdPanel::IE_ShakeAni() {
    for (;;) {
        for (const Ref<AiAdIcon>& slot : m_Icons) {
            if (AiAdIcon* icon = slot.Get()) icon->Shake();
            // Outside the null test, so an empty slot still takes its turn. With three slots a
            // round lasts 3 x 0.6 + 2 = 3.8 seconds.
            co_await WaitForSeconds(0.6);
        }
        co_await WaitForSeconds(2);
    }
}

}  // namespace pc
