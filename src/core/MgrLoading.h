#pragma once
#include <memory>
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace pc {

class DownloadRequest;

/// Changes scenes. LoadScene fades to white, cleans up the old scene, shows the built-in
/// "Loading" scene while the scene's bundle (<streaming>/<name>.unity3d) arrives, then fades
/// again into the new scene; when that scene's bundle is missing or damaged, the error is logged
/// and it goes back, under the fade, to the scene the request came from. LoadSceneDirect (splash -> logo -> title)
/// skips "Loading" and the clean-up. One load at a time: a request while one runs is ignored.
class MgrLoading : public Component {
    PC_COMPONENT(MgrLoading, Component)
public:
    static constexpr float FadeWait = 0.3f;

    void LoadScene(const std::string& name, float delay);
    void LoadSceneDirect(const std::string& name, float delay);
    /// By-name forms without a delay ("LoadScene" and "LoadSceneDirect" messages, for animation
    /// events and scenario scripts).
    void LoadSceneNow(const std::string& name) { LoadScene(name, 0); }
    void LoadSceneDirectNow(const std::string& name) { LoadSceneDirect(name, 0); }
    bool IsLoading() const { return m_IsLoading; }
    const std::string& BundleRoot() const { return m_BundleRoot; }
    /// How far the bundle fetch is, 0..1, for the loading bar: 1 once it has arrived; while it
    /// runs a value that creeps towards 0.9 (the downloader reports no byte counts).
    float FetchProgress() const;

    /// The clean-up before "Loading" shows: sounds, bundles, delays and repeats, sprite
    /// animations and UI widgets of the old scene, unused assets.
    static void CleanUpOldScene();
    /// ASCII lower case, as the bundle files are named.
    static std::string Lower(const std::string& name);

    void Awake() override;

private:
    Routine LoadingRoutine(std::string name, float delay);
    Routine DirectRoutine(std::string name, float delay);
    void StartFetch(const std::string& url, bool cached);
    /// Whether a failed load into `to` may go back to `from` (not to "Loading", nor to itself).
    static bool CanReturn(const std::string& from, const std::string& to);

    std::string m_BundleRoot;
    std::shared_ptr<DownloadRequest> m_Download;
    bool m_IsLoading = false;
    double m_FetchStarted = 0;
};

}  // namespace pc
