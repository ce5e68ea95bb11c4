/*
 * Builds the promotion wall from the feed already held by AdWallFeed and tears it down on close.
 * Start finds the scroll view and carousel, picks the random or fixed lists by the feed's Type,
 * and starts two routines that create posters and icons one at a time with short waits. Each
 * created slot downloads its own picture in a routine of its own, so a slow picture does not hold
 * up the next slot. Closing restarts the button's feed, destroys the wall and leaves the release
 * of assets to a delayed call.
 */
#include "promotion/AdView.h"

#include <algorithm>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "platform/scene/AssetCaches.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/services/Log.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "promotion/AdButton.h"
#include "promotion/AdItem.h"
#include "promotion/AdPoster.h"
#include "promotion/AdSelection.h"
#include "promotion/AdWallFeed.h"
#include "promotion/PosterMove.h"

namespace pc {

PC_REGISTER(AdView) {
    r.Field("_Root", &AdView::m_Root)
        .Field("_AdItem", &AdView::m_AdItem)
        .Field("_AdPoster", &AdView::m_AdPoster)
        .Field("_Close", &AdView::m_Close)
        .Field("_MoveView", &AdView::m_MoveView)
        .Field("_PosterMove", &AdView::m_PosterMove)
        .Field("_BG", &AdView::m_BG)
        .Field("_Down", &AdView::m_Down)
        .Field("_AdButton", &AdView::m_AdButton)
        .Field("m_Posters", &AdView::m_Posters)
        .Field("m_Icons", &AdView::m_Icons);
}

void AdView::Start() {
    m_ScrollView = Ref<UIScrollView>(Owner().GetComponentInChildren<UIScrollView>());
    // Must be set before the posters load, because LoadPosters hands this reference to each poster
    // and adds the poster to the carousel's list.
    if (GameObject* posters = m_PosterMove.Get()) m_Carousel = Ref<PosterMove>(posters->GetComponent<PosterMove>());
    Detection::AdjustForWideScreen(m_Close.Get(), DetectionKind::AdClose);

    const AdWallFeed& feed = AdWallFeed::Get();
    const AdMessage& message = feed.Message();
    // The random lists were drawn earlier, together with the button's app; the wall only reads
    // them, so it does not draw a different set.
    if (message.Type != 0) {
        ShowPosters(feed.Lists().RandomPosterList);
        StartRoutine(LoadItems(feed.Lists().RandomList));
    } else {
        ShowPosters(message.PosterList);
        StartRoutine(LoadItems(AdSelection::FixedIcons(message, App::Instance().GetExportType())));
    }

    Ref<AdView> self(this);
    if (GameObject* close = m_Close.Get())
        UIEventListener::Get(close)->onPress.Add(
            [self](GameObject*, bool pressed) {
                if (self) self->OnClosePress(pressed);
            },
            this);
    // A first position near the lower end of the view; LoadItems sets it again once the number of
    // rows is known.
    if (GameObject* down = m_Down.Get()) down->SetLocalPosition({0, 1 - ViewHeight(), 0});
}

// Gives 0 when the scroll view or its panel is missing, so callers need no check of their own.
float AdView::ViewHeight() const {
    UIScrollView* scroll = m_ScrollView.Get();
    UIPanel* panel = scroll ? scroll->Panel() : nullptr;
    return panel ? panel->Height() : 0;
}

void AdView::ShowPosters(std::vector<int> list) {
    // The wall works on its own copy: the feed the button keeps stays as it came.
    Log::Info("poster" + std::to_string(list.size()));
    const int own = App::Instance().AppID();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == own) list.erase(std::find(list.begin(), list.end(), own));
    if (int(list.size()) > AdWallFeed::Get().Message().PosterNum) list.pop_back();
    StartRoutine(LoadPosters(std::move(list)));
}

