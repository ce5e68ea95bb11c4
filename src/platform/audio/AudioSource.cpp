/*
 * Connects a scene component to one voice of the shared mixer. The source keeps its own clip,
 * loop, volume and pitch, hands them over when a voice starts, and forwards later changes through
 * the voice id. Whether it is playing, and where, is asked of the mixer each time, because a voice
 * can end there without the source being told.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/services/Trace.h"

namespace pc {

PC_REGISTER(AudioSource) {
    r.Custom(
         "clip",
         [](AudioSource& a, const nlohmann::json& j, ReadContext&) {
             // Null clears the clip, and the writer below gives null for a source without one, so
             // the empty state survives a round trip.
             if (j.is_null()) return a.SetClip(nullptr);
             if (!j.is_string()) throw FieldError("expected a sound name or null, got " + std::string(j.type_name()));
             a.SetClipName(j.get<std::string>());
         },
         [](const AudioSource& a) -> nlohmann::json {
             if (!a.Clip()) return nullptr;
             return a.ClipName();
         })
        .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
        .Property("playing", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() { Silence(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves a running voice undisturbed.
    if (clip == m_Clip) return;
    Silence();
    m_Clip = std::move(clip);
}

std::string AudioSource::ClipName() const { return m_Clip ? m_Clip->Name() : std::string(); }

void AudioSource::SetClipName(const std::string& name) {
    if (name.empty()) {
        SetClip(nullptr);
        return;
    }
    // A null result from the loader also ends up in SetClip, which stops the old voice and leaves
    // the source without a clip.
    SetClip(Resources::LoadAudioClip("Audios/" + name));
}

float AudioSource::ClipLength() const { return m_Clip ? static_cast<float>(m_Clip->Length()) : 0.0f; }

void AudioSource::SetLoop(bool loop) {
    // The field serves the next Play, the mixer call the voice running now; the mixer ignores an
    // id whose voice has ended.
    m_Loop = loop;
    AudioSystem::Get().GetMixer().SetLoop(m_Voice, loop);
}

void AudioSource::SetVolume(float volume) {
    // Kept as given, while the mixer clamps its own copy: after SetVolume(1.5) Volume() returns
    // 1.5 and the voice plays at 1.
    m_Volume = volume;
    AudioSystem::Get().GetMixer().SetVolume(m_Voice, volume);
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    AudioSystem::Get().GetMixer().SetPitch(m_Voice, pitch);
}

void AudioSource::Play() { StartVoice("play"); }

void AudioSource::PlayOneShot() { StartVoice("oneshot"); }

void AudioSource::StartVoice(const char* op) {
    // Comes before the clip check and the new id: overwriting m_Voice first would leave the old
    // voice running with nothing able to stop it.
    Silence();
    if (!m_Clip) return;
    // Traced before the mixer is asked, so the event appears even when all voices are busy and
    // m_Voice comes back invalid.
    Trace::Get().Event("sound", {{"name", m_Clip->Name()}, {"op", op}, {"loop", m_Loop}});
    m_Voice = AudioSystem::Get().Play(m_Clip, m_Volume, m_Pitch, m_Loop);
}

void AudioSource::Stop() {
    if (m_Clip) Trace::Get().Event("sound", {{"name", m_Clip->Name()}, {"op", "stop"}, {"loop", m_Loop}});
    Silence();
}

void AudioSource::Silence() {
    // A source that holds no voice id returns here without touching the audio system.
    if (!m_Voice.IsValid()) return;
    AudioSystem::Get().GetMixer().Stop(m_Voice);
    m_Voice = {};
}

bool AudioSource::IsPlaying() const { return AudioSystem::Get().GetMixer().IsPlaying(m_Voice); }

float AudioSource::Time() const { return static_cast<float>(AudioSystem::Get().GetMixer().Position(m_Voice)); }

void AudioSource::SetTime(float seconds) { AudioSystem::Get().GetMixer().SetPosition(m_Voice, seconds); }

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() { Silence(); }

}  // namespace pc
