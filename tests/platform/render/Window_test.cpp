/*
 * Runs the renderer with a window on SDL's dummy driver and sends it hand-made SDL events. The
 * scene is built first, the window is opened next, and after that frames alternate with events for
 * lost render targets, focus, background and fullscreen. The sprite count of the last frame serves
 * as evidence of whether drawing took place.
 */
#include <SDL.h>

#include <filesystem>

#include "platform/render/RenderTestKit.h"
#include "platform/render/SpriteRenderer.h"

namespace pc::test {
namespace {

/// The window path, on SDL's dummy video driver (what the tests run with).
class WindowTest : public RenderFixture {
protected:
    void TearDown() override {
        // The renderer goes first, while what the base fixture set up is still there.
        Renderer::Get().Shutdown();
        RenderFixture::TearDown();
    }
};

TEST_F(WindowTest, OpensDrawsAndWritesAScreenshotWithTheNextFrame) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // With another driver the test would open a window on the desktop, or fail where there is
    // none, so it is skipped.
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    MakeArt("test/red", 20, 20, kRed);
    MakeCamera("MainCamera", {0, 0, -10}, 1);
    GameObject::Create("Red")->AddComponent<SpriteRenderer>()->SetSprite("test/red");

    ASSERT_TRUE(Renderer::Get().InitWindow("Prince Castle test", 320, 240));
    EXPECT_FALSE(Renderer::Get().IsHeadless());
    EXPECT_EQ(Renderer::Get().OutputWidth(), 320);
    EXPECT_EQ(Renderer::Get().OutputHeight(), 240);
    EXPECT_FALSE(Renderer::Get().ShouldPause());
    Frames(1);
    EXPECT_EQ(Renderer::Get().LastFrameStats().sprites, 1);

    std::string path = (m_Root / "window.png").string();
    ASSERT_TRUE(Renderer::Get().Screenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path)) << "written with the next frame";
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(path));

    SDL_Event e{};
    e.type = SDL_RENDER_TARGETS_RESET;
    Input::Get().HandleEvent(e);  // pictures upload again
    Frames(1);
    EXPECT_EQ(Renderer::Get().LastFrameStats().sprites, 1);

    // SDL_Event is a union, so clearing it keeps the last event's bytes from being read as fields
    // of the next type.
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::Get().HandleEvent(e);
    EXPECT_TRUE(Renderer::Get().ShouldPause());
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Input::Get().HandleEvent(e);
    EXPECT_FALSE(Renderer::Get().ShouldPause());

    e = {};
    e.type = SDL_APP_DIDENTERBACKGROUND;
    Input::Get().HandleEvent(e);
    EXPECT_TRUE(Renderer::Get().ShouldPause());
    Frames(1);
    EXPECT_EQ(Renderer::Get().LastFrameStats().sprites, 0) << "nothing is drawn in the background";
    e.type = SDL_APP_DIDENTERFOREGROUND;
    Input::Get().HandleEvent(e);
    Frames(1);
    EXPECT_EQ(Renderer::Get().LastFrameStats().sprites, 1);

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    Input::Get().HandleEvent(e);  // the dummy driver may refuse fullscreen; it must not break the frame
    Frames(1);
    EXPECT_TRUE(Renderer::Get().IsReady());
}

}  // namespace
}  // namespace pc::test
