/*
 * Answers what differs between store editions as plain functions of the ExportType passed in; no
 * state is kept, so the questions can be asked in any order.
 */
#include "core/Edition.h"

namespace pc {

StoreFamily Edition::FamilyOf(ExportType e) {
    switch (e) {
        case ExportType::GoogleFree:
        case ExportType::GooglePaid: return StoreFamily::Google;
        case ExportType::AmazonFree:
        case ExportType::AmazonPaid: return StoreFamily::Amazon;
        case ExportType::HuaWeiFree:
        case ExportType::HuaWeiPaid: return StoreFamily::HuaWei;
        case ExportType::ApplePay: return StoreFamily::Apple;
    }
    // Reached only by a number outside the enum, such as 7, since each named edition returns
    // above.
    return StoreFamily::Google;
}

bool Edition::RequestsInAppReview(ExportType e) { return FamilyOf(e) == StoreFamily::Google; }

bool Edition::GatesOutsideLinks(ExportType e) { return e == ExportType::ApplePay; }

bool Edition::ChecksHuaWeiUpdate(ExportType e) { return e == ExportType::HuaWeiFree; }

std::optional<ExportType> Edition::FromName(std::string_view name) { return EnumFromString<ExportType>(name); }

}  // namespace pc
