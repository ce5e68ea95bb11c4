/*
 * Queues scene loads and runs them from two frame systems, one at the beginning and one at the end
 * of the frame. LoadScene and LoadSceneAsync only add to the queue; RunPending takes out the
 * entries for its phase and passes them to LoadSceneNow, which reads, builds, swaps the active
 * scene in World and then tells the listeners.
 */
#include "platform/scene/SceneManager.h"

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/scene/AssetBundle.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/World.h"
#include "platform/services/Trace.h"

namespace pc {

SceneManager& SceneManager::Get() {
    static SceneManager* manager = new SceneManager();
    return *manager;
}

SceneManager::SceneManager() {
    Engine::Get().AddSystem(Phase::BeginFrame, "scene loads", [this] { RunPending(false); });
    Engine::Get().AddSystem(Phase::EndFrame, "scene loads", [this] { RunPending(true); });
    Engine::Get().AddTestReset([this] { Reset(); });
}

bool SceneManager::IsBuiltIn(const std::string& name) const {
    std::error_code ec;
    // The error_code form makes a file system error count as "not built in" instead of throwing.
    return std::filesystem::is_regular_file(ContentPaths::BuiltScenes() + "/" + name + ".json", ec);
}

// No operation is attached, so the outcome shows only in the log, the trace and the listener
// calls.
void SceneManager::LoadScene(const std::string& name) { m_Pending.push_back({name, nullptr, true}); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    m_Pending.push_back({name, op, false});
    return op;
}

void SceneManager::RunPending(bool endOfFrame) {
    // Due entries leave the queue before any load runs. Hooks and listeners may then request
    // further loads without upsetting the iteration, and those wait for a later pass.
    std::vector<Pending> due;
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        if (it->endOfFrame == endOfFrame) {
            due.push_back(std::move(*it));
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) {
        bool ok = LoadSceneNow(p.name);
        if (p.op) p.op->Finish(ok);
    }
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    std::shared_ptr<const Document> doc;
    std::string label;
    try {
        // A built-in scene wins over a bundle scene of the same name.
        if (IsBuiltIn(name)) {
            doc = Document::Load(ContentPaths::BuiltScenes() + "/" + name + ".json");
        } else if (auto bundle = AssetBundle::FindSceneBundle(name)) {
            doc = bundle->Source();
        } else {
            Log::Error("Scene \"" + name + "\" couldn't be loaded: it is not built in and no loaded bundle holds it");
            return false;
        }
        // The order matters: a DocumentError from reading or building is caught before
        // ReplaceActive has destroyed anything.
        std::vector<std::unique_ptr<GameObject>> roots = Instantiator::Build(doc, doc->Section("objects"));
        Scene& scene = World::Get().ReplaceActive(name);
        for (auto& r : roots) scene.AddRoot(std::move(r));
    } catch (const DocumentError& e) {
        Log::Error("Scene \"" + name + "\" couldn't be loaded: " + e.what());
        return false;
    }
    Trace::Get().Event("scene", {{"name", name}});
    // Walking a copy lets listeners add or remove listeners meanwhile. One added now is first
    // called on the next load, and one removed now may still be called this time.
    auto listeners = m_Listeners;
    for (auto& l : listeners) Guarded("scene loaded listener", [&] { l.fn(name); });
    return true;
}

const std::string& SceneManager::ActiveSceneName() const { return World::Get().Active().Name(); }

int SceneManager::AddLoadedListener(LoadedListener listener) {
    int id = m_NextListener++;
    m_Listeners.push_back({id, std::move(listener)});
    return id;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(m_Listeners, [id](const Listener& l) { return l.id == id; });
}

// Only queued loads are dropped; listeners and the active scene are left as they are.
void SceneManager::Reset() { m_Pending.clear(); }

}  // namespace pc
