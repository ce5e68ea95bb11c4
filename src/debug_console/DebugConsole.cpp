/*
 * Draws the log held by ConsoleLog as an overlay panel and handles its keys, touches and
 * scrolling. Update records frame times, opens or closes the panel and passes touches to
 * HandleInput; Draw then rebuilds the picture from the log and caches text textures between
 * frames. LayoutFor is the one source of geometry for both, so what is drawn and what can be
 * touched agree. The scroll position is kept as a line's serial rather than an index, which keeps
 * the view still while lines arrive or old ones drop off the front. While open, the console claims
 * the input that falls on its panel, and closing or destroying it gives that claim back.
 */
#include "debug_console/DebugConsole.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "debug_console/ConsoleLog.h"
#include "debug_console/ConsoleText.h"
#include "platform/input/Input.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ProcessMemory.h"
#include "platform/time/Time.h"
#include "platform/ui/FontCache.h"

namespace pc {
namespace {

constexpr const char* kObjectName = "Debug Console";
constexpr const char* kButtonNames[] = {"Debug", "Info", "Warning", "Error", "Clear", "Close"};
// Buttons below this index are filters, and their index is cast straight to LogLevel, so names,
// enum values and layout must keep the same order.
constexpr int kClear = 4;
constexpr int kClose = 5;
constexpr double kHeaderEvery = 0.5;    // seconds between refreshes of the scene, frame and memory line
constexpr float kGraphCeiling = 0.05f;  // a 50 ms frame fills the graph
constexpr int kWheelLines = 3;
constexpr Color kPanel{0.05f, 0.06f, 0.08f, 0.9f};
constexpr Color kBar{0.13f, 0.15f, 0.19f, 1};
constexpr Color kButtonOff{0.22f, 0.24f, 0.28f, 1};
constexpr Color kButtonAction{0.30f, 0.34f, 0.42f, 1};
constexpr Color kMuted{0.55f, 0.58f, 0.64f, 1};

// The clamp keeps each channel to two digits, so the text and its terminator exactly fill the
// eight bytes.
std::string Hex(Color c) {
    char buf[8];
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

// ShownLines is filled from the bottom of the panel upwards, so with several matches the newest
// drawn one wins. The pointer holds until the next Draw or close rebuilds or clears that list.
const DebugConsole::Shown* FindShown(const DebugConsole& c) {
    if (c.m_Find.empty()) return nullptr;
    for (const DebugConsole::Shown& s : c.ShownLines())
        if (s.text.find(c.m_Find) != std::string::npos) return &s;
    return nullptr;
}

// White text on a clear picture (tinted when drawn), wrapped at wrap pixels and cut at maxHeight
// so no line can reach past the panel.
std::shared_ptr<Texture> RenderText(const std::string& text, int fontSize, int wrap, int maxHeight) {
    if (text.empty()) return nullptr;
    TTF_Font* font = FontCache::Get().Open(FontCache::DefaultFor(text), fontSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrap))
                              : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!s) return nullptr;  // not logged: the console must not feed its own log
    // A single entry taller than the area would otherwise never fit, and Draw would stop at it and
    // show nothing above.
    if (maxHeight > 0 && s->h > maxHeight) {
        SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, s->w, maxHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (cut) {
            // Without blending the pixels are copied with their alpha as they are, instead of
            // being mixed into the new surface.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, cut, nullptr);
        }
        SDL_FreeSurface(s);
        s = cut;
    }
    return Texture::FromSurface(s, "console text");
}

}  // namespace

Ref<DebugConsole> DebugConsole::s_Instance;

// The find field is the input for foundLevel and foundColour, which search the last drawn lines on
// each read and give an empty string when nothing matches.
PC_REGISTER(DebugConsole) {
    r.Custom("open", nullptr, [](const DebugConsole& c) { return nlohmann::json(c.IsOpen()); })
        .Custom("scrollBack", nullptr, [](const DebugConsole& c) { return nlohmann::json(c.ScrollBack()); })
        .Custom("shownLines", nullptr, [](const DebugConsole& c) { return nlohmann::json(c.ShownLines().size()); })
        .Custom("lines", nullptr, [](const DebugConsole&) { return nlohmann::json(ConsoleLog::Get().Lines().size()); })
        .Custom("filter", nullptr,
                [](const DebugConsole& c) {
                    std::string f;
                    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
                        if (c.Shows(l)) f += (f.empty() ? "" : ",") + std::string(LogLevelName(l));
                    return nlohmann::json(f);
                })
        .Custom("header", nullptr, [](const DebugConsole& c) { return nlohmann::json(c.HeaderText()); })
        .Field("find", &DebugConsole::m_Find)
        .Custom("foundLevel", nullptr,
                [](const DebugConsole& c) {
                    const DebugConsole::Shown* s = FindShown(c);
                    return nlohmann::json(s ? LogLevelName(s->level) : "");
                })
        .Custom("foundColour", nullptr, [](const DebugConsole& c) {
            const DebugConsole::Shown* s = FindShown(c);
            return nlohmann::json(s ? Hex(s->tint) : "");
        });
}

