#pragma once
#include <optional>
#include <string_view>

#include "core/ExportType.h"

namespace pc {

/// What each edition changes, in one place.
struct Edition {
    static StoreFamily FamilyOf(ExportType e);
    /// Only the Google editions ask the store for an in-app review.
    static bool RequestsInAppReview(ExportType e);
    /// Only the Apple edition puts the parental gate in front of outside links.
    static bool GatesOutsideLinks(ExportType e);
    /// Only HuaWeiFree calls the activity's "HWCheckUpdate" at start-up.
    static bool ChecksHuaWeiUpdate(ExportType e);
    /// Names as on the command line ("GoogleFree" ... "ApplePay").
    static std::optional<ExportType> FromName(std::string_view name);
};

}  // namespace pc
