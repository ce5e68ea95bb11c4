#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pc {

// A decoded picture: RGBA8 pixels, rows top to bottom, no padding (pitch = 4 * width).
// Only PNG and JPEG are accepted, and only when the file is complete: the decoders fill a cut
// JPEG with grey and report success, so the chunk / marker structure is walked first and a file
// without its end (IEND, EOI) is refused. Decoding may run on any thread once InitDecoders() has
// run (the downloader calls it on the main thread).
class Image {
public:
    /// The largest picture the game decodes, from content or from a download (width times
    /// height): 4096 x 4096, 64 MiB once decoded, four times the largest picture we ship.
    static constexpr std::size_t MaxPixels = std::size_t(4096) * 4096;

    Image(int width, int height, std::vector<std::uint8_t> pixels);

    /// Sets up SDL_image's PNG and JPEG loaders once; safe to call again.
    static void InitDecoders();
    /// Null on failure, with the reason in error.
    static std::shared_ptr<const Image> Decode(std::span<const std::uint8_t> bytes, std::size_t maxPixels,
                                               std::string& error);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Pitch() const { return m_Width * 4; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }

private:
    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
};

}  // namespace pc
