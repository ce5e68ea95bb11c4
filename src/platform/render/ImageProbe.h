#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace pc {

enum class ImageFormat { Png, Jpeg };

// What a picture file claims before it is decoded: its format and size, and whether the file
// reaches its end marker. Walking the chunks (PNG) or markers (JPEG) costs one pass over the
// bytes and catches the cut files that the decoders would otherwise accept.
struct ImageProbe {
    ImageFormat format = ImageFormat::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    /// False, with the reason in error, for anything but a complete PNG or JPEG file.
    static bool Inspect(std::span<const std::uint8_t> bytes, ImageProbe& probe, std::string& error);
};

}  // namespace pc
