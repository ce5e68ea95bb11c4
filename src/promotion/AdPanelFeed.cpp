/*
 * Builds the panel feed's addresses and turns one finished download into the units to show. Apply
 * goes through download check, parsing and selection in that order, and returns early with
 * `parsed` false and no units if either of the first two fails.
 */
#include "promotion/AdPanelFeed.h"

#include "platform/net/DownloadRequest.h"
#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "promotion/AdFeedReader.h"
#include "promotion/AdSelection.h"
#include "promotion/PromoDownload.h"
#include "promotion/PromoServers.h"
#include "promotion/PromoUrls.h"

namespace pc {

std::string AdPanelFeed::SwithAdress(ExportType edition, std::string_view appleCountry, std::string_view override) {
    return PromoServers::PanelBase(PromoServers::Root(edition, appleCountry, override));
}

std::string AdPanelFeed::FeedUrl(const std::string& adUrl) { return PromoUrls::Feed(adUrl, "AdTopConfig.json"); }

AdPanelFeed::Result AdPanelFeed::Apply(const DownloadRequest& request, ExportType edition, int ownId) {
    Result r;
    if (!request.Ok()) {
        Log::Warning("promotion panel feed " + PromoDownload::Describe(request));
        return r;
    }
    std::string error;
    if (!AdFeedReader::Read(request.Text(), r.message, error)) {
        Log::Error("promotion panel feed " + PrintableForLog(request.Url()) + ": " + PrintableForLog(error));
        return r;
    }
    // Set before the selection, so `parsed` only says that the feed was readable: a feed that
    // lists too few apps still returns true here, with `units` empty.
    r.parsed = true;
    Log::Info("AIAD :" + PrintableForLog(request.Url()));
    r.units = AdSelection::PanelUnits(r.message, AdSelection::PanelIds(r.message, edition, ownId));
    Log::Info("AIAD :" + std::to_string(r.units.size()));
    return r;
}

}  // namespace pc