void DebugConsole::Install() {
    if (!Log::Enabled()) {
        // A build without the logger has no console and keeps none of what was said before.
        ConsoleLog::Get().StopAndClear();
        return;
    }
    // Comes before the instance check: a repeated Install makes no second object, but still makes
    // sure the log is listening.
    ConsoleLog::Get().Listen();
    if (s_Instance.Get()) return;
    GameObject* go = GameObject::Create(kObjectName);
    GameObject::DontDestroyOnLoad(go);
    go->AddComponent<DebugConsole>();
}

DebugConsole* DebugConsole::Current() { return s_Instance.Get(); }

Color DebugConsole::LevelColour(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return {0.60f, 0.64f, 0.70f, 1};
        case LogLevel::Info: return {0.93f, 0.94f, 0.96f, 1};
        case LogLevel::Warning: return {1.00f, 0.78f, 0.22f, 1};
        case LogLevel::Error: return {1.00f, 0.36f, 0.33f, 1};
    }
    // Reached only by a value outside the four enumerators.
    return Color::White();
}

// Everything scales with the height, 768 being unit 1. At 1024x768: font 15, pad 6, rows 26 high,
// panel 476 high. The graph is 180 wide at x 838 and the header takes the 826 to its left. Buttons
// are 96 wide, the filters at x 6, 108, 210 and 312, Clear at 820 and Close at 922. The lines
// start at y 70 and get 400 pixels.
DebugConsole::Layout DebugConsole::LayoutFor(int width, int height) {
    Layout l;
    // At least one pixel each way, so a zero-sized window still gives a positive unit.
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    l.unit = h / 768.0f;
    l.fontSize = std::max(11, static_cast<int>(std::lround(15 * l.unit)));
    const float pad = std::round(6 * l.unit);
    const float row = std::round(static_cast<float>(l.fontSize) * 1.7f);
    l.panel = {0, 0, w, std::round(h * 0.62f)};
    const float graphWidth = std::min(std::round(GraphFrames * l.unit), w / 3);
    l.header = {pad, pad, w - 3 * pad - graphWidth, row};
    l.graph = {w - pad - graphWidth, pad, graphWidth, row};
    const float buttonY = pad * 2 + row;
    // Six buttons need seven gaps; on a narrow screen they shrink to share what is left.
    const float buttonWidth = std::min(std::round(96 * l.unit), (w - 7 * pad) / 6);
    for (int i = 0; i < 6; ++i) {
        // The filters from the left, Clear and Close at the right end.
        const float x = i < kClear ? pad + static_cast<float>(i) * (buttonWidth + pad)
                                   : w - static_cast<float>(6 - i) * (buttonWidth + pad);
        l.buttons[static_cast<std::size_t>(i)] = {x, buttonY, buttonWidth, row};
    }
    const float linesY = buttonY + row + pad;
    // On a very low screen the rows above can use up the panel, so the height stops at zero
    // instead of going negative.
    l.lines = {pad, linesY, w - 2 * pad, std::max(0.0f, l.panel.height - linesY - pad)};
    return l;
}

void DebugConsole::Awake() {
    if (!s_Instance.Get()) s_Instance = this;
    // The drawer holds a Ref and checks it on each call, so it does nothing once the component is
    // gone.
    Ref<DebugConsole> self(this);
    m_Drawer = Overlay::AddDrawer(
        [self](OverlayContext& ctx) {
            if (DebugConsole* c = self.Get()) c->Draw(ctx);
        },
        this, OverlayDepth);
}

