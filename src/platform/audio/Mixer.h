#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceId.h"

union SDL_Event;

namespace pc {

// Our mixer: float voices with volume, pitch by resampling and looping, summed and then held under
// full scale by a peak limiter, so no mix of voices clips.
//
// Game logic never depends on the sound card. Which voices are alive and where they are is kept
// on the main thread and moved on by Advance(dt) from the frame clock, with or without a device;
// the device callback only renders sample data for the voices that are logically alive. So
// "is playing" answers the same in a headless run, on a desktop and after a device was unplugged.
// The device callback and the main thread share only the render table, under the device lock.
class Mixer {
public:
    static constexpr int SampleRate = AudioClip::SampleRate;
    static constexpr float MinPitch = 0.01f;
    static constexpr float MaxPitch = 8.0f;
    /// The mix never goes louder than this. Every cooked sound peaks at or below it, so a voice
    /// heard alone passes untouched; only a sum of voices is turned down.
    static constexpr float Ceiling = 0.9f;
    /// Seconds in which the limiter's gain comes back after a loud moment: long enough not to
    /// pump on every wave, short enough that the next quiet sound is heard at its own level.
    static constexpr double LimiterRelease = 0.08;

    /// `voiceCapacity`: sounds that may play at once; a Play beyond it is refused.
    explicit Mixer(std::size_t voiceCapacity = 64);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Opens the default output (float32 stereo 44100 Hz) and starts it. On failure logs an error
    /// and stays headless: every voice keeps its logical life, nothing is heard.
    bool OpenDevice();
    /// Closes the device if one is open; voices keep playing logically.
    void OpenHeadless();
    bool HasDevice() const { return m_Device != 0; }
    /// SDL's id of the open output, 0 when headless.
    std::uint32_t DeviceId() const { return m_Device; }
    /// Reopens the output after the device went away (SDL_AUDIODEVICEREMOVED); playing voices
    /// carry on from their logical positions. Does nothing when headless.
    bool HandleDeviceRemoved();
    /// Reacts to SDL events meant for the mixer (removal of our output device); true if it was one.
    bool HandleEvent(const SDL_Event& event);

    /// Starts a clip; volume is clamped to 0..1, pitch to MinPitch..MaxPitch (1 = as recorded,
    /// 2 = an octave up and half as long). Returns an invalid id for an empty clip or when every
    /// voice is busy.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume = 1, float pitch = 1, bool loop = false);
    void Stop(VoiceId voice);
    void StopAll();
    bool IsPlaying(VoiceId voice) const;

    void SetVolume(VoiceId voice, float volume);
    float Volume(VoiceId voice) const;
    void SetPitch(VoiceId voice, float pitch);
    float Pitch(VoiceId voice) const;
    /// Switching loop off lets the voice end when it next reaches the clip's end.
    void SetLoop(VoiceId voice, bool loop);
    bool Loop(VoiceId voice) const;
    /// Seconds into the clip (clip time, so pitch 2 moves it twice as fast); 0 for no voice.
    double Position(VoiceId voice) const;
    void SetPosition(VoiceId voice, double seconds);

    /// Scales the whole mix, 0..1.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return m_MasterVolume; }
    std::size_t PlayingCount() const;
    std::size_t Capacity() const { return m_Voices.size(); }

    /// Moves every voice on by `seconds` of unscaled frame time; a voice that passes the end of a
    /// clip it does not loop stops. Call once a frame on the main thread.
    void Advance(double seconds);

    /// Mixes `frames` stereo frames (2 floats each) of the live voices into `out`, replacing its
    /// contents; the output stays within -Ceiling..Ceiling. The device callback calls it; headless
    /// runs and tests may call it themselves.
    void Render(float* out, std::size_t frames) noexcept;

private:
    struct DeviceBridge;

    // Main-thread bookkeeping: the truth for game logic.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::uint32_t generation = 0;
        double position = 0;  // frames into the clip
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool playing = false;
    };
    // What the audio thread reads and moves; written by the main thread only under the lock.
    struct RenderVoice {
        const float* samples = nullptr;  // owned by the Voice's clip, which outlives this entry
        std::size_t frames = 0;
        double position = 0;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool active = false;
    };

    Voice* Find(VoiceId voice);
    /// Volume and pitch: clamped to low..high (a value that is not finite keeps the old one), kept
    /// on the voice and copied to the audio thread's entry.
    void SetLevel(VoiceId voice, float value, float low, float high, float Voice::*field, float RenderVoice::*rendered);
    const Voice* Find(VoiceId voice) const;
    void End(std::size_t slot);
    void RenderUnlocked(float* out, std::size_t frames) noexcept;
    /// Applies the master volume and the limiter to a mixed buffer, in place.
    void Limit(float* out, std::size_t frames) noexcept;
    bool OpenDeviceUnchecked();

    std::vector<Voice> m_Voices;
    std::vector<RenderVoice> m_Render;
    std::uint32_t m_NextGeneration = 1;
    float m_MasterVolume = 1;
    float m_LimiterPeak = 0;     // the loudest recent sample, decaying; audio thread only
    std::uint32_t m_Device = 0;  // SDL_AudioDeviceID; 0 = headless
    bool m_OwnsAudioSubsystem = false;
};

}  // namespace pc
