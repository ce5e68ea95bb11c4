#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/PictureTiles.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace pc {

class Image;

/// A picture with its copy on the current SDL renderer. The copy is made on first draw and made
/// again after the renderer was replaced or lost its textures, so a texture never outlives the
/// device it was uploaded to. A picture from a file keeps no pixels in memory: its header is read
/// when it is made, its pixels when it is first drawn, and once uploaded the renderer's copy is the
/// only one (the file is read again for a new device). A picture made at run time keeps its
/// pixels, as there is nothing to read them from again.
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Loads a PNG (or any format SDL_image reads); null with the reason in error.
    static std::shared_ptr<Texture> FromFile(const std::string& path, std::string& error);
    /// RGBA8 pixels, rows top to bottom, pitch 4 * width.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba, std::string name = {});
    static std::shared_ptr<Texture> FromImage(const Image& image, std::string name = {});
    /// Takes ownership of the surface (converted to RGBA when needed). Null surface gives null.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
    /// A shared 1x1 white picture (tinted to draw plain colour).
    static const std::shared_ptr<Texture>& White();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::string& Name() const { return m_Name; }
    /// Every pixel's alpha is full: drawn untinted, the picture needs no blending (known once the
    /// pixels were read: false before a file picture is first drawn).
    bool IsOpaque() const { return m_Tiles.AllOpaque(); }
    /// The picture's clear, opaque and mixed tiles (none before a file picture is first drawn).
    const PictureTiles& Tiles() const { return m_Tiles; }
    /// Tells pictures apart for the whole run (an address can be reused after a picture is freed).
    std::uint64_t Serial() const { return m_Serial; }
    /// The pixels are in memory now (made at run time; a file picture's only while it uploads).
    bool HoldsPixels() const { return m_Surface != nullptr; }
    /// A new RGBA32 surface with the picture's pixels (from memory, or the file read again), which
    /// the caller frees; null when the file can no longer be read (logged).
    SDL_Surface* CopyPixels() const;

    /// The renderer's copy, uploading it when missing or stale. Null when the upload fails.
    SDL_Texture* Upload(SDL_Renderer* renderer);

    /// Called by the renderer: every copy made on the previous device is gone (epoch) or lost
    /// its contents (generation).
    static void DeviceReplaced();
    static void ContentsLost();

private:
    Texture(SDL_Surface* surface, std::string name);
    /// A picture file whose pixels are read when it is first drawn.
    Texture(int width, int height, std::string path);
    /// The file's pixels as an RGBA32 surface; null with the reason in error.
    static SDL_Surface* ReadFile(const std::string& path, std::string& error);
    SDL_Surface* m_Surface = nullptr;
    bool m_FromFile = false;
    bool m_ReadFailed = false;
    PictureTiles m_Tiles;
    std::uint64_t m_Serial = 0;
    SDL_Texture* m_Gpu = nullptr;
    unsigned m_Epoch = 0;
    unsigned m_Generation = 0;
    int m_Width = 0;
    int m_Height = 0;
    std::string m_Name;
};

}  // namespace pc
