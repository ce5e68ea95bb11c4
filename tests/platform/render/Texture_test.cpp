#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pc {
namespace {

// A content picture gets the downloads' checks: a PNG whose header claims 20000 x 20000 pixels
// is refused from the header, naming the file, before 1.6 GB are allocated for it. Before, content
// pictures had no limit (a 389 kB PNG of that size took 3.5 GB).
TEST(TextureTest, AContentPictureOverThePixelCapIsRefusedFromItsHeader) {
    const std::filesystem::path dir = std::filesystem::path(PC_BINARY_DIR) / "test-texture";
    std::filesystem::create_directories(dir);
    const std::string small = (dir / "small.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, small.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);

    std::string error;
    auto ok = Texture::FromFile(small, error);
    ASSERT_NE(ok, nullptr) << error;
    EXPECT_EQ(ok->Width(), 1);

    std::stringstream bytes;
    bytes << std::ifstream(small, std::ios::binary).rdbuf();
    std::string png = bytes.str();
    for (int at : {16, 20}) {  // IHDR width and height, big-endian
        png[std::size_t(at) + 0] = 0;
        png[std::size_t(at) + 1] = 0;
        png[std::size_t(at) + 2] = char(20000 >> 8);
        png[std::size_t(at) + 3] = char(20000 & 0xff);
    }
    const std::string huge = (dir / "huge.png").string();
    std::ofstream(huge, std::ios::binary) << png;
    error.clear();
    EXPECT_EQ(Texture::FromFile(huge, error), nullptr);
    EXPECT_NE(error.find("huge.png"), std::string::npos) << error;
    EXPECT_NE(error.find("20000x20000, more than the limit of 16777216 pixels"), std::string::npos) << error;
}

}  // namespace
}  // namespace pc
