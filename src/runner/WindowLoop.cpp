#include "runner/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineModules.h"
#include "platform/render/Renderer.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

namespace pc {
namespace {

// Frames measured before deciding whether presents really wait for the display.
constexpr std::size_t kVsyncProbeFrames = 30;

}  // namespace

WindowLoop::WindowLoop() {
    SDL_Renderer* renderer = Renderer::Get().SdlRenderer();
    SDL_Window* window = Renderer::Get().Window();
    SDL_DisplayMode mode{};
    if (window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0)
        m_RefreshRate = std::max(0, mode.refresh_rate);
    SDL_RendererInfo info{};
    bool vsync = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (vsync && m_RefreshRate == 0) {
        // Presents would wait for a display whose pace is unknown: the sleep keeps the pace instead.
        SDL_RenderSetVSync(renderer, 0);
        vsync = false;
    }
    m_Pacing = vsync ? Pacing::Vsync : Pacing::Sleep;
    Log::Info(vsync ? "Frames follow the display (vsync, " + std::to_string(m_RefreshRate) + " Hz)"
                    : std::string("Frames are paced by the clock (no vsync)"));
    if (const char* file = std::getenv("PC_FRAME_TIMES")) m_FrameTimesFile = file;
}

void WindowLoop::Run() {
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    m_Next = start;
    bool resumed = true;  // the first frame, or the first after a pause: no interval to record
    while (!AppFacts::QuitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) AppFacts::RequestQuit();
            EngineModules::HandleEvent(e);
        }
        const Clock::time_point now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (EngineModules::ShouldPause()) {
            SDL_Delay(50);
            resumed = true;
            continue;
        }
        if (resumed) m_Next = now;
        else {
            if (!m_FrameTimesFile.empty()) m_FrameTimes.push_back(static_cast<float>(dt * 1000));
            if (m_Pacing == Pacing::Vsync) CheckVsyncWaits(dt);
        }
        resumed = false;
        Engine::Get().Frame(dt, std::chrono::duration<double>(now - start).count());
        EngineModules::AfterFrame(dt);
        Wait();
    }
    WriteFrameTimes();
}

void WindowLoop::Wait() {
    if (m_Pacing == Pacing::Vsync) return;  // the present waited for the display
    const int target = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
    // Each frame starts one period after the one before on the schedule, not after whenever the
    // last sleep happened to end, so sleeps that wake late do not add up; a frame late by more
    // than a period starts the schedule again.
    m_Next += period;
    const Clock::time_point now = Clock::now();
    if (m_Next + period < now) m_Next = now;
    if (m_Next > now) std::this_thread::sleep_until(m_Next);
}

void WindowLoop::CheckVsyncWaits(double interval) {
    if (m_VsyncProbe.size() >= kVsyncProbeFrames) return;
    m_VsyncProbe.push_back(interval);
    if (m_VsyncProbe.size() < kVsyncProbeFrames) return;
    std::vector<double> sorted = m_VsyncProbe;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    // Some drivers take vsync and still return at once: frames then run as fast as they can.
    if (median < 0.5 / m_RefreshRate) {
        m_Pacing = Pacing::Sleep;
        Log::Info("The display's presents do not wait (vsync has no effect): frames are paced by the clock");
    }
}

void WindowLoop::WriteFrameTimes() const {
    if (m_FrameTimesFile.empty()) return;
    std::ofstream out(m_FrameTimesFile);
    out << "# pacing: " << (m_Pacing == Pacing::Vsync ? "vsync" : "sleep") << ", refresh " << m_RefreshRate
        << " Hz; ms from each frame's start to the next\n";
    for (float ms : m_FrameTimes) out << ms << "\n";
    if (!out) Log::Error("PC_FRAME_TIMES " + m_FrameTimesFile + ": cannot be written");
}

}  // namespace pc
