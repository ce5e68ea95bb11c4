/*
 * Opens a URL at once or, where the edition gates links, hands the opening to the parent lock as
 * its action.
 */
#include "parent_area/OutsideLink.h"

#include "core/App.h"
#include "core/Edition.h"
#include "core/MgrPrefab.h"
#include "platform/services/UrlOpener.h"

namespace pc {

void OutsideLink::Open(const std::string& url) {
    App& app = App::Instance();
    if (Edition::GatesOutsideLinks(app.GetExportType())) {
        // The URL is captured by copy, because the lock may run the action after the caller's
        // string is gone.
        app.Prefab().ShowParentLock([url] { UrlOpener::Open(url); });
        return;
    }
    UrlOpener::Open(url);
}

}  // namespace pc
