#pragma once
#include <string>

#include "core/ExportType.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace pc {

class MgrTool;
class MgrData;
class MgrResource;
class MgrBundle;
class MgrAudio;
class MgrPrefab;
class MgrScene;
class MgrLoading;

/// The one root of the running game. Made from the resource "App" on the first call of
/// Instance(), it survives every scene change with its managers and carries the build's
/// configuration (edition, promotion id, rating links, debug switch). Every component reaches the
/// managers through it: App::Instance().Audio().PlaySound(...).
class App : public Component {
    PC_COMPONENT(App, Component)
public:
    /// The registered App; makes it from the resource "App" when there is none (or it is gone).
    static App& Instance();
    /// The registered App if one lives, without making one.
    static App* Current();

    MgrTool& Tool() const;
    MgrData& Data() const;
    MgrResource& Resource() const;
    MgrBundle& Bundle() const;
    MgrAudio& Audio() const;
    MgrPrefab& Prefab() const;
    MgrLoading& Loading() const;
    /// The registered scene controller; when it is gone, a bare stand-by controller on a new
    /// object "MgrScene" in the current scene.
    MgrScene& Scene();
    /// The registered controller as the controller class of the caller's scene, or null.
    template <class T>
    T* SceneAs() {
        return dynamic_cast<T*>(&Scene());
    }
    /// Called by every scene controller when it wakes. Null is refused with "MgrScene Error!".
    void RegisterScene(MgrScene* scene);

    ExportType GetExportType() const { return m_ExportType; }
    AssetType GetAssetType() const { return m_AssetType; }
    int AppID() const { return m_AppID; }
    bool DebugSwitch() const { return m_Debug; }
    /// The store page the rating prompt opens in this edition.
    const std::string& RateUrl() const;
    const std::string& RateUrlFor(ExportType edition) const;

    void Awake() override;

    // Configuration, set on the App template (document names "_ExportType", "_AppID", ...) and
    // never changed while the game runs.
    ExportType m_ExportType = ExportType::GoogleFree;
    AssetType m_AssetType = AssetType::Bundle;
    int m_AppID = 0;
    std::string m_RateUrlApplePay;
    std::string m_RateUrlGoogleFree;
    std::string m_RateUrlAmazonFree;
    std::string m_RateUrlHuaWeiFree;
    std::string m_RateUrlGooglePaid;
    std::string m_RateUrlAmazonPaid;
    std::string m_RateUrlHuaWeiPaid;
    std::string m_StoreUrlGoogle;
    std::string m_StoreUrlAmazon;
    std::string m_StoreUrlHuaWei;
    bool m_Debug = true;

private:
    template <class T>
    T* FindOrCreateManager(const char* name);
    void ApplyLaunchOverrides();

    Ref<MgrTool> m_Tool;
    Ref<MgrData> m_Data;
    Ref<MgrResource> m_Resource;
    Ref<MgrBundle> m_Bundle;
    Ref<MgrAudio> m_Audio;
    Ref<MgrPrefab> m_Prefab;
    Ref<MgrScene> m_Scene;
    Ref<MgrLoading> m_Loading;

    static Ref<App> s_Instance;
};

}  // namespace pc
