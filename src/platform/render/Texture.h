#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace pc {

class Image;

/// A picture in memory (an RGBA surface) with its copy on the current SDL renderer. The copy is
/// made on first draw and made again after the renderer was replaced or lost its textures, so a
/// texture never outlives the device it was uploaded to.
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
    /// The pixels in memory (RGBA32), kept for re-uploads and read-backs.
    SDL_Surface* Surface() const { return m_Surface; }

    /// The renderer's copy, uploading it when missing or stale. Null when the upload fails.
    SDL_Texture* Upload(SDL_Renderer* renderer);

    /// Called by the renderer: every copy made on the previous device is gone (epoch) or lost
    /// its contents (generation).
    static void DeviceReplaced();
    static void ContentsLost();

private:
    Texture(SDL_Surface* surface, std::string name);
    SDL_Surface* m_Surface = nullptr;
    SDL_Texture* m_Gpu = nullptr;
    unsigned m_Epoch = 0;
    unsigned m_Generation = 0;
    int m_Width = 0;
    int m_Height = 0;
    std::string m_Name;
};

}  // namespace pc
