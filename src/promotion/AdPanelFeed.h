#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/ExportType.h"
#include "promotion/AiAdMessage.h"

namespace pc {

class DownloadRequest;

/// The top panel's feed: its base address and what one download yields.
struct AdPanelFeed {
    /// "<mirror>adtop/" by edition, or under the --promo-root override (refused unless http(s)).
    static std::string SwithAdress(ExportType edition, std::string_view appleCountry, std::string_view override);
    static std::string FeedUrl(const std::string& adUrl);

    struct Result {
        /// False when nothing could be read (the panel stays hidden).
        bool parsed = false;
        AiAdMessage message;
        std::vector<AdUnitMessage> units;
    };
    /// Reads a finished download and selects the units; the panel shows only with exactly three.
    static Result Apply(const DownloadRequest& request, ExportType edition, int ownId);
};

}  // namespace pc
