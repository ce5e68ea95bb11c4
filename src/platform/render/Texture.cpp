#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "platform/net/LocalFile.h"
#include "platform/render/Image.h"
#include "platform/render/ImageProbe.h"
#include "platform/services/Log.h"

namespace pc {
namespace {
// The device a GPU copy belongs to. A copy from an older epoch was freed with its renderer and
// must never be passed to SDL again; a copy from an older generation only lost its pixels.
unsigned g_Epoch = 1;
unsigned g_Generation = 1;
std::uint64_t g_Serial = 0;

SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return converted;
}

// RGBA32 names its channels in byte order, so alpha is each pixel's fourth byte.
PictureTiles TilesOf(const SDL_Surface* s) {
    return PictureTiles::Classify(static_cast<const std::uint8_t*>(s->pixels), s->pitch, s->w, s->h, 3);
}

// A new RGBA32 surface holding a copy of width x height pixels, `pitch` bytes a row.
SDL_Surface* RgbaSurface(int width, int height, const std::uint8_t* pixels, std::size_t pitch) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(out->pixels) + std::size_t(y) * std::size_t(out->pitch),
                    pixels + std::size_t(y) * pitch, std::size_t(width) * 4);
    return out;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : m_Surface(surface),
      m_Tiles(TilesOf(surface)),
      m_Serial(++g_Serial),
      m_Width(surface->w),
      m_Height(surface->h),
      m_Name(std::move(name)) {}

Texture::Texture(int width, int height, std::string path)
    : m_FromFile(true), m_Serial(++g_Serial), m_Width(width), m_Height(height), m_Name(std::move(path)) {}

Texture::~Texture() {
    if (m_Gpu && m_Epoch == g_Epoch) SDL_DestroyTexture(m_Gpu);
    if (m_Surface) SDL_FreeSurface(m_Surface);
}

SDL_Surface* Texture::ReadFile(const std::string& path, std::string& error) {
    // The same checks as a downloaded picture: a complete PNG or JPEG within the pixel cap, read
    // from its header before anything is decoded.
    std::string bytes;
    std::shared_ptr<const Image> image;
    if (LocalFile::Read(path, LocalFile::MaxBytes, bytes, error))
        image =
            Image::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, Image::MaxPixels, error);
    if (!image) {
        error = "cannot load picture \"" + path + "\": " + error;
        return nullptr;
    }
    SDL_Surface* s = RgbaSurface(image->Width(), image->Height(), image->Pixels().data(), image->Pitch());
    if (!s) error = "cannot load picture \"" + path + "\": " + SDL_GetError();
    return s;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, std::string& error) {
    // Only the header now (a complete file, its size within the cap); the pixels are decoded when
    // the picture is first drawn, so a picture never shown costs no memory.
    std::string bytes;
    ImageProbe probe;
    if (LocalFile::Read(path, LocalFile::MaxBytes, bytes, error) &&
        ImageProbe::Inspect({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, probe, error)) {
        if (std::uint64_t(probe.width) * probe.height <= Image::MaxPixels && probe.width > 0 && probe.height > 0)
            return std::shared_ptr<Texture>(new Texture(int(probe.width), int(probe.height), path));
        error = "picture is " + std::to_string(probe.width) + "x" + std::to_string(probe.height) +
                ", more than the limit of " + std::to_string(Image::MaxPixels) + " pixels";
    }
    error = "cannot load picture \"" + path + "\": " + error;
    return nullptr;
}

SDL_Surface* Texture::CopyPixels() const {
    if (m_Surface)
        return RgbaSurface(m_Surface->w, m_Surface->h, static_cast<const std::uint8_t*>(m_Surface->pixels),
                           std::size_t(m_Surface->pitch));
    std::string error;
    SDL_Surface* s = ReadFile(m_Name, error);
    if (!s) Log::Error(error);
    return s;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba, std::string name) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Surface* s = RgbaSurface(width, height, rgba, std::size_t(width) * 4);
    if (!s) return nullptr;
    return std::shared_ptr<Texture>(new Texture(s, std::move(name)));
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name) {
    return FromPixels(image.Width(), image.Height(), image.Pixels().data(), std::move(name));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    SDL_Surface* rgba = ToRgba(surface);
    if (!rgba) return nullptr;
    return std::shared_ptr<Texture>(new Texture(rgba, std::move(name)));
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture>* white = [] {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        // Leaked on purpose: it may be drawn until the very end of the program.
        return new std::shared_ptr<Texture>(FromPixels(1, 1, px, "white"));
    }();
    return *white;
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (m_Gpu && m_Epoch != g_Epoch) m_Gpu = nullptr;  // freed together with the old renderer
    if (m_Gpu && m_Generation == g_Generation) return m_Gpu;
    if (!m_Surface) {
        // The pixels went with the last upload: read the file again (once: a file gone since is
        // logged once and the picture is not drawn).
        if (m_ReadFailed) return nullptr;
        std::string error;
        m_Surface = ReadFile(m_Name, error);
        if (!m_Surface) {
            m_ReadFailed = true;
            Log::Error(error);
            return nullptr;
        }
        m_Tiles = TilesOf(m_Surface);
    }
    // In the screen's own layout, so that drawing it moves pixels without reordering channels.
    SDL_Surface* screenOrder = SDL_ConvertSurfaceFormat(m_Surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* upload = screenOrder ? screenOrder : m_Surface;
    Uint32 format = 0;
    if (m_Gpu &&
        (SDL_QueryTexture(m_Gpu, &format, nullptr, nullptr, nullptr) != 0 || format != upload->format->format ||
         SDL_UpdateTexture(m_Gpu, nullptr, upload->pixels, upload->pitch) != 0)) {
        SDL_DestroyTexture(m_Gpu);
        m_Gpu = nullptr;
    }
    if (!m_Gpu) {
        m_Gpu = SDL_CreateTextureFromSurface(renderer, upload);
        m_Epoch = g_Epoch;
    }
    if (screenOrder) SDL_FreeSurface(screenOrder);
    if (!m_Gpu) return nullptr;
    SDL_SetTextureBlendMode(m_Gpu, SDL_BLENDMODE_BLEND);
    m_Generation = g_Generation;
    if (m_FromFile) {
        SDL_FreeSurface(m_Surface);
        m_Surface = nullptr;
    }
    return m_Gpu;
}

void Texture::DeviceReplaced() {
    ++g_Epoch;
    ++g_Generation;
}

void Texture::ContentsLost() { ++g_Generation; }

}  // namespace pc
