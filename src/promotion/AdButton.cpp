/*
 * Runs a promotion button: it fetches a feed, picks an app, shows that app's picture and opens the
 * ad wall on a click. Start arms the click handler and launches LoadButton, which can be launched
 * again through RestartFeed. A click disarms the button and schedules Arm, so handlers do not pile
 * up.
 */
#include "promotion/AdButton.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Detection.h"
#include "core/Language.h"
#include "core/LaunchOptions.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "core/UiRootLookup.h"
#include "platform/net/Downloader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UITweener.h"
#include "promotion/AdView.h"
#include "promotion/AdWallFeed.h"
#include "promotion/PromoDownload.h"
#include "promotion/PromoUrls.h"

namespace pc {

PC_REGISTER(AdButton) {
    r.Field("_Button", &AdButton::m_Button)
        .Field("_Ad", &AdButton::m_Ad)
        .Field("_Tween", &AdButton::m_Tween)
        .Field("m_ChosenApp", &AdButton::m_ChosenApp);
}

void AdButton::Start() {
    Arm();
    StartRoutine(LoadButton());
}

void AdButton::RestartFeed() { StartRoutine(LoadButton()); }

// Adds a handler without removing an earlier one, so the list must be cleared before arming again,
// as OnClick does.
void AdButton::Arm() {
    Ref<AdButton> self(this);
    if (auto* l = UIEventListener::Get(m_Button.Get())) l->onClick.Add([self](GameObject*) { self->OnClick(); }, this);
}

Routine AdButton::LoadButton() {
    Detection::AdjustForWideScreen(m_Ad.Get(), DetectionKind::Ad);
    if (AppFacts::InternetReachability() == Reachability::NotReachable) {
        // Offline there is nothing to promote, so the whole object goes and the routine ends
        // before touching the feed.
        GameObject::Destroy(&Owner());
        Log::Info("show");
        co_return;
    }
    App& app = App::Instance();
    // Zero means no app is chosen, and the loop below then skips its entries. Resetting it keeps a
    // reload from carrying over the previous choice while the request runs.
    m_ChosenApp = 0;
    AdWallFeed& feed = AdWallFeed::Get();
    feed.SelectAdUrlRoot(app.GetExportType(), "", LaunchOptions::Current().promoRoot);
    co_await WaitForSeconds(0.1);

    auto request = PromoDownload::Feed(Downloader::Get(), feed.FeedUrl());
    co_await WaitDone(request);
    m_ChosenApp = feed.Apply(*request, app.GetExportType(), app.AppID());

    // Every catalogue entry of the chosen app is tried once; the last picture that arrives shows.
    const std::vector<AdItemMessage> items = feed.Message().ADItemMessages;
    // The list is a copy because the loop pauses for downloads, during which the shared feed could
    // receive another message.
    for (const AdItemMessage& item : items) {
        if (m_ChosenApp == 0 || item.AppID != m_ChosenApp) continue;
        const std::string& name = Language::IsChinese() ? item.TitleButtonTexNameCn : item.TitleButtonTexNameEn;
        auto picture = PromoDownload::Picture(Downloader::Get(), PromoUrls::Picture(feed.AdUrlRoot(), name, ".png"));
        co_await WaitDone(picture);
        // A failed picture is logged and the next entry still gets its turn.
        if (!picture->Ok()) {
            Log::Warning("promotion button picture " + PromoDownload::Describe(*picture));
            continue;
        }
        // Looked up after the wait, since the button may have gone while the picture was loading.
        GameObject* button = m_Button.Get();
        UITexture* texture = button ? button->GetComponent<UITexture>() : nullptr;
        if (!texture) continue;
        texture->SetImage(picture->GetImage());
        // Shown at half its pixel size: a 200 x 100 picture takes 100 x 50 UI units. Odd sizes
        // round down.
        texture->SetDimensions(picture->GetImage()->Width() / 2, picture->GetImage()->Height() / 2);
        if (UITweener* tween = m_Tween.Get()) {
            tween->SetEnabled(true);
            tween->PlayForward();
        }
    }
    Log::Info("show");
}

void AdButton::OnClick() {
    // Clearing first means a quick second click cannot open another wall before the delayed Arm
    // below.
    if (auto* l = UIEventListener::Get(m_Button.Get())) l->onClick.Clear();
    App& app = App::Instance();
    app.Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    if (AppFacts::InternetReachability() != Reachability::NotReachable) {
        if (auto view = Resources::LoadPrefab(names::view::AdView)) {
            // The wall restarts this button's feed when it closes.
            GameObject* wall = UiRootLookup::InstantiateView(*view, "AdButton");
            // The wall needs this reference to reach the button again when it closes.
            if (AdView* v = wall ? wall->GetComponent<AdView>() : nullptr) v->m_AdButton = Ref<AdButton>(this);
        }
        // Runs back from the tween's current factor, even when the wall's prefab did not load.
        if (UITweener* tween = m_Tween.Get()) tween->PlayReverse();
    }
    Ref<AdButton> self(this);
    // Reached offline too, so a click without a connection still leaves the button usable
    // afterwards.
    app.Tool().DelayCall([self] { self->Arm(); }, 0.3f);
}

}  // namespace pc
