/*
 * Changes scenes one request at a time. LoadScene fetches the bundle while the old scene fades,
 * cleans up, shows the loading scene and then opens the target, or tries the previous scene if
 * that fails; LoadSceneDirect goes straight to the target. Both set m_IsLoading before starting
 * their routine, and a guard object in the routine clears it at the end. The current download is
 * shared state, from which FetchProgress feeds the loading bar.
 */
#include "core/MgrLoading.h"

#include <cmath>
#include <vector>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/FadeScene.h"
#include "core/MgrAudio.h"
#include "core/MgrBundle.h"
#include "core/MgrTool.h"
#include "platform/net/Downloader.h"
#include "platform/scene/AssetBundle.h"
#include "platform/scene/AssetCaches.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

namespace pc {
namespace {

// Component kinds the clean-up removes, in this order. Found by class name, so the loader does
// not depend on the modules that define them.
constexpr const char* kCleanedKinds[] = {"SpriteAnimation", "UISprite", "UIEventListener"};

// An inactive object ends the descent, so active children below it are skipped too. Components of
// derived classes count as the kind.
void CollectActive(GameObject& go, const ClassInfo& cls, std::vector<Ref<Component>>& out) {
    if (!go.ActiveSelf()) return;
    for (const auto& c : go.Components())
        if (!c->IsBeingRemoved() && c->Class().IsA(cls)) out.emplace_back(c.get());
    for (const auto& child : go.Children()) CollectActive(*child, cls, out);
}

void DestroyActiveOfKind(const char* className) {
    const ClassInfo* cls = ClassRegistry::Get().Find(className);
    if (!cls) return;
    // Collected first and destroyed afterwards, so that the walk does not run over lists being
    // changed. The Refs are checked again because destroying one component may take a later one
    // with it.
    std::vector<Ref<Component>> found;
    World::Get().ForEachRoot([&](GameObject& root) { CollectActive(root, *cls, found); });
    for (const Ref<Component>& c : found)
        if (Component* live = c.Get()) GameObject::Destroy(live);
}

// Clears the loader's flag and drops its download however the routine ends (also when an error
// inside it ends it early), so a failed load can never leave the loader refusing every request.
struct LoadingFlag {
    Ref<MgrLoading> owner;
    bool* flag;
    std::shared_ptr<DownloadRequest>* download;
    ~LoadingFlag() {
        // The two pointers lead into the owner, so they must not be touched once it is gone.
        if (!owner.Get()) return;
        download->reset();
        *flag = false;
    }
};

}  // namespace

PC_REGISTER(MgrLoading) {
    r.Property("m_IsLoading", &MgrLoading::IsLoading)
        .Property("m_BundleRoot", &MgrLoading::BundleRoot)
        .Property("fetchProgress", &MgrLoading::FetchProgress)
        .Method("LoadScene", &MgrLoading::LoadSceneNow)
        .Method("LoadSceneDirect", &MgrLoading::LoadSceneDirectNow);
}

// Changes ASCII letters only, whatever the locale; other bytes pass unchanged. The result names
// both the bundle file and the scene.
std::string MgrLoading::Lower(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void MgrLoading::Awake() { m_BundleRoot = MgrBundle::BundleRootFor(AppFacts::Platform() == PlatformKind::Android); }

void MgrLoading::LoadScene(const std::string& name, float delay) {
    // A request during a load is dropped, not queued.
    if (m_IsLoading) return;
    m_IsLoading = true;
    StartRoutine(LoadingRoutine(Lower(name), delay));
}

void MgrLoading::LoadSceneDirect(const std::string& name, float delay) {
    if (m_IsLoading) return;
    m_IsLoading = true;
    StartRoutine(DirectRoutine(Lower(name), delay));
}

void MgrLoading::StartFetch(const std::string& url, bool cached) {
    m_Download = cached ? Downloader::Get().FetchCached(url, 0) : Downloader::Get().Start(url, DownloadKind::Bundle);
    m_FetchStarted = Time::UnscaledTime();
}

// An estimate from elapsed time, not from bytes: after 0.8 s it gives 0.9 * (1 - 1/e), about 0.57,
// after 1.6 s about 0.78, and it stays at or below 0.9 until the download is done. A failed
// download that has ended also counts as 1. With no download it is 0 during a load and 1 when
// idle.
float MgrLoading::FetchProgress() const {
    if (!m_Download) return m_IsLoading ? 0.0f : 1.0f;
    if (m_Download->IsDone()) return 1.0f;
    double t = Time::UnscaledTime() - m_FetchStarted;
    return static_cast<float>(0.9 * (1.0 - std::exp(-t / 0.8)));
}

// Sounds, bundles, repeats and delays are dropped first, so that no queued call reaches into the
// old scene; the unused assets go last, once less refers to them. Passing false keeps the objects
// made from the bundles.
void MgrLoading::CleanUpOldScene() {
    App& app = App::Instance();
    app.Audio().ClearSounds();
    app.Bundle().UnloadAllBundles(false);
    app.Tool().ClearRandomRepeats();
    app.Tool().StopAllDelays();
    for (const char* kind : kCleanedKinds) DestroyActiveOfKind(kind);
    AssetCaches::UnloadUnusedAssets();
    AssetCaches::CollectGarbage();
}

Routine MgrLoading::LoadingRoutine(std::string name, float delay) {
    LoadingFlag done{this, &m_IsLoading, &m_Download};
    // Where a scene that cannot be had sends the child back to (the castle map for a room).
    const std::string from = SceneManager::Get().ActiveSceneName();
    std::string url = m_BundleRoot + name + MgrBundle::BundleExtension;
    // Started before the delay, so the download runs alongside the delay and the fade.
    StartFetch(url, true);
    co_await WaitForSeconds(delay);

    FadeScene::FadeOut();
    co_await WaitForSeconds(FadeWait);

    CleanUpOldScene();
    std::shared_ptr<AsyncOperation> loading = SceneManager::Get().LoadSceneAsync(names::scene::Loading);
    co_await WaitDone(loading);

    FadeScene::FadeIn();
    std::string target = name;
    // Runs at most twice. If A asks for B and B fails, target becomes A and the second pass opens
    // A; should that fail too, target differs from name and the routine ends.
    for (;;) {
        // A built-in scene to go back to needs no bundle.
        const bool builtIn = target != name && SceneManager::Get().IsBuiltIn(target);
        std::shared_ptr<AssetBundle> bundle;
        if (!builtIn) {
            // The first pass uses the fetch started before the delay. On the way back m_Download
            // was reset, so a new one starts for the new url.
            if (!m_Download) StartFetch(url, true);
            co_await WaitDone(m_Download);
            if (!m_Download->Ok()) Log::Error(m_Download->Error());
            else bundle = AssetBundle::FromBytes(m_Download->Text(), url);  // a bad bundle logs its error
        }
        if (bundle || builtIn) {
            FadeScene::FadeOut();
            std::shared_ptr<AsyncOperation> scene = SceneManager::Get().LoadSceneAsync(target);
            co_await WaitDone(scene);
            FadeScene::FadeIn();
            if (bundle) bundle->Unload(false);
            // The finished operation alone does not prove success; the active scene's name decides
            // whether to stop or go on to the way back.
            if (SceneManager::Get().ActiveSceneName() == target) co_return;
            Log::Error("MgrLoading: the scene \"" + target + "\" could not be opened from " + url);
        }
        // Once only: a way back that fails too leaves the child on "Loading", where the back key
        // still leads out.
        if (target != name || !CanReturn(from, name)) co_return;
        Log::Warning("MgrLoading: \"" + name + "\" could not be loaded; back to \"" + from + "\"");
        target = from;
        url = m_BundleRoot + from + MgrBundle::BundleExtension;
        // Without this the next pass would take the failed request for the new scene's download.
        m_Download.reset();
    }
}

// Going back to the loading scene would lead nowhere, and going back to the scene that just failed
// would repeat the failure.
bool MgrLoading::CanReturn(const std::string& from, const std::string& to) {
    return !from.empty() && from != names::scene::Loading && from != to;
}

// Unlike LoadingRoutine, it shows no loading scene, skips CleanUpOldScene and starts a plain
// download in place of the cached fetch.
Routine MgrLoading::DirectRoutine(std::string name, float delay) {
    LoadingFlag done{this, &m_IsLoading, &m_Download};
    const std::string url = m_BundleRoot + name + MgrBundle::BundleExtension;
    StartFetch(url, false);
    co_await WaitForSeconds(delay);

    FadeScene::FadeOut();
    co_await WaitForSeconds(FadeWait);
    // The download has had the delay and the fade to finish; only the rest is waited for here.
    co_await WaitDone(m_Download);

    std::shared_ptr<AssetBundle> bundle;
    if (!m_Download->Ok()) Log::Error(m_Download->Error());
    else bundle = AssetBundle::FromBytes(m_Download->Text(), url);
    if (bundle) {
        std::shared_ptr<AsyncOperation> scene = SceneManager::Get().LoadSceneAsync(name);
        co_await WaitDone(scene);
        FadeScene::FadeIn();
        bundle->Unload(false);
    }
}

}  // namespace pc
