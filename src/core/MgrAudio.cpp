/*
 * Turns sound names into audio sources, either cached under the name or used once. PlaySound looks
 * in the cache first and otherwise builds a source through MakeSource, as PlayOneShot does for
 * each call; stopping and testing go through the cache alone. The cache holds Refs, not owners, so
 * an entry can outlast its source and is checked at each use.
 */
#include "core/MgrAudio.h"

#include "core/App.h"
#include "core/MgrResource.h"
#include "core/MgrTool.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(MgrAudio) {
    r.Custom("cached", nullptr, [](const MgrAudio& m) { return nlohmann::json(m.CachedNames()); });
}

AudioSource* MgrAudio::MakeSource(const std::string& name, bool loop, float volume, float pitch) {
    // A sound that failed is not read again (nor reported again) until the scene changes.
    std::shared_ptr<AudioClip> clip;
    if (!m_Failed.count(name)) {
        clip = App::Instance().Resource().LoadAudioClip(name, ResourceRoot::AudioRoot);
        if (!clip) m_Failed.insert(name);
    }
    // The current scene, not under App: the source dies with its scene.
    GameObject* go = GameObject::Create(ObjectPrefix + name);
    auto* source = go->AddComponent<AudioSource>();
    // The clip is null after a failed load; callers still get a source, only without a clip.
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetPlayOnAwake(false);
    return source;
}

AudioSource* MgrAudio::PlaySound(const std::string& name, bool loop, float volume, float pitch) {
    // An entry whose source died with its scene yields null here; the code then falls through and
    // overwrites it with a new source.
    if (auto it = m_Sources.find(name); it != m_Sources.end()) {
        if (AudioSource* cached = it->second.Get()) {
            cached->Play();
            return cached;
        }
    }
    AudioSource* source = MakeSource(name, loop, volume, pitch);
    m_Sources[name] = source;
    source->Play();
    if (!loop) RemoveLater(name, source->ClipLength());
    return source;
}

void MgrAudio::RemoveLater(const std::string& name, float seconds) {
    Ref<MgrAudio> self(this);
    App::Instance().Tool().DelayCall(
        [self, name] {
            MgrAudio* audio = self.Get();
            if (!audio) return;
            // Looked up again by name because ClearSounds may have emptied the cache during the
            // wait.
            auto it = audio->m_Sources.find(name);
            if (it == audio->m_Sources.end()) return;
            if (AudioSource* source = it->second.Get()) GameObject::Destroy(source->GetGameObject());
            audio->m_Sources.erase(it);
        },
        seconds);
}

AudioSource* MgrAudio::PlayOneShot(const std::string& name, float volume, float pitch) {
    AudioSource* source = MakeSource(name, false, volume, pitch);
    source->PlayOneShot();
    // Not entered in m_Sources, so StopSound and IsSoundPlaying do not see this source; the
    // delayed destroy is what ends it.
    GameObject::Destroy(source->GetGameObject(), source->ClipLength());
    return source;
}

void MgrAudio::StopSound(const std::string& name) {
    if (AudioSource* source = CachedSource(name)) source->Stop();
}

// False as well for a name that was never cached or whose source is gone.
bool MgrAudio::IsSoundPlaying(const std::string& name) const {
    AudioSource* source = CachedSource(name);
    return source && source->IsPlaying();
}

std::vector<std::string> MgrAudio::CachedNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_Sources) names.push_back(entry.first);
    return names;
}

AudioSource* MgrAudio::CachedSource(const std::string& name) const {
    auto it = m_Sources.find(name);
    return it == m_Sources.end() ? nullptr : it->second.Get();
}

}  // namespace pc