void DebugConsole::OnDestroy() {
    Overlay::RemoveDrawer(m_Drawer);
    // The claim is taken only while open, so a closed console leaves the current one alone.
    if (m_Open) Input::Get().SetClaim({});
    // Another instance may hold the slot, since Awake keeps the first one; only the holder empties
    // it.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

// Returns early when nothing changes, so the claim is set or cleared once per real change. The
// scroll anchor and the filters survive closing, and the view reopens where it was left.
void DebugConsole::SetOpen(bool open) {
    if (open && !Log::Enabled()) return;  // no way in without the logger
    if (open == m_Open) return;
    m_Open = open;
    // A finger that was dragging before the change must not go on scrolling after it.
    m_DragFinger = -1;
    if (!open) {
        Input::Get().SetClaim({});
        // Pictures are only needed while it shows: closing gives them back.
        m_LineCache.clear();
        m_HeaderTexture.reset();
        m_ButtonTextures = {};
        m_Shown.clear();
        return;
    }
    // Zero makes the next Draw rebuild the header at once instead of waiting for the half-second
    // refresh.
    m_NextHeader = 0;
    Ref<DebugConsole> self(this);
    // The layout is worked out anew for each query, so the claimed area follows a change of screen
    // size.
    const auto onPanel = [self](Vector2 p) {
        DebugConsole* c = self.Get();
        return c && c->m_Open && LayoutFor(Screen::Width(), Screen::Height()).panel.Contains(p);
    };
    Input::Get().SetClaim({[onPanel](const Finger& f) { return onPanel(f.position); }, onPanel});
}

// Positions in the log's queue, oldest first. Use them at once: when Add drops the front line,
// every later position shifts by one.
std::vector<int> DebugConsole::VisibleIndices() const {
    std::vector<int> out;
    const auto& lines = ConsoleLog::Get().Lines();
    out.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Shows(lines[i].level)) out.push_back(static_cast<int>(i));
    return out;
}

// Counts shown lines newer than the anchor, so the number grows as lines arrive while the view
// stays put. Comparing serials also works after the anchored line itself was dropped.
int DebugConsole::ScrollBack() const {
    if (m_Anchor == 0) return 0;
    const auto& lines = ConsoleLog::Get().Lines();
    int below = 0;
    for (auto it = lines.rbegin(); it != lines.rend() && it->serial > m_Anchor; ++it)
        if (Shows(it->level)) ++below;
    return below;
}

// Positive moves towards older lines. With ten shown lines, a scroll back of 2 and a delta of 3,
// the target is 9 - 2 - 3 = 4, and that line becomes the anchor. A delta of -2 from the same place
// reaches 9, the bottom, which is stored as 0 so the view follows new lines again.
void DebugConsole::ScrollBy(int delta) {
    const auto& lines = ConsoleLog::Get().Lines();
    const std::vector<int> visible = VisibleIndices();
    if (visible.empty()) {
        m_Anchor = 0;
        return;
    }
    const int bottom = static_cast<int>(visible.size()) - 1;
    const int target = std::clamp(bottom - ScrollBack() - delta, 0, bottom);
    m_Anchor = target == bottom ? 0 : lines[static_cast<std::size_t>(visible[static_cast<std::size_t>(target)])].serial;
}

void DebugConsole::Press(int button) {
    if (button < kClear) {
        const LogLevel level = static_cast<LogLevel>(button);
        SetShows(level, !Shows(level));
        // The anchored line may be of the level just hidden, so a filter change goes back to the
        // newest line.
        m_Anchor = 0;
    } else if (button == kClear) {
        ConsoleLog::Get().Clear();
        m_LineCache.clear();
        m_Anchor = 0;
    } else if (button == kClose) {
        SetOpen(false);
    }
}

void DebugConsole::Update() {
    // Recorded while closed too, so the graph already has its history when the console opens.
    // After the step the cursor points at the oldest slot.
    m_FrameTimes[static_cast<std::size_t>(m_FrameCursor)] = Time::UnscaledDeltaTime();
    m_FrameCursor = (m_FrameCursor + 1) % GraphFrames;

    const Input& input = Input::Get();
    const bool key = input.GetKeyDown(Key::F1) || input.GetKeyDown(Key::BackQuote);
    const bool gesture = m_Gesture.Update(input.AllFingers(), Time::RealTime(), Screen::Height());
    if (key || gesture) Toggle();
    // On the frame the gesture completes, its fingers are not also read as presses. If they stay
    // down they start no drag later either, since that needs a Began phase.
    if (m_Open && !gesture) HandleInput(LayoutFor(Screen::Width(), Screen::Height()));
}

