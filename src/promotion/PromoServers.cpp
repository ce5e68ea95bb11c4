/*
 * Settles which server root the promotion addresses are built on. A usable override wins; an empty
 * or refused one falls back to the mirror of the edition's store family, so callers get a root in
 * either case.
 */
#include "promotion/PromoServers.h"

#include "core/Edition.h"
#include "platform/net/DownloadUrl.h"
#include "platform/services/Log.h"
#include "platform/services/LogText.h"

namespace pc {

std::string PromoServers::MirrorRoot(ExportType edition, std::string_view appleCountry) {
    switch (Edition::FamilyOf(edition)) {
        case StoreFamily::Google: return PC_PROMO_MIRROR_GOOGLE;
        case StoreFamily::Amazon: return PC_PROMO_MIRROR_AMAZON;
        case StoreFamily::HuaWei: return PC_PROMO_MIRROR_HUAWEI;
        // Only this family depends on the country. The comparison is exact, so "cn" or an empty
        // code gets the general Apple mirror.
        case StoreFamily::Apple: break;
    }
    return appleCountry == "CN" ? PC_PROMO_MIRROR_APPLE_CN : PC_PROMO_MIRROR_APPLE;
}

std::string PromoServers::Root(ExportType edition, std::string_view appleCountry, std::string_view override) {
    if (override.empty()) return MirrorRoot(edition, appleCountry);
    if (std::string refusal = RootRefusal(override); !refusal.empty()) {
        Log::Error("--promo-root " + PrintableForLog(override) + ": " + refusal + "; using the built-in mirror");
        return MirrorRoot(edition, appleCountry);
    }
    std::string root(override);
    // The override is not empty here, so back() is valid. Without the slash, "ad2/" would fuse
    // with the last part of the root.
    if (root.back() != '/') root += '/';
    return root;
}

std::string PromoServers::RootRefusal(std::string_view root) {
    UrlScheme s = DownloadUrl::SchemeOf(root);
    if (s != UrlScheme::Http && s != UrlScheme::Https) return "not an http or https address";
    // Paths are appended to the root, and after a "?" or "#" they would no longer be part of the
    // path.
    if (root.find_first_of("?#") != std::string_view::npos) return "holds a query or fragment";
    return {};
}

}  // namespace pc
