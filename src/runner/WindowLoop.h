#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace pc {

/// The windowed game's frame loop: window events, one engine frame, then the wait for the next.
/// Frames follow the display's refresh when the renderer presents in step with it (vsync), so a
/// 120 or 144 Hz display gets a frame for each refresh; otherwise (vsync refused, the refresh rate
/// unknown, or presents that do not wait) the loop sleeps until the next frame's time at the
/// game's target frame rate (60 unless set), keeping a steady schedule rather than sleeping
/// whole milliseconds after each frame. With PC_FRAME_TIMES=FILE in the environment it writes
/// the time from each frame's start to the next, in milliseconds, to FILE when it ends.
class WindowLoop {
public:
    enum class Pacing { Vsync, Sleep };

    /// Chooses the pacing from the window's renderer and display.
    WindowLoop();
    /// Runs until the game asks to quit.
    void Run();
    Pacing GetPacing() const { return m_Pacing; }
    /// The display's refresh rate (Hz), 0 when unknown.
    int RefreshRate() const { return m_RefreshRate; }

private:
    using Clock = std::chrono::steady_clock;
    void Wait();
    void CheckVsyncWaits(double interval);
    void WriteFrameTimes() const;

    Pacing m_Pacing = Pacing::Sleep;
    int m_RefreshRate = 0;
    Clock::time_point m_Next;  ///< when the next frame starts (sleep pacing)
    std::vector<double> m_VsyncProbe;
    std::string m_FrameTimesFile;
    std::vector<float> m_FrameTimes;
};

}  // namespace pc