void DebugConsole::HandleInput(const Layout& layout) {
    const Input& input = Input::Get();
    const float lineStep = static_cast<float>(layout.fontSize) * 1.3f;
    if (input.ClaimedPinch() != 0) {
        // Fractions carry over: half a wheel step is 1.5 lines, which scrolls 1 and keeps 0.5. The
        // cast truncates towards zero, so both directions behave alike.
        m_WheelRest += input.ClaimedPinch() / Input::WheelPinchStep * kWheelLines;
        const int lines = static_cast<int>(m_WheelRest);
        m_WheelRest -= static_cast<float>(lines);
        if (lines) ScrollBy(lines);
    }
    for (const Finger& f : input.AllFingers()) {
        if (f.phase == TouchPhase::Began && layout.panel.Contains(f.position)) {
            for (int b = 0; b < 6; ++b)
                if (layout.buttons[static_cast<std::size_t>(b)].Contains(f.position)) {
                    Press(b);
                    // Close was pressed: the claim and pictures are gone, so the remaining fingers
                    // are not handled.
                    if (!m_Open) return;
                }
            // The first finger on the lines owns the drag until it lifts; others are ignored
            // meanwhile.
            if (layout.lines.Contains(f.position) && m_DragFinger < 0) {
                m_DragFinger = f.id;
                m_DragRest = 0;
            }
        } else if (f.id == m_DragFinger) {
            // Dragging down pulls older lines into view, as on a phone.
            m_DragRest += f.deltaPosition.y;
            // At font size 15 a line step is 19.5 pixels, so a 50 pixel drag scrolls 2 lines and
            // leaves 11 for the next frame.
            const int lines = static_cast<int>(m_DragRest / lineStep);
            m_DragRest -= static_cast<float>(lines) * lineStep;
            if (lines) ScrollBy(lines);
            // Checked last, so the movement of the releasing frame still counts.
            if (!f.IsDown()) m_DragFinger = -1;
        }
    }
}

// Gives the cached picture of a line, rendering it when missing or outdated. The returned
// reference points into the map and lasts until that entry is erased, which Draw does only after
// its loop.
const std::shared_ptr<Texture>& DebugConsole::LineTexture(long long serial, int count, const std::string& text,
                                                          int wrap, int maxHeight) {
    CachedLine& c = m_LineCache[serial];
    c.used = true;
    // Count is part of the check because a repeat changes both the time and the (xN) in the text.
    // A failed render leaves no texture, so it is tried again next frame.
    if (c.texture && c.count == count && c.wrap == wrap) return c.texture;
    c.count = count;
    c.wrap = wrap;
    c.texture = RenderText(text, m_TextureFontSize, wrap, maxHeight);
    return c.texture;
}

