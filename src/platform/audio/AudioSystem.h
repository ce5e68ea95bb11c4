#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace pc {

/// Owns the game's mixer and its clips. The mixer starts headless; the windowed game opens the
/// device. Once a frame (Phase::EndFrame) the mixer moves on by the frame's unscaled time, so
/// sounds keep their own pace whatever the game's time scale. Clips are read by resource path
/// ("Audios/button_press" -> <resources>/Audios/button_press.wav) and cached; "unload unused
/// assets" drops the clips nothing plays or holds.
class AudioSystem {
public:
    static AudioSystem& Get();

    Mixer& GetMixer() { return m_Mixer; }
    bool OpenDevice() { return m_Mixer.OpenDevice(); }

    /// The clip at this resource path (without ".wav"), or null with an error naming the file.
    std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath);

    /// Starts a voice and remembers the clip's name for PlayingNames().
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop);
    /// Names of the clips playing now, sorted, each once (the scenario runner's "sounds").
    std::vector<std::string> PlayingNames() const;

    /// One frame of mixer time (the EndFrame system calls it with the unscaled frame time).
    void Advance(double seconds);
    /// Drops the cache entries nothing else holds; returns how many went.
    std::size_t Trim();
    /// Stops every voice and forgets the clip cache (tests).
    void Reset();

private:
    AudioSystem();
    Mixer m_Mixer;
    std::map<std::string, std::shared_ptr<AudioClip>> m_Clips;
    struct Named {
        VoiceId voice;
        std::string name;
    };
    std::vector<Named> m_Named;
};

}  // namespace pc
