/*
 * Downloads bundle files, holds them by name and hands single assets to callbacks. A load first
 * claims a held bundle; failing that it runs a download on this component, claims again, and falls
 * back on its own handle if another request was quicker. The work is done in static coroutines
 * that carry a Ref to the manager and test it after waiting for a download, since the component
 * may be destroyed meanwhile.
 */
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

// The routine belongs to this component, not to the caller, so it does not depend on the caller's
// life. An id of 0 counts as finished, otherwise the caller would wait on a routine that never
// ran.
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
    } else if (auto parsed = AssetBundle::FromBytes(download->Text(), url)) {
        // Another request may have stored the same bundle during the download. The held copy then
        // stays, and this one goes to the requester alone.
        if (self->HasBundle(name)) {
            if (fetched) *fetched = std::move(parsed);
        } else {
            // A second handle on the same source, so that unloading the held one does not unload
            // this one. It must be made before parsed is moved into the table.
            if (fetched) *fetched = std::make_shared<AssetBundle>(parsed->Label(), parsed->Source());
            self->m_Bundles[name] = std::move(parsed);
        }
    }
    download.reset();
}

Routine MgrBundle::LoadAsset(std::string bundle, std::string asset, AssetCallback callback, FailCallback failed) {
    return LoadSteps(this, std::move(bundle), std::move(asset), std::move(callback), std::move(failed), false);
}

Routine MgrBundle::LoadAssetAsync(std::string bundle, std::string asset, AssetCallback callback, FailCallback failed) {
    return LoadSteps(this, std::move(bundle), std::move(asset), std::move(callback), std::move(failed), true);
}

// The entry leaves the table even when its bundle turns out to be unloaded; the null result then
// makes LoadSteps download it afresh.
std::shared_ptr<AssetBundle> MgrBundle::Claim(const std::string& name) {
    auto it = m_Bundles.find(name);
    if (it == m_Bundles.end()) return nullptr;
    std::shared_ptr<AssetBundle> held = std::move(it->second);
    m_Bundles.erase(it);
    return held && held->IsLoaded() ? held : nullptr;
}

Routine MgrBundle::LoadSteps(Ref<MgrBundle> self, std::string bundle, std::string asset, AssetCallback callback,
                             FailCallback failed, bool async) {
    // Capturing by reference works across the waits because the parameter lives in the coroutine's
    // frame.
    auto fail = [&failed] {
        if (failed) Guarded("MgrBundle.LoadAsset failure callback", failed);
    };
    if (!self) co_return;
    std::shared_ptr<AssetBundle> source = self->Claim(bundle);
    if (!source) {
        auto fetched = std::make_shared<std::shared_ptr<AssetBundle>>();
        co_await self->RunHere(DownloadSteps(self, bundle, fetched));
        if (!self) co_return;
        // Two requests for one bundle at once: whichever looks first takes the held copy, and the
        // other falls back on the handle it downloaded itself.
        source = self->Claim(bundle);
        if (!source && *fetched && (*fetched)->IsLoaded()) source = *fetched;
        if (!source) {
            fail();  // the download's error is logged already
            co_return;
        }
    }
    std::shared_ptr<Prefab> loaded = source->LoadAsset(asset);
    // The asset is already loaded here; only its delivery is put off by a frame. The local source
    // keeps the claimed bundle alive meanwhile.
    if (async) co_await NextFrame();
    if (!loaded) {
        Log::Error("MgrBundle: bundle \"" + bundle + "\" holds no asset \"" + asset + "\"");
        source->Unload(false);
        fail();
        co_return;
    }
    if (callback) Guarded("MgrBundle.LoadAsset callback", [&] { callback(loaded); });
    source->Unload(false);  // released; the objects made from it stay
}

void MgrBundle::UnloadBundle(const std::string& name, bool unloadAllLoadedObjects) {
    auto it = m_Bundles.find(name);
    if (it == m_Bundles.end()) return;
    // Taken out of the table before unloading, so HasBundle never reports a bundle that is being
    // released.
    std::shared_ptr<AssetBundle> bundle = std::move(it->second);
    m_Bundles.erase(it);
    bundle->Unload(unloadAllLoadedObjects);
}

void MgrBundle::UnloadAllBundles(bool unloadAllLoadedObjects) {
    std::map<std::string, std::shared_ptr<AssetBundle>> held;
    // The swap empties the table before the first Unload, so the loop walks a private map.
    held.swap(m_Bundles);
    for (auto& [name, bundle] : held) bundle->Unload(unloadAllLoadedObjects);
}

}  // namespace pc
