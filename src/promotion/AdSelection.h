#pragma once
#include <string>
#include <vector>

#include "core/ExportType.h"
#include "promotion/AdMessage.h"
#include "promotion/AiAdMessage.h"

namespace pc {

/// What the wall shows and the button promotes, kept for the whole run (a failed feed keeps it).
struct AdWallLists {
    int _MaxNum = 0;
    int _PosterMaxNum = 0;
    std::vector<int> RandomList;
    std::vector<int> RandomPosterList;
};

// The selection rules that turn a feed into the apps to show. Random choices use the engine's
// random source, so a seeded run picks the same apps.
struct AdSelection {
    /// n times: take the element at a uniformly random index and put it in front.
    static void ShuffleFront(std::vector<int>& list, int n);

    /// Random mode of the wall feed: fills the lists (only when PosterNum is greater than 3) and
    /// returns the button's app, 0 when none was chosen.
    static int SelectRandom(const AdMessage& message, ExportType edition, int ownId, AdWallLists& lists);
    /// Fixed mode: the first poster id, or the second when the first is the own id; 0 when none.
    static int SelectFixed(const AdMessage& message, int ownId);
    /// Either of the two by the feed's Type.
    static int SelectWall(const AdMessage& message, ExportType edition, int ownId, AdWallLists& lists);

    /// The family's icon limit and fixed icon list of a wall feed.
    static int IconLimit(const AdMessage& message, ExportType edition);
    static const std::vector<int>& FixedIcons(const AdMessage& message, ExportType edition);
    /// The record's store page address for the edition's family.
    static const std::string& StoreAddress(const AdItemMessage& item, ExportType edition);
    static const std::string& StoreAddress(const AdUnitMessage& unit, ExportType edition);

    /// The top panel's app ids (before the MaxNum rule), the own id never among them.
    static std::vector<int> PanelIds(const AiAdMessage& message, ExportType edition, int ownId);
    /// The panel's units: for each of the first MaxNum ids every catalogue unit with that id;
    /// empty when fewer than MaxNum ids were selected. The panel shows only exactly three.
    static std::vector<AdUnitMessage> PanelUnits(const AiAdMessage& message, const std::vector<int>& ids);
};

}  // namespace pc
