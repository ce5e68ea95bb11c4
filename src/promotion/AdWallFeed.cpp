/*
 * Holds the promotion wall's state for the whole run and turns finished feed downloads into the
 * lists the wall shows. A base address comes first, the feed address is built on it, and the
 * finished request is then handed to Apply. A failed request and a refused feed are logged, and
 * selection still runs on the message held at that point.
 */
#include "promotion/AdWallFeed.h"

#include "platform/net/DownloadRequest.h"
#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "promotion/AdFeedReader.h"
#include "promotion/PromoDownload.h"
#include "promotion/PromoServers.h"
#include "promotion/PromoUrls.h"

namespace pc {

AdWallFeed::AdWallFeed() : m_AdUrlRoot(PromoServers::DefaultWallBase()) {}

AdWallFeed& AdWallFeed::Get() {
    static AdWallFeed s;
    return s;
}

void AdWallFeed::SelectAdUrlRoot(ExportType edition, std::string_view appleCountry, std::string_view override) {
    m_AdUrlRoot = PromoServers::WallBase(PromoServers::Root(edition, appleCountry, override));
}

std::string AdWallFeed::FeedUrl() const { return PromoUrls::Feed(m_AdUrlRoot, "AdConfig.json"); }

int AdWallFeed::Apply(const DownloadRequest& request, ExportType edition, int ownId) {
    Log::Info(PrintableForLog(request.Url()));
    if (!request.Ok()) {
        Log::Warning("promotion feed " + PromoDownload::Describe(request));
    } else {
        std::string error;
        if (!AdFeedReader::Read(request.Text(), m_Message, error)) {
            // Counts only bodies that arrived but could not be read; a failed download leaves it
            // alone.
            ++m_Refused;
            Log::Error("promotion feed " + PrintableForLog(request.Url()) + ": " + PrintableForLog(error));
        }
    }
    return AdSelection::SelectWall(m_Message, edition, ownId, m_Lists);
}

void AdWallFeed::ResetForTests() { *this = AdWallFeed(); }

}  // namespace pc
