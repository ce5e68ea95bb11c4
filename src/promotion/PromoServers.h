#pragma once
#include <string>
#include <string_view>

#include "core/ExportType.h"

// The five mirror roots and the default wall base are settings of the build: pass
// -DPC_PROMO_MIRROR_GOOGLE="https://..." (and so on) to the compiler to change them.
#ifndef PC_PROMO_MIRROR_GOOGLE
#define PC_PROMO_MIRROR_GOOGLE "https://promo.princecastle.example/"
#endif
#ifndef PC_PROMO_MIRROR_AMAZON
#define PC_PROMO_MIRROR_AMAZON "http://promo-a.princecastle.example/"
#endif
#ifndef PC_PROMO_MIRROR_HUAWEI
#define PC_PROMO_MIRROR_HUAWEI "http://promo-cn1.princecastle.example/"
#endif
#ifndef PC_PROMO_MIRROR_APPLE_CN
#define PC_PROMO_MIRROR_APPLE_CN "http://promo-cn2.princecastle.example/"
#endif
#ifndef PC_PROMO_MIRROR_APPLE
#define PC_PROMO_MIRROR_APPLE "http://promo-i.princecastle.example/"
#endif
#ifndef PC_PROMO_DEFAULT_BASE
#define PC_PROMO_DEFAULT_BASE "http://promo.princecastle.example/AD/"
#endif

namespace pc {

// Which promotion server a build talks to: one mirror per store family (the Apple edition picks
// by store country), the wall feed under "ad2/", the top panel under "adtop/". A root given on
// the command line (--promo-root) replaces the mirror of every edition, so a developer or a test
// can point the game at the local promotion server.
struct PromoServers {
    /// The wall's base before a mirror is chosen.
    static std::string DefaultWallBase() { return PC_PROMO_DEFAULT_BASE; }
    /// The mirror root of an edition; appleCountry is the store country code ("CN" picks the
    /// mainland-China mirror of the Apple edition).
    static std::string MirrorRoot(ExportType edition, std::string_view appleCountry);
    /// The root in force: override when it is not empty (an override that is not http(s) is refused
    /// with an error and the mirror used), else the edition's mirror. Ends in '/'.
    static std::string Root(ExportType edition, std::string_view appleCountry, std::string_view override);
    static std::string WallBase(const std::string& root) { return root + "ad2/"; }
    static std::string PanelBase(const std::string& root) { return root + "adtop/"; }

    /// Why a --promo-root value is refused (only http(s) roots); empty when it is fine.
    static std::string RootRefusal(std::string_view root);
};

}  // namespace pc
