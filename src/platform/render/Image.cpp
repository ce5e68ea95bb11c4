/*
 * Decodes PNG or JPEG bytes into tightly packed RGBA8 pixels. Decode probes the file first, so the
 * size limit applies before SDL_image allocates a picture, then decodes, converts to one pixel
 * layout and copies the rows out. Each failure sets error and returns null.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <mutex>

#include "platform/render/ImageProbe.h"

namespace pc {
namespace {

// Frees a surface on every way out of Decode, early returns included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

// Does not check the buffer: callers must pass width * height * 4 bytes, the layout Pitch()
// reports.
Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : m_Width(width), m_Height(height), m_Pixels(std::move(pixels)) {}

void Image::InitDecoders() {
    // SDL_image initialises its loaders lazily and without a lock.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

std::shared_ptr<const Image> Image::Decode(std::span<const std::uint8_t> bytes, std::size_t maxPixels,
                                           std::string& error) {
    ImageProbe probe;
    if (!ImageProbe::Inspect(bytes, probe, error)) return nullptr;
    // Multiplied in 64 bits, since a 32-bit product of 65536 x 65536 would wrap to 0 and pass the
    // limit.
    if (std::uint64_t(probe.width) * probe.height > maxPixels) {
        error = "picture is " + std::to_string(probe.width) + "x" + std::to_string(probe.height) +
                ", more than the limit of " + std::to_string(maxPixels) + " pixels";
        return nullptr;
    }
    // SDL takes the length as an int, so the cast below needs this bound.
    if (bytes.size() > std::size_t(INT_MAX)) {
        error = "picture file is too large";
        return nullptr;
    }
    InitDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The argument 1 hands rw to SDL_image, which closes it whether or not loading succeeds. The
    // stream reads bytes in place, without a copy.
    SurfacePtr loaded(rw ? IMG_LoadTyped_RW(rw, 1, probe.format == ImageFormat::Png ? "PNG" : "JPG") : nullptr);
    if (!loaded) {
        error = std::string("cannot decode picture: ") + IMG_GetError();
        return nullptr;
    }
    // RGBA32 means R, G, B, A in memory order on any endianness.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        error = std::string("cannot convert picture: ") + SDL_GetError();
        return nullptr;
    }
    const int w = rgba->w;
    const int h = rgba->h;
    const std::size_t row = std::size_t(w) * 4;
    std::vector<std::uint8_t> pixels(row * std::size_t(h));
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because the surface's pitch may include padding: a picture 3 pixels wide
    // needs 12 bytes a row, however long the surface's rows are.
    for (int y = 0; y < h; ++y) std::memcpy(&pixels[std::size_t(y) * row], src + std::size_t(y) * rgba->pitch, row);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return std::make_shared<const Image>(w, h, std::move(pixels));
}

}  // namespace pc
