#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/net/NetTestKit.h"

namespace pc {
namespace {

constexpr std::size_t kNoLimit = std::size_t(1) << 40;

std::shared_ptr<const Image> DecodeString(const std::string& bytes, std::string& error,
                                          std::size_t maxPixels = kNoLimit) {
    return Image::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, maxPixels, error);
}

struct CorpusEntry {
    std::string file;
    bool loads = false;
    int width = 0;
    int height = 0;
};

// The recorded SDL_image results beside the corpora: "<file>\tOK WxH bpp=N" or "<file>\tFAIL ...",
// the result column being the last one.
std::vector<CorpusEntry> ReadResults(const std::string& tsv) {
    std::vector<CorpusEntry> entries;
    std::ifstream in(tsv);
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
        std::string file = line.substr(0, line.find('\t'));
        std::string result = line.substr(line.rfind('\t') + 1);
        CorpusEntry e{file};
        e.loads = std::sscanf(result.c_str(), "OK %dx%d", &e.width, &e.height) == 2;
        entries.push_back(e);
    }
    return entries;
}

// Every file that SDL_image loads decodes at its size; every file it refuses is refused. The
// completeness walk must not turn a good picture away.
TEST(ImageTest, CorporaDecodeAsRecorded) {
    PC_SKIP_WITHOUT_SHARED_TESTDATA();
    struct Corpus {
        std::string tsv, folder;
    };
    for (const Corpus& c :
         {Corpus{"png/pngsuite-sdl2image-results.tsv", "png/"}, Corpus{"jpeg/expected_sdl2image.tsv", "jpeg/"}}) {
        auto entries = ReadResults(test::SharedTestData(c.tsv));
        ASSERT_GT(entries.size(), 10u) << c.tsv;
        for (const CorpusEntry& e : entries) {
            if (e.file.find("corrupt/") != std::string::npos) continue;  // fuzzer finds: see below
            std::string error;
            auto image = DecodeString(test::ReadFile(test::SharedTestData(c.folder + e.file)), error);
            ASSERT_EQ(image != nullptr, e.loads) << e.file << ": " << error;
            if (!image) {
                EXPECT_FALSE(error.empty()) << e.file;
                continue;
            }
            EXPECT_EQ(image->Width(), e.width) << e.file;
            EXPECT_EQ(image->Height(), e.height) << e.file;
            EXPECT_EQ(image->Pixels().size(), std::size_t(e.width) * e.height * 4) << e.file;
        }
    }
}

// Damaged JPEGs (fuzzer finds) give a result or an error, never a crash or an empty picture.
TEST(ImageTest, DamagedJpegsNeverCrash) {
    PC_SKIP_WITHOUT_SHARED_TESTDATA();
    int seen = 0;
    for (auto& entry : std::filesystem::directory_iterator(test::SharedTestData("jpeg/corrupt"))) {
        std::string error;
        auto image = DecodeString(test::ReadFile(entry.path().string()), error);
        ++seen;
        if (image) {
            EXPECT_GT(image->Width(), 0) << entry.path();
            EXPECT_GT(image->Height(), 0) << entry.path();
        } else {
            EXPECT_FALSE(error.empty()) << entry.path();
        }
    }
    EXPECT_GT(seen, 0);
}

// A cut file must never become a picture, although libjpeg fills a cut JPEG with grey and calls
// it a success.
TEST(ImageTest, CutFilesAreRefusedAtEveryLength) {
    PC_SKIP_WITHOUT_SHARED_TESTDATA();
    for (std::string name : {"jpeg/valid/testorig.jpg", "jpeg/valid/testimgari.jpg", "png/pngsuite/basn6a08.png",
                             "png/pngsuite/basi2c16.png"}) {
        std::string whole = test::ReadFile(test::SharedTestData(name));
        ASSERT_GT(whole.size(), 100u) << name;
        std::string error;
        ASSERT_NE(DecodeString(whole, error), nullptr) << name << ": " << error;
        for (std::size_t cut : {std::size_t(0), std::size_t(3), std::size_t(40), whole.size() / 5, whole.size() / 2,
                                whole.size() - 13, whole.size() - 2, whole.size() - 1}) {
            error.clear();
            EXPECT_EQ(DecodeString(whole.substr(0, cut), error), nullptr) << name << " cut at " << cut;
            EXPECT_FALSE(error.empty()) << name << " cut at " << cut;
        }
    }
}

TEST(ImageTest, RefusesOtherFormatsAndOversizePictures) {
    PC_SKIP_WITHOUT_SHARED_TESTDATA();
    std::string error;
    EXPECT_EQ(DecodeString("GIF89a\x01\x00\x01\x00", error), nullptr);
    EXPECT_EQ(error, "not a PNG or JPEG picture");
    EXPECT_EQ(DecodeString("{\"json\": true}", error), nullptr);
    EXPECT_EQ(error, "not a PNG or JPEG picture");

    std::string png = test::ReadFile(test::SharedTestData("png/pngsuite/basn6a08.png"));  // 32 x 32
    EXPECT_NE(DecodeString(png, error, 32 * 32), nullptr) << error;
    EXPECT_EQ(DecodeString(png, error, 32 * 32 - 1), nullptr);
    EXPECT_NE(error.find("32x32"), std::string::npos) << error;
}

// Pixels come out as R, G, B, A bytes, rows packed, whatever layout the decoder used (here a
// 3-pixel-wide RGB picture, whose decoded rows are padded).
TEST(ImageTest, PixelsAreRgbaRowsWithoutPadding) {
    const std::uint8_t colours[2][3][3] = {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
                                           {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 3;
            p[0] = colours[y][x][0];
            p[1] = colours[y][x][1];
            p[2] = colours[y][x][2];
        }
    test::ScratchDir dir;
    ASSERT_EQ(IMG_SavePNG(surface, (dir / "rgb.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);

    std::string error;
    auto image = DecodeString(test::ReadFile(dir / "rgb.png"), error);
    ASSERT_NE(image, nullptr) << error;
    ASSERT_EQ(image->Width(), 3);
    ASSERT_EQ(image->Height(), 2);
    ASSERT_EQ(image->Pitch(), 12);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t* p = &image->Pixels()[std::size_t(y * 12 + x * 4)];
            EXPECT_EQ(p[0], colours[y][x][0]) << x << "," << y;
            EXPECT_EQ(p[1], colours[y][x][1]) << x << "," << y;
            EXPECT_EQ(p[2], colours[y][x][2]) << x << "," << y;
            EXPECT_EQ(p[3], 255) << x << "," << y;
        }
}

}  // namespace
}  // namespace pc
