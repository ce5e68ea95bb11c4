/*
 * Chooses which apps the wall, its button and the top panel show. SelectWall branches on the
 * feed's Type: random mode filters the catalogue, trims and shuffles it into the caller's
 * AdWallLists, while fixed mode only picks the button's app and leaves those lists alone. For the
 * panel, PanelIds must run first, since PanelUnits takes its ids and looks them up in the same
 * feed's catalogue. The running app's id is filtered out by value, and store-specific choices go
 * through Edition::FamilyOf.
 */
#include "promotion/AdSelection.h"

#include <algorithm>

#include "core/Edition.h"
#include "platform/services/Log.h"
#include "platform/time/Random.h"

namespace pc {
namespace {

void RemoveAll(std::vector<int>& list, int id) { list.erase(std::remove(list.begin(), list.end(), id), list.end()); }

/// Drops elements at random indices until at most `limit` remain.
void TrimAtRandom(std::vector<int>& list, int limit) {
    while (int(list.size()) > std::max(limit, 0)) list.erase(list.begin() + Random::Range(0, int(list.size())));
}

}  // namespace

void AdSelection::ShuffleFront(std::vector<int>& list, int n) {
    // Without this an empty list would be indexed below.
    if (list.empty()) return;
    for (int k = 0; k < n; ++k) {
        // Each draw is over the whole list, so one element can be drawn twice. With [1, 2, 3],
        // drawing index 2 gives [3, 1, 2] and then index 1 gives [1, 3, 2]. The set of elements
        // never changes, and `n` may exceed the size.
        int i = Random::Range(0, int(list.size()));
        int v = list[std::size_t(i)];
        list.erase(list.begin() + i);
        list.insert(list.begin(), v);
    }
}

int AdSelection::IconLimit(const AdMessage& m, ExportType edition) {
    switch (Edition::FamilyOf(edition)) {
        case StoreFamily::Google: return m.GoogleMaxNum;
        case StoreFamily::Amazon: return m.AmazonMaxNum;
        case StoreFamily::HuaWei: return m.HuaWeiMaxNum;
        // Apple leaves the switch and shares the return below it, so the Apple value also serves
        // as the fallback.
        case StoreFamily::Apple: break;
    }
    return m.AppMaxNum;
}

// The reference points into `m`, so it is valid only as long as the feed record is neither
// destroyed nor changed.
const std::vector<int>& AdSelection::FixedIcons(const AdMessage& m, ExportType edition) {
    switch (Edition::FamilyOf(edition)) {
        case StoreFamily::Google: return m.GoogleList;
        case StoreFamily::Amazon: return m.AmazonList;
        case StoreFamily::HuaWei: return m.HuaWeiList;
        case StoreFamily::Apple: break;
    }
    return m.AppleList;
}

namespace {
// One template serves both record types because their address fields have the same names. It
// returns a reference into the record.
template <class Record>
const std::string& AddressOf(const Record& r, ExportType edition) {
    switch (Edition::FamilyOf(edition)) {
        case StoreFamily::Google: return r.GoogleAdd;
        case StoreFamily::Amazon: return r.AmazonAdd;
        case StoreFamily::HuaWei: return r.HuaWeiAdd;
        case StoreFamily::Apple: break;
    }
    return r.AppleAdd;
}
}  // namespace

const std::string& AdSelection::StoreAddress(const AdItemMessage& item, ExportType edition) {
    return AddressOf(item, edition);
}
const std::string& AdSelection::StoreAddress(const AdUnitMessage& unit, ExportType edition) {
    return AddressOf(unit, edition);
}

int AdSelection::SelectRandom(const AdMessage& m, ExportType edition, int ownId, AdWallLists& lists) {
    std::vector<int> posters;
    for (const auto& item : m.ADItemMessages)
        if (item.RandomAdPoster) posters.push_back(item.AppID);
    RemoveAll(posters, ownId);
    // Stored before the test below, so this number follows the latest feed even when the lists do
    // not.
    lists._PosterMaxNum = m.PosterNum;
    // Three posters or fewer make no carousel worth showing; the earlier lists stay.
    if (lists._PosterMaxNum <= 3) return 0;
    TrimAtRandom(posters, lists._PosterMaxNum);
    // Runs on the trimmed list: with 8 candidates and a PosterNum of 5, three are dropped at
    // random and five draws reorder the rest.
    ShuffleFront(posters, lists._PosterMaxNum);
    lists.RandomPosterList = posters;
    // The button promotes the front poster, which is also the first one the wall places.
    int buttonApp = posters.empty() ? 0 : posters.front();

    lists._MaxNum = IconLimit(m, edition);
    std::vector<int> icons;
    for (const auto& item : m.ADItemMessages)
        if (item.RandomAd && !StoreAddress(item, edition).empty()) icons.push_back(item.AppID);
    // Removed before trimming, so the own app does not use up one of the limited places.
    RemoveAll(icons, ownId);
    Log::Info("RandomList " + std::to_string(icons.size()));
    // A limit of 0 or less empties the list, and ShuffleFront then returns at once.
    TrimAtRandom(icons, lists._MaxNum);
    ShuffleFront(icons, lists._MaxNum);
    lists.RandomList = icons;
    return buttonApp;
}

int AdSelection::SelectFixed(const AdMessage& m, int ownId) {
    if (m.PosterList.empty()) return 0;
    if (m.PosterList.front() != ownId) return m.PosterList.front();
    return m.PosterList.size() > 1 ? m.PosterList[1] : 0;
}

int AdSelection::SelectWall(const AdMessage& m, ExportType edition, int ownId, AdWallLists& lists) {
    return m.Type != 0 ? SelectRandom(m, edition, ownId, lists) : SelectFixed(m, ownId);
}

std::vector<int> AdSelection::PanelIds(const AiAdMessage& m, ExportType edition, int ownId) {
    std::vector<int> ids;
    bool smart = false;
    if (m._GeneralMode) {
        // In the panel feed 0 means smart, here and for Type below; in the wall feed a Type of 0
        // means the fixed lists.
        smart = m._GeneralAdType == 0;
        ids = smart ? m._GeneralSmartAdList : m._GeneralFixedAdList;
    } else {
        auto own = std::find_if(m.ADUnitMessages.begin(), m.ADUnitMessages.end(),
                                [&](const AdUnitMessage& u) { return u.AppID == ownId; });
        // Per-app mode reads the lists from the running app's own catalogue unit, so without that
        // unit there is nothing to choose from.
        if (own == m.ADUnitMessages.end()) return {};
        smart = m.Type == 0;
        switch (Edition::FamilyOf(edition)) {
            case StoreFamily::Google: ids = smart ? own->GoogleSmartAdList : own->GoogleFixedAdList; break;
            case StoreFamily::Amazon: ids = smart ? own->AmazonSmartAdList : own->AmazonFixedAdList; break;
            case StoreFamily::HuaWei: ids = smart ? own->HuaWeiSmartAdList : own->HuaWeiFixedAdList; break;
            case StoreFamily::Apple: ids = smart ? own->AppleSmartAdList : own->AppleFixedAdList; break;
        }
    }
    // The own app is never promoted, whatever list it came in.
    RemoveAll(ids, ownId);
    // PanelUnits uses only the first MaxNum ids, so for smart lists this order decides which apps
    // appear. Fixed lists keep the feed's order.
    if (smart) ShuffleFront(ids, int(ids.size()));
    return ids;
}

std::vector<AdUnitMessage> AdSelection::PanelUnits(const AiAdMessage& m, const std::vector<int>& ids) {
    std::vector<AdUnitMessage> units;
    // Also keeps the index below within `ids`. With MaxNum 3 and ids [4, 5, 6, 7], the units of 4,
    // 5 and 6 are returned; an id that is not in the catalogue adds none, so the result can be
    // shorter than MaxNum.
    if (m.MaxNum < 0 || int(ids.size()) < m.MaxNum) return units;
    for (int k = 0; k < m.MaxNum; ++k)
        for (const auto& u : m.ADUnitMessages)
            if (u.AppID == ids[std::size_t(k)]) units.push_back(u);
    return units;
}

}  // namespace pc
