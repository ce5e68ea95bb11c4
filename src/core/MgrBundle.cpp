#include "core/MgrBundle.h"

#include <filesystem>

#include "platform/net/Downloader.h"
#include "platform/scene/AssetBundle.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Prefab.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/time/Routines.h"

namespace pc {

PC_REGISTER(MgrBundle) {}

std::string MgrBundle::BundleRootFor(bool android) {
    // A file address needs an absolute path; --content may have given a relative one.
    std::error_code ec;
    std::filesystem::path streaming = std::filesystem::absolute(ContentPaths::StreamingAssets(), ec);
    const std::string path = ec ? ContentPaths::StreamingAssets() : streaming.lexically_normal().string();
    return (android ? std::string() : std::string("file://")) + path + "/";
}

void MgrBundle::Awake() { m_BundleRoot = BundleRootFor(false); }

void MgrBundle::Start() {
    if (AppFacts::Platform() == PlatformKind::Android) m_BundleRoot = BundleRootFor(true);
}

detail::WaitAwaiter MgrBundle::RunHere(Routine routine) {
    std::uint64_t id = Routines::Get().Start(Id(), std::move(routine));
    return WaitUntil([id] { return id == 0 || !Routines::Get().IsRunning(id); });
}

Routine MgrBundle::DownloadBundle(std::string name) { return DownloadSteps(this, std::move(name)); }

Routine MgrBundle::DownloadSteps(Ref<MgrBundle> self, std::string name,
                                 std::shared_ptr<std::shared_ptr<AssetBundle>> fetched) {
    if (!self || self->HasBundle(name)) co_return;
    const std::string url = self->BundleUrl(name);
    std::shared_ptr<DownloadRequest> download = Downloader::Get().Start(url, DownloadKind::Bundle);
    co_await WaitDone(download);
    if (!self) co_return;
    if (!download->Ok()) {
        Log::Error(download->Error());
    } else if (!self->HasBundle(name)) {
        if (auto bundle = AssetBundle::FromBytes(download->Text(), url)) {
            if (fetched) *fetched = bundle;
            self->m_Bundles[name] = std::move(bundle);
        }
    } else if (fetched) {
        *fetched = AssetBundle::FromBytes(download->Text(), url);
    }
    download.reset();
}

Routine MgrBundle::LoadAsset(std::string bundle, std::string asset, AssetCallback callback) {
    return LoadSteps(this, std::move(bundle), std::move(asset), std::move(callback), false);
}

Routine MgrBundle::LoadAssetAsync(std::string bundle, std::string asset, AssetCallback callback) {
    return LoadSteps(this, std::move(bundle), std::move(asset), std::move(callback), true);
}

Routine MgrBundle::LoadSteps(Ref<MgrBundle> self, std::string bundle, std::string asset, AssetCallback callback,
                             bool async) {
    if (!self) co_return;
    if (auto it = self->m_Bundles.find(bundle); it != self->m_Bundles.end()) {
        std::shared_ptr<AssetBundle> held = it->second;
        std::shared_ptr<Prefab> loaded = held->LoadAsset(asset);
        if (async) co_await NextFrame();
        if (!loaded) Log::Error("MgrBundle: bundle \"" + bundle + "\" holds no asset \"" + asset + "\"");
        else if (callback) Guarded("MgrBundle.LoadAsset callback", [&] { callback(loaded); });
        if (self) self->UnloadBundle(bundle, false);
        co_return;
    }
    auto fetched = std::make_shared<std::shared_ptr<AssetBundle>>();
    co_await self->RunHere(DownloadSteps(self, bundle, fetched));
    if (!self) co_return;
    // Two requests for one bundle at once: the first to finish takes its asset and releases the
    // bundle before the second looks, so the second uses the copy it downloaded itself.
    if (!self->HasBundle(bundle) && *fetched) self->m_Bundles[bundle] = *fetched;
    if (!self->HasBundle(bundle)) co_return;
    co_await self->RunHere(LoadSteps(self, bundle, asset, std::move(callback), async));
}

void MgrBundle::UnloadBundle(const std::string& name, bool unloadAllLoadedObjects) {
    auto it = m_Bundles.find(name);
    if (it == m_Bundles.end()) return;
    std::shared_ptr<AssetBundle> bundle = std::move(it->second);
    m_Bundles.erase(it);
    bundle->Unload(unloadAllLoadedObjects);
}

void MgrBundle::UnloadAllBundles(bool unloadAllLoadedObjects) {
    std::map<std::string, std::shared_ptr<AssetBundle>> held;
    held.swap(m_Bundles);
    for (auto& [name, bundle] : held) bundle->Unload(unloadAllLoadedObjects);
}

}  // namespace pc
