#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/AsyncOperation.h"

namespace pc {

/// Loads scenes by name, from the scenes built into the application (<content>/build/<name>.json)
/// or from a loaded scene bundle. A load builds the new scene completely before the old one is
/// destroyed, so a bad scene leaves the current one running. A synchronous load happens at the
/// end of the frame that asked for it; an asynchronous one at the start of the next frame.
class SceneManager {
public:
    static SceneManager& Get();

    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Loads now (boot and tests); returns whether the scene was found and read.
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const;
    bool IsBuiltIn(const std::string& name) const;

    using LoadedListener = std::function<void(const std::string& sceneName)>;
    int AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(int id);

    /// Runs the loads that are due (called by the frame loop).
    void RunPending(bool endOfFrame);
    void Reset();

private:
    SceneManager();
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        bool endOfFrame;
    };
    std::vector<Pending> m_Pending;
    struct Listener {
        int id;
        LoadedListener fn;
    };
    std::vector<Listener> m_Listeners;
    int m_NextListener = 1;
};

}  // namespace pc
