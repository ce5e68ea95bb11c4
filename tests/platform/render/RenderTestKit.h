#pragma once
// Shared by the render, input and UI tests: a headless renderer, made-up art and pixel reads.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UICamera.h"
#include "support/EngineFixture.h"

namespace pc::test {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// A fresh engine with a headless renderer of the given size and an art folder of its own.
class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UICamera::Get();  // installs input, gestures, dispatcher, renderer and their systems
        TextureCache::Get().Clear();
        m_Root = std::filesystem::path(PC_BINARY_DIR) / "test-render" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "art");
        ContentPaths::SetRoot(m_Root.string());
        ASSERT_TRUE(Renderer::Get().InitHeadless(m_Width, m_Height));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        TextureCache::Get().Clear();
        Renderer::Get().InitHeadless(1024, 768);
    }

    /// Writes <art>/<name>.png of w x h pixels: the left half `left`, the right half `right`.
    void MakeArt(const std::string& name, int w, int h, Rgb left, Rgb right) {
        std::filesystem::path p = m_Root / "art" / (name + ".png");
        std::filesystem::create_directories(p.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgb c = x < w / 2 ? left : right;
                auto* px = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                px[0] = std::uint8_t(c.r);
                px[1] = std::uint8_t(c.g);
                px[2] = std::uint8_t(c.b);
                px[3] = 255;
            }
        ASSERT_EQ(IMG_SavePNG(s, p.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    void MakeArt(const std::string& name, int w, int h, Rgb colour) { MakeArt(name, w, h, colour, colour); }

    /// A camera object; "MainCamera" cameras get the tag.
    Camera* MakeCamera(const std::string& tag, Vector3 position, float size, Color background = {0, 0, 0, 1}) {
        GameObject* go = GameObject::Create(tag == "MainCamera" ? "Main Camera" : tag);
        go->SetTag(tag);
        go->SetPosition(position);
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographicSize(size);
        cam->SetBackgroundColor(background);
        return cam;
    }

    /// Draws one frame and reads the pixel at (x, y).
    Rgb PixelAfterFrame(int x, int y) {
        Frames(1);
        return Pixel(x, y);
    }
    /// The pixel at (x, y) of the last drawn frame.
    Rgb Pixel(int x, int y) {
        std::shared_ptr<const Image> frame = Renderer::Get().Capture();
        EXPECT_NE(frame, nullptr);
        if (!frame || x < 0 || y < 0 || x >= frame->Width() || y >= frame->Height()) return {-1, -1, -1};
        const std::uint8_t* p = &frame->Pixels()[std::size_t(y) * frame->Pitch() + std::size_t(x) * 4];
        return {p[0], p[1], p[2]};
    }

    std::filesystem::path m_Root;
    int m_Width = 200;
    int m_Height = 100;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

}  // namespace pc::test
