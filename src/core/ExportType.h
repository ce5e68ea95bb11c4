/*
 * Defines the store edition, the store family and the asset source as enums, each with a table
 * that pairs its values with text. Edition.cpp maps editions onto families and finds an edition by
 * its text.
 */
#pragma once
#include <cstdint>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The store edition of a build (the App's `_ExportType`).
enum class ExportType : std::int32_t {
    GoogleFree = 0,
    GooglePaid = 1,
    AmazonFree = 2,
    AmazonPaid = 3,
    HuaWeiFree = 4,
    HuaWeiPaid = 5,
    ApplePay = 6,
};

// LaunchOptions::Parse checks --edition against these texts through Edition::FromName. Its error
// message lists them again by hand, so a change here has to be made there too.
template <>
struct EnumNames<ExportType> {
    static constexpr std::pair<ExportType, const char*> items[] = {
        {ExportType::GoogleFree, "GoogleFree"}, {ExportType::GooglePaid, "GooglePaid"},
        {ExportType::AmazonFree, "AmazonFree"}, {ExportType::AmazonPaid, "AmazonPaid"},
        {ExportType::HuaWeiFree, "HuaWeiFree"}, {ExportType::HuaWeiPaid, "HuaWeiPaid"},
        {ExportType::ApplePay, "ApplePay"}};
};

// Free and paid editions of one store share a family: GoogleFree and GooglePaid both give Google.
enum class StoreFamily { Google, Amazon, HuaWei, Apple };

template <>
struct EnumNames<StoreFamily> {
    static constexpr std::pair<StoreFamily, const char*> items[] = {{StoreFamily::Google, "Google"},
                                                                    {StoreFamily::Amazon, "Amazon"},
                                                                    {StoreFamily::HuaWei, "HuaWei"},
                                                                    {StoreFamily::Apple, "Apple"}};
};

/// Where assets come from (the App's `_AssetType`); nothing consults it, bundles are always used.
enum class AssetType : std::int32_t { Bundle = 0, Resources = 1 };

template <>
struct EnumNames<AssetType> {
    static constexpr std::pair<AssetType, const char*> items[] = {{AssetType::Bundle, "Bundle"},
                                                                  {AssetType::Resources, "Resources"}};
};

}  // namespace pc
