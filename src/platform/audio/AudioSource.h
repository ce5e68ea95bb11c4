#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceId.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// Plays one clip on the game's mixer (AudioSystem). Set in documents by the clip's sound name:
///   {"type": "AudioSource", "clip": "index_loop", "loop": true, "playOnAwake": true}
/// Play restarts the clip from its beginning; a source plays one voice at a time. Switching the
/// source off or destroying it stops its voice.
class AudioSource : public Component {
    PC_COMPONENT(AudioSource, Component)
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// A new clip stops the voice of the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// The clip's sound name, "" without a clip.
    std::string ClipName() const;
    /// Loads "Audios/<name>"; an empty name clears the clip.
    void SetClipName(const std::string& name);
    /// Seconds at pitch 1; 0 without a clip.
    float ClipLength() const;

    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    /// Starts the clip from its beginning (traced as a "sound" event with op "play").
    void Play();
    /// Play, traced with op "oneshot" (a throw-away source).
    void PlayOneShot();
    /// Stops the voice (traced with op "stop").
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip of the voice playing now; 0 when silent.
    float Time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartVoice(const char* op);
    void Silence();

    std::shared_ptr<AudioClip> m_Clip;
    VoiceId m_Voice;
    bool m_Loop = false;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_PlayOnAwake = true;
};

}  // namespace pc
