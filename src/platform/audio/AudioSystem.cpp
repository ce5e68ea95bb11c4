/*
 * Ties the mixer to the engine's frame, the test reset and the asset cache. LoadClip fills a cache
 * keyed by resource path, Play starts voices and notes their names, and Advance moves the mixer on
 * and forgets the names of voices that ended. The constructor, run by the first Get(), registers
 * the callbacks for all of this.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/scene/AssetCaches.h"
#include "platform/scene/ContentPaths.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

namespace pc {

AudioSystem& AudioSystem::Get() {
    // Never destroyed: audio sources freed at exit still stop their voices here.
    static AudioSystem* system = new AudioSystem();
    return *system;
}

AudioSystem::AudioSystem() {
    // The callbacks capture `this`, which stays valid because the single instance is never freed.
    Engine::Get().AddSystem(Phase::EndFrame, "audio", [this] { Advance(Time::UnscaledDeltaTime()); });
    Engine::Get().AddTestReset([this] { Reset(); });
    AssetCaches::Register("audio clips", [this](bool) { return Trim(); });
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& resourcePath) {
    if (auto it = m_Clips.find(resourcePath); it != m_Clips.end()) return it->second;
    std::string file = ContentPaths::Resources() + "/" + resourcePath + ".wav";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        // A failure is not cached, so the next request looks at the disk again and logs again.
        Log::Error("audio: no sound \"" + resourcePath + "\" (" + file + ")");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip = AudioClip::LoadFile(file);
    if (clip) m_Clips[resourcePath] = clip;
    return clip;
}

VoiceId AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) {
    VoiceId voice = m_Mixer.Play(clip, volume, pitch, loop);
    if (voice.IsValid()) {
        // Clears names of voices stopped since the last frame, so the list stays within the
        // mixer's capacity even with many plays in one frame.
        std::erase_if(m_Named, [this](const Named& n) { return !m_Mixer.IsPlaying(n.voice); });
        m_Named.push_back({voice, clip->Name()});
    }
    return voice;
}

std::vector<std::string> AudioSystem::PlayingNames() const {
    std::vector<std::string> out;
    for (const Named& n : m_Named)
        if (m_Mixer.IsPlaying(n.voice)) out.push_back(n.name);
    // std::unique removes only neighbouring duplicates, so equal names must be brought together
    // first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void AudioSystem::Advance(double seconds) {
    m_Mixer.Advance(seconds);
    std::erase_if(m_Named, [this](const Named& n) { return !m_Mixer.IsPlaying(n.voice); });
}

std::size_t AudioSystem::Trim() {
    std::size_t dropped = 0;
    for (auto it = m_Clips.begin(); it != m_Clips.end();) {
        // The mixer's voices hold their clips, so a playing clip is never dropped.
        if (it->second.use_count() == 1) {
            // erase returns the next entry, so the iterator moves on only in the other branch.
            it = m_Clips.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

void AudioSystem::Reset() {
    // Voice ids still held by sources turn stale here; the mixer then treats them as not playing.
    m_Mixer.StopAll();
    m_Named.clear();
    m_Clips.clear();
}

}  // namespace pc
