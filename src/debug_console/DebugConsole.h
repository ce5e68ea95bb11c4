#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "debug_console/ConsoleGesture.h"
#include "platform/math/Color.h"
#include "platform/render/Rect.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/Log.h"

namespace pc {

class OverlayContext;
class Texture;

/// The on-screen log window of a development build. It shows the lines ConsoleLog collected,
/// coloured by level, over the top of the screen, above the game and the fade; the game goes on
/// underneath and keeps the input that lands outside it. F1 or the back-quote key, or three
/// fingers held for two seconds, open and close it. One object "Debug Console" holds it, made at
/// start-up when the logger is on and kept across scenes; with the logger off there is none.
class DebugConsole : public Component {
    PC_COMPONENT(DebugConsole, Component)
public:
    /// Makes the console when the logger is on; otherwise stops the collection and keeps nothing.
    static void Install();
    static DebugConsole* Current();

    /// Draws above every other overlay (the white fade included).
    static constexpr int OverlayDepth = 1000;
    /// Frame times kept for the graph (three seconds at 60 frames a second).
    static constexpr int GraphFrames = 180;

    bool IsOpen() const { return m_Open; }
    void SetOpen(bool open);
    void Toggle() { SetOpen(!m_Open); }
    bool Shows(LogLevel level) const { return m_Show[static_cast<int>(level)]; }
    void SetShows(LogLevel level, bool shown) { m_Show[static_cast<int>(level)] = shown; }
    /// Lines scrolled up by (0: the newest line is at the bottom, and new lines keep it there).
    int ScrollBack() const;
    void ScrollBy(int lines);

    /// Where the panel and its buttons are on a screen of this size.
    struct Layout {
        float unit = 1;
        int fontSize = 15;
        Rect panel, header, graph, lines;
        std::array<Rect, 6> buttons;  // Debug, Info, Warning, Error, Clear, Close
    };
    static constexpr std::size_t CloseButton = 5;  ///< its place in Layout::buttons
    static Layout LayoutFor(int width, int height);
    static Color LevelColour(LogLevel level);

    /// What the last drawn frame showed, for scripts and tests.
    struct Shown {
        LogLevel level;
        Color tint;
        std::string text;
    };
    const std::vector<Shown>& ShownLines() const { return m_Shown; }
    const std::string& HeaderText() const { return m_HeaderText; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Scripts set the text to look for; found* read the drawn line holding it.
    std::string m_Find;

private:
    void Draw(OverlayContext& ctx);
    void HandleInput(const Layout& layout);
    void Press(int button);
    std::vector<int> VisibleIndices() const;
    const std::shared_ptr<Texture>& LineTexture(long long serial, int count, const std::string& text, int wrap,
                                                int maxHeight);

    bool m_Open = false;
    std::array<bool, 4> m_Show = {true, true, true, true};
    /// Serial of the line at the bottom of the view while scrolled up; 0 follows the newest.
    long long m_Anchor = 0;
    ConsoleGesture m_Gesture;
    int m_DragFinger = -1;
    float m_DragRest = 0;
    float m_WheelRest = 0;

    std::array<float, GraphFrames> m_FrameTimes{};
    int m_FrameCursor = 0;
    double m_NextHeader = 0;
    std::string m_HeaderText;
    std::string m_HeaderScene;
    std::shared_ptr<Texture> m_HeaderTexture;
    std::array<std::shared_ptr<Texture>, 6> m_ButtonTextures;
    int m_TextureFontSize = 0;

    struct CachedLine {
        int count = 0;
        int wrap = 0;
        std::shared_ptr<Texture> texture;
        bool used = false;
    };
    std::unordered_map<long long, CachedLine> m_LineCache;
    std::vector<Shown> m_Shown;
    int m_Drawer = 0;

    static Ref<DebugConsole> s_Instance;
};

}  // namespace pc
