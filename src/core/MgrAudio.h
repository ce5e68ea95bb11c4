#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class AudioSource;

/// Plays every sound of the game by name (a clip under "Audios/" in the resources). Sounds that
/// code later stops or tests play on a source cached under their name; effects that may overlap
/// play on throw-away sources. Each source lives on its own object "Audio:" + name in the current
/// scene, so it dies with the scene.
class MgrAudio : public Component {
    PC_COMPONENT(MgrAudio, Component)
public:
    static constexpr const char* ObjectPrefix = "Audio:";

    /// Plays on the source cached under the name (made on first use). A cached source replays
    /// from the start with the loop, volume and pitch it was made with. A sound without loop is
    /// forgotten (and its object destroyed) once the first play's clip length has passed.
    AudioSource* PlaySound(const std::string& name, bool loop, float volume = 1, float pitch = 1);
    /// Plays once on a new uncached source that is destroyed after the clip's length.
    AudioSource* PlayOneShot(const std::string& name, float volume = 1, float pitch = 1);
    /// Stops the cached source, if any; it stays cached.
    void StopSound(const std::string& name);
    bool IsSoundPlaying(const std::string& name) const;
    /// Forgets every cached source (they are not destroyed) and the sounds that failed to load.
    void ClearSounds() {
        m_Sources.clear();
        m_Failed.clear();
    }
    /// The source cached under the name, or null.
    AudioSource* CachedSource(const std::string& name) const;
    std::size_t CachedCount() const { return m_Sources.size(); }
    std::vector<std::string> CachedNames() const;

private:
    AudioSource* MakeSource(const std::string& name, bool loop, float volume, float pitch);
    void RemoveLater(const std::string& name, float seconds);

    std::map<std::string, Ref<AudioSource>> m_Sources;
    std::set<std::string> m_Failed;
};

}  // namespace pc
