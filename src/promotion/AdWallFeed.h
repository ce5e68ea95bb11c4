#pragma once
#include <string>
#include <string_view>

#include "core/ExportType.h"
#include "promotion/AdMessage.h"
#include "promotion/AdSelection.h"

namespace pc {

class DownloadRequest;

// The wall feed as the run knows it: the base address, the last feed read and the lists chosen
// from it. The button fills it, the wall reads it; it lives for the whole run, and a failed,
// partial or malformed download keeps what an earlier one brought.
class AdWallFeed {
public:
    static AdWallFeed& Get();

    /// Chooses the base by edition ("<mirror>ad2/"), or under the --promo-root override.
    void SelectAdUrlRoot(ExportType edition, std::string_view appleCountry, std::string_view override);
    /// The feed's address with a fresh cache-buster.
    std::string FeedUrl() const;

    /// Takes a finished feed download; returns the app the button promotes (0: none).
    int Apply(const DownloadRequest& request, ExportType edition, int ownId);

    const std::string& AdUrlRoot() const { return m_AdUrlRoot; }
    const AdMessage& Message() const { return m_Message; }
    const AdWallLists& Lists() const { return m_Lists; }
    /// How many feeds were refused (not JSON, or a key of the wrong type); scripts read it.
    int Refused() const { return m_Refused; }

    void ResetForTests();

private:
    std::string m_AdUrlRoot;
    AdMessage m_Message;
    AdWallLists m_Lists;
    int m_Refused = 0;

    AdWallFeed();
};

}  // namespace pc
