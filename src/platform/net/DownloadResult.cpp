/*
 * Turns the body of a result without an error into a picture, keeping any earlier error as it
 * stands.
 */
#include "platform/net/DownloadResult.h"

#include <cstdint>
#include <span>

namespace pc {

void DownloadResult::DecodeImage(std::size_t maxPixels) {
    if (!error.empty()) return;
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    image = Image::Decode(bytes, maxPixels, error);
}

}  // namespace pc