// The list comes by value and the catalogue is copied because this routine is suspended between
// posters: references into the feed would not survive its replacement during a wait.
Routine AdView::LoadPosters(std::vector<int> list) {
    const int own = App::Instance().AppID();
    const std::vector<AdItemMessage> catalogue = AdWallFeed::Get().Message().ADItemMessages;
    std::shared_ptr<Prefab> poster = Resources::LoadPrefab(m_AdPoster);
    GameObject* parent = m_PosterMove.Get();
    if (!poster || !parent) co_return;  // logged by the loader; the wall shows no posters
    int i = -1;
    for (int id : list) {
        if (id == own) continue;
        // Counted before the catalogue lookup, so an id without an entry still takes its position
        // and leaves a gap there.
        ++i;
        for (const AdItemMessage& item : catalogue) {
            if (item.AppID != id) continue;
            GameObject* go = poster->Instantiate(m_PosterMove.Get());
            AdPoster* slot = go ? go->GetComponent<AdPoster>() : nullptr;
            // A prefab without an AdPoster would fail the same way for every id, so the whole load
            // stops.
            if (!slot) co_return;
            slot->m_PosterMove = m_Carousel;
            slot->StartRoutine(slot->LoadPicture(item));
            if (PosterMove* carousel = m_Carousel.Get()) carousel->m_PosterLists.emplace_back(go);
            // Places posters alternately left and right of the first: i = 0, 1, 2, 3, 4 gives
            // offsets 0, -1, 1, -2, 2, each multiplied by kPosterSpacing.
            const int b = (i + 1) / 2;
            const int offset = i % 2 == 1 ? -b : b;
            go->SetLocalPosition({float(offset * kPosterSpacing), kPosterY, 0});
            ++m_Posters;
            co_await WaitForSeconds(0.1);
        }
    }
}

Routine AdView::LoadItems(std::vector<int> list) {
    const int own = App::Instance().AppID();
    const std::vector<AdItemMessage> catalogue = AdWallFeed::Get().Message().ADItemMessages;
    std::shared_ptr<Prefab> icon = Resources::LoadPrefab(m_AdItem);
    if (!icon || !m_MoveView) co_return;
    int k = 0;
    for (int id : list) {
        if (id == own) continue;
        for (const AdItemMessage& item : catalogue) {
            if (item.AppID != id) continue;
            // Fills the grid row by row. `k` grows only when an icon is really placed, so unlike
            // the posters, an unknown id leaves no gap; k equal to kColumns starts the second row.
            const int column = k % kColumns, row = k / kColumns;
            GameObject* go = icon->Instantiate(m_MoveView.Get());
            AdItem* slot = go ? go->GetComponent<AdItem>() : nullptr;
            if (!slot) co_return;
            slot->StartRoutine(slot->LoadPicture(item));
            go->SetLocalPosition({kGridX + kCellWidth * float(column), kGridY - kCellHeight * float(row), 0});
            ++k;
            ++m_Icons;
            co_await WaitForSeconds(0.06);
        }
    }
    if (GameObject* down = m_Down.Get()) {
        // Uses k - 1 so that an exactly full row does not count as the start of another; with no
        // icons one row is still assumed.
        const int lastRow = k > 0 ? (k - 1) / kColumns : 0;
        const float d = kGridY - float(lastRow + 1) * kCellHeight - 10;
        const float view = ViewHeight();
        // `d` is negative, so -d is the depth of the content. With d = -900, a view of 600 is too
        // short and the marker goes to -899, by the content's end; a view of 1000 holds everything
        // and it goes to -999, by the view's end.
        down->SetLocalPosition({0, view < -d ? d + 1 : 1 - view, 0});
    }
}

void AdView::OnClosePress(bool pressed) {
    // Releases are ignored, and so is a second press before the destruction takes effect, which
    // would otherwise repeat the sound and the clean-up.
    if (!pressed || Owner().IsDestroying()) return;
    App::Instance().Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    if (AdButton* button = m_AdButton.Get()) {
        // Cleared before the call, so this wall restarts the feed at most once.
        m_AdButton = Ref<AdButton>();
        button->RestartFeed();
    }
    GameObject::Destroy(&Owner());
    // Once the wall is gone (at the end of the frame) its pictures are released.
    App::Instance().Tool().DelayCall(
        [] {
            // Captures nothing from the wall, which no longer exists when this runs.
            AssetCaches::UnloadUnusedAssets();
            AssetCaches::CollectGarbage();
        },
        0);
}

}  // namespace pc
