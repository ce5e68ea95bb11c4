#pragma once
#include <memory>
#include <string>

namespace pc {

class AudioClip;
class Prefab;

/// Packaged resources read by path, relative to ContentPaths::Resources():
///   LoadPrefab("Confirm/ConfirmView") reads <resources>/Confirm/ConfirmView.json, a document
///   {"object": OBJECT, "clips": {...}, "controllers": {...}};
///   LoadAudioClip("Audios/button_press") reads <resources>/Audios/button_press.wav.
/// Both keep what they loaded in a cache that "unload unused assets" trims. A missing or bad
/// resource logs an error naming the path and yields null.
class Resources {
public:
    static std::shared_ptr<Prefab> LoadPrefab(const std::string& path);
    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);

    /// False (with the reason) for paths that could leave the resources folder or are empty.
    static bool IsSafePath(const std::string& path, std::string* why = nullptr);
    /// Forgets every cached template (tests that switch content roots).
    static void ClearCache();
};

}  // namespace pc
