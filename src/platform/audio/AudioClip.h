#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pc {

// A sound held in memory ready for the mixer: interleaved float32 stereo at SampleRate, whatever
// format the file had. Immutable once made, so voices on the audio thread read it without locks.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// Takes interleaved stereo samples at SampleRate; an odd trailing sample is dropped.
    AudioClip(std::string name, std::vector<float> stereoSamples);

    /// Loads a WAV file. A missing or damaged file logs an error naming it and yields null; the
    /// message also goes to `error` when given. The name defaults to the file name without extension.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, std::string* error = nullptr);
    /// Loads a WAV image held in memory; `name` labels the clip and its errors.
    static std::shared_ptr<AudioClip> LoadMemory(const void* data, std::size_t size, const std::string& name,
                                                 std::string* error = nullptr);

    const std::string& Name() const { return m_Name; }
    /// Sample frames (one left and one right sample each).
    std::size_t Frames() const { return m_Samples.size() / Channels; }
    /// Seconds at pitch 1.
    double Length() const { return double(Frames()) / SampleRate; }
    const std::vector<float>& Samples() const { return m_Samples; }

private:
    std::string m_Name;
    std::vector<float> m_Samples;
};

}  // namespace pc