void DebugConsole::Draw(OverlayContext& ctx) {
    if (!m_Open) return;
    const Layout l = LayoutFor(ctx.ScreenWidth(), ctx.ScreenHeight());
    // Cached pictures were rendered at the old size. Dropping them here, before any are used,
    // keeps one frame from mixing two sizes.
    if (l.fontSize != m_TextureFontSize) {
        m_TextureFontSize = l.fontSize;
        m_LineCache.clear();
        m_ButtonTextures = {};
        m_NextHeader = 0;
    }
    const ConsoleLog& log = ConsoleLog::Get();
    const float pad = std::round(6 * l.unit);

    ctx.DrawTexture(l.panel, kPanel);
    ctx.DrawTexture({0, l.panel.YMax() - std::max(1.0f, l.unit * 2), l.panel.width, std::max(1.0f, l.unit * 2)}, kBar);

    // Header: scene, frame time and memory, refreshed twice a second so it can be read.
    const std::string& scene = SceneManager::Get().ActiveSceneName();
    // A scene change refreshes at once, so the old name does not linger for the rest of the
    // interval.
    if (Time::RealTime() >= m_NextHeader || scene != m_HeaderScene) {
        m_HeaderScene = scene;
        m_NextHeader = Time::RealTime() + kHeaderEvery;
        float sum = 0;
        for (float t : m_FrameTimes) sum += t;
        char buf[160];
        // The time is the mean over the whole ring: 180 frames of 0.0167 s show as 16.7 ms.
        std::snprintf(buf, sizeof buf, "%.1f ms   memory %.1f MB   lines %zu/%zu", 1000.0f * sum / GraphFrames,
                      static_cast<double>(ProcessMemory::StatusKb("VmRSS")) / 1024.0, log.Lines().size(),
                      log.CapacityLines());
        m_HeaderText = "scene " + ConsoleText::Displayable(scene, 80) + "   " + buf;
        if (log.Dropped() > 0) m_HeaderText += "   dropped " + std::to_string(log.Dropped());
        if (int back = ScrollBack(); back > 0) m_HeaderText += "   " + std::to_string(back) + " newer below";
        m_HeaderTexture =
            RenderText(m_HeaderText, l.fontSize, static_cast<int>(l.header.width), static_cast<int>(l.header.height));
    }
    ctx.DrawTexture(l.header, kBar);
    if (m_HeaderTexture) {
        const float th = static_cast<float>(m_HeaderTexture->Height());
        ctx.DrawTexture({l.header.x + pad, l.header.y + std::max(0.0f, (l.header.height - th) / 2),
                         static_cast<float>(m_HeaderTexture->Width()), th},
                        m_HeaderTexture, Color::White());
    }

    // Frame-time graph, oldest at the left; the line marks 1/60 s.
    ctx.DrawTexture(l.graph, kBar);
    const float barWidth = l.graph.width / GraphFrames;
    for (int i = 0; i < GraphFrames; ++i) {
        // Starting at the cursor, the slot to be overwritten next, puts the oldest frame first.
        const float t = m_FrameTimes[static_cast<std::size_t>((m_FrameCursor + i) % GraphFrames)];
        // A 25 ms frame fills half the height; anything past 50 ms is capped at full.
        const float bh = std::min(1.0f, t / kGraphCeiling) * l.graph.height;
        if (bh <= 0) continue;
        // The first limit is 1/55 s, about 18.2 ms, so a steady 16.7 ms stays green despite small
        // jitter. 20 ms takes the warning colour and 40 ms the error colour.
        const Color c = t > 1.0f / 30   ? LevelColour(LogLevel::Error)
                        : t > 1.0f / 55 ? LevelColour(LogLevel::Warning)
                                        : Color{0.35f, 0.8f, 0.45f, 1};
        ctx.DrawTexture(
            {l.graph.x + static_cast<float>(i) * barWidth, l.graph.YMax() - bh, std::max(1.0f, barWidth), bh}, c);
    }
    // 0.05 * 60 is 3, so the mark lies a third of the way up, on the same scale as the bars.
    ctx.DrawTexture({l.graph.x, l.graph.YMax() - l.graph.height / (kGraphCeiling * 60), l.graph.width, 1}, kMuted);

    for (int b = 0; b < 6; ++b) {
        const Rect& r = l.buttons[static_cast<std::size_t>(b)];
        const bool filter = b < kClear;
        const bool on = filter && Shows(static_cast<LogLevel>(b));
        ctx.DrawTexture(r, filter ? (on ? Color{0.18f, 0.22f, 0.30f, 1} : kButtonOff) : kButtonAction);
        auto& tex = m_ButtonTextures[static_cast<std::size_t>(b)];
        // Rendered once in white and tinted when drawn, so switching a filter needs no new
        // picture.
        if (!tex) tex = RenderText(kButtonNames[b], l.fontSize, 0, static_cast<int>(r.height));
        if (!tex) continue;
        const Color tint = filter ? (on ? LevelColour(static_cast<LogLevel>(b)) : kMuted) : Color::White();
        const float tw = std::min(static_cast<float>(tex->Width()), r.width);
        const float th = static_cast<float>(tex->Height());
        ctx.DrawTexture({r.x + (r.width - tw) / 2, r.y + (r.height - th) / 2, tw, th}, tex, tint);
    }

    // Lines from the bottom up, from the anchor (or the newest) until the area is full.
    m_Shown.clear();
    // Start of a mark and sweep: LineTexture marks what this frame asks for, and the rest is
    // erased after the loop.
    for (auto& [serial, cached] : m_LineCache) cached.used = false;
    const auto& lines = log.Lines();
    const int wrap = static_cast<int>(l.lines.width);
    const int maxHeight = static_cast<int>(l.lines.height);
    float y = l.lines.YMax();
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
        const ConsoleLine& line = lines[static_cast<std::size_t>(i)];
        // Newer lines below the anchor are skipped before any text is rendered for them.
        if (!Shows(line.level) || (m_Anchor != 0 && line.serial > m_Anchor)) continue;
        std::string text = ConsoleText::Clock(line.lastTime) + "  " + line.text;
        if (line.count > 1) text += "  (x" + std::to_string(line.count) + ")";
        const auto& tex = LineTexture(line.serial, line.count, text, wrap, maxHeight);
        if (!tex) continue;
        const float th = static_cast<float>(tex->Height());
        // Only whole entries are drawn. The first that does not fit ends the loop, but it is
        // already marked as used, so its picture stays cached and is not rendered again every
        // frame.
        if (y - th < l.lines.y) break;
        y -= th;
        const Color tint = LevelColour(line.level);
        ctx.DrawTexture({l.lines.x, y, static_cast<float>(tex->Width()), th}, tex, tint);
        // Stores the bare line text, without the clock and repeat count, so a search through find
        // matches the message only.
        m_Shown.push_back({line.level, tint, line.text});
    }
    // Keeps the cache to about one screenful however long the log grows.
    std::erase_if(m_LineCache, [](const auto& entry) { return !entry.second.used; });
}

}  // namespace pc
