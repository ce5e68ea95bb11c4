#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace pc {

class AssetBundle;
class Prefab;

/// Fetches bundle files (<streaming assets>/<name>.unity3d) and takes single templates out of
/// them. Every asset taken costs one download of its bundle, and the bundle is released right
/// after, so no bundle stays held once its asset has been taken.
class MgrBundle : public Component {
    PC_COMPONENT(MgrBundle, Component)
public:
    static constexpr const char* BundleExtension = ".unity3d";
    using AssetCallback = std::function<void(std::shared_ptr<Prefab>)>;
    /// Told when the asset cannot be had (the bundle failed to come, or lacks the asset).
    using FailCallback = std::function<void()>;

    /// "file://" + streaming assets + "/" (the streaming path + "/" alone on Android).
    static std::string BundleRootFor(bool android);
    const std::string& BundleRoot() const { return m_BundleRoot; }
    std::string BundleUrl(const std::string& name) const { return m_BundleRoot + name + BundleExtension; }

    bool HasBundle(const std::string& name) const { return m_Bundles.count(name) != 0; }
    std::size_t HeldCount() const { return m_Bundles.size(); }

    // Routines: start them on the caller's own component (StartRoutine(bundle.LoadAsset(...))).
    /// Downloads the bundle file and holds it; a failed download logs its error text.
    Routine DownloadBundle(std::string name);
    /// Makes sure the bundle is held, passes the asset to the callback (not called when the
    /// bundle or the asset cannot be had; `failed` is, after the error is logged), then releases
    /// the bundle. Requests for one bundle at any spacing each get their asset.
    Routine LoadAsset(std::string bundle, std::string asset, AssetCallback callback, FailCallback failed = {});
    /// LoadAsset with the asset's load awaited (it arrives a frame later).
    Routine LoadAssetAsync(std::string bundle, std::string asset, AssetCallback callback, FailCallback failed = {});

    void UnloadBundle(const std::string& name, bool unloadAllLoadedObjects);
    void UnloadAllBundles(bool unloadAllLoadedObjects);

    void Awake() override;
    void Start() override;

private:
    /// `fetched` receives a handle of its own on the downloaded bundle, never the held one:
    /// another request may take the held one and release it before this one looks.
    static Routine DownloadSteps(Ref<MgrBundle> self, std::string name,
                                 std::shared_ptr<std::shared_ptr<AssetBundle>> fetched = nullptr);
    static Routine LoadSteps(Ref<MgrBundle> self, std::string bundle, std::string asset, AssetCallback callback,
                             FailCallback failed, bool async);
    /// Takes the held bundle of that name out of the table (null when none is held), so that no
    /// other request can use it once this one has started to take its asset.
    std::shared_ptr<AssetBundle> Claim(const std::string& name);
    /// Starts the routine on this component and waits for it from the caller's routine.
    detail::WaitAwaiter RunHere(Routine routine);

    std::map<std::string, std::shared_ptr<AssetBundle>> m_Bundles;
    std::string m_BundleRoot;
};

}  // namespace pc
