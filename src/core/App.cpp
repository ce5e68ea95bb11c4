/*
 * Makes and wires the object that holds the game's managers, and hands them out through accessors.
 * Instance returns the registered App or instantiates the template; Awake applies launch
 * overrides, registers the App, keeps it across scene changes and finds or makes each manager. The
 * overrides come first because the rest of Awake reads the edition and the debug switch. The scene
 * controller is kept apart: it is registered from outside through RegisterScene, and Scene makes a
 * stand-by when none lives.
 */
#include "core/App.h"

#include "core/ContentNames.h"
#include "core/Edition.h"
#include "core/LaunchOptions.h"
#include "core/MgrAudio.h"
#include "core/MgrBundle.h"
#include "core/MgrData.h"
#include "core/MgrLoading.h"
#include "core/MgrPrefab.h"
#include "core/MgrResource.h"
#include "core/MgrScene.h"
#include "core/MgrTool.h"
#include "platform/net/Downloader.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/services/ActivityBridge.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

namespace pc {
namespace {
constexpr const char* kAppObjectName = "App";
constexpr const char* kDataChildName = "MgrData";
constexpr const char* kHuaWeiUpdateMethod = "HWCheckUpdate";
constexpr int kPhoneFrameRate = 60;
}  // namespace

Ref<App> App::s_Instance;

PC_REGISTER(App) {
    r.Field("_ExportType", &App::m_ExportType)
        .Field("_AssetType", &App::m_AssetType)
        .Field("_AppID", &App::m_AppID)
        .Field("_RateUrlApplePay", &App::m_RateUrlApplePay)
        .Field("_RateUrlGoogleFree", &App::m_RateUrlGoogleFree)
        .Field("_RateUrlAmazonFree", &App::m_RateUrlAmazonFree)
        .Field("_RateUrlHuaWeiFree", &App::m_RateUrlHuaWeiFree)
        .Field("_RateUrlGooglePaid", &App::m_RateUrlGooglePaid)
        .Field("_RateUrlAmazonPaid", &App::m_RateUrlAmazonPaid)
        .Field("_RateUrlHuaWeiPaid", &App::m_RateUrlHuaWeiPaid)
        .Field("_StoreUrlGoogle", &App::m_StoreUrlGoogle)
        .Field("_StoreUrlAmazon", &App::m_StoreUrlAmazon)
        .Field("_StoreUrlHuaWei", &App::m_StoreUrlHuaWei)
        .Field("_Debug", &App::m_Debug);
    // Goes through Current, not Instance, so that reading the value never creates an App; without
    // one the result is null.
    ClassRegistry::Get().AddStatic("App.ExportType", []() -> nlohmann::json {
        App* app = App::Current();
        return app ? nlohmann::json(EnumToString(app->GetExportType())) : nlohmann::json(nullptr);
    });
}

App* App::Current() { return s_Instance.Get(); }

App& App::Instance() {
    if (App* app = s_Instance.Get()) return *app;
    GameObject* go = nullptr;
    if (std::shared_ptr<pc::Prefab> tmpl = Resources::LoadPrefab(names::view::App)) go = tmpl->Instantiate(nullptr);
    if (!go) {
        // Without its template the game still needs a root to run on: a bare one with defaults.
        Log::Error("App: the resource \"App\" could not be made; starting with default settings");
        auto bare = GameObject::CreateDetached(kAppObjectName);
        // The data child is attached before the App component is added, because Awake looks it up
        // by name and logs an error when it is missing.
        GameObject* data = bare->AdoptChild(GameObject::CreateDetached(kDataChildName));
        data->AddComponent<MgrData>();
        bare->AddComponent<App>();
        go = World::Get().Active().AddRoot(std::move(bare));
    }
    go->SetName(kAppObjectName);
    App* app = go->GetComponent<App>();
    if (!app) {
        Log::Error("App: the resource \"App\" has no App component; adding one with default settings");
        app = go->AddComponent<App>();
    }
    // Awake normally registers the App itself; this covers the case where it has not done so by
    // now.
    if (!s_Instance.Get()) s_Instance = app;
    return *s_Instance.Get();
}

// These accessors dereference without a check, so they may be used only after Awake has filled the
// references.
MgrTool& App::Tool() const { return *m_Tool; }
MgrData& App::Data() const { return *m_Data; }
MgrResource& App::Resource() const { return *m_Resource; }
MgrBundle& App::Bundle() const { return *m_Bundle; }
MgrAudio& App::Audio() const { return *m_Audio; }
MgrPrefab& App::Prefab() const { return *m_Prefab; }
MgrLoading& App::Loading() const { return *m_Loading; }

MgrScene& App::Scene() {
    if (MgrScene* scene = m_Scene.Get()) return *scene;
    // Not under App: the stand-by controller dies with the current scene.
    GameObject* go = GameObject::Create("MgrScene");
    MgrScene* scene = go->AddComponent<MgrScene>();
    // Adding the component may already have registered a controller through RegisterScene, and
    // that registration is kept.
    if (!m_Scene.Get()) m_Scene = scene;
    return *scene;
}

void App::RegisterScene(MgrScene* scene) {
    if (!scene) {
        Log::Error("MgrScene Error!");
        return;
    }
    // The latest controller replaces the earlier one, so during a scene change the last to
    // register is the one Scene returns.
    m_Scene = scene;
}

const std::string& App::RateUrlFor(ExportType edition) const {
    switch (edition) {
        case ExportType::GoogleFree: return m_RateUrlGoogleFree;
        case ExportType::GooglePaid: return m_RateUrlGooglePaid;
        case ExportType::AmazonFree: return m_RateUrlAmazonFree;
        case ExportType::AmazonPaid: return m_RateUrlAmazonPaid;
        case ExportType::HuaWeiFree: return m_RateUrlHuaWeiFree;
        case ExportType::HuaWeiPaid: return m_RateUrlHuaWeiPaid;
        case ExportType::ApplePay: return m_RateUrlApplePay;
    }
    // Reached only for a value outside the listed editions, which then gets the free Google link.
    return m_RateUrlGoogleFree;
}

const std::string& App::RateUrl() const { return RateUrlFor(m_ExportType); }

// Reuses a manager found on the App object or below it, so the template can supply one with its
// own settings; otherwise adds a new child carrying it.
template <class T>
T* App::FindOrCreateManager(const char* name) {
    if (T* found = Owner().GetComponentInChildren<T>(true)) return found;
    GameObject* child = GameObject::Create(name, &Owner());
    return child->AddComponent<T>();
}

// Launch options win over the template's values. An unknown edition name is logged and leaves the
// template's edition in place. The debug option is optional rather than a plain flag, so an
// explicit false also overrides, while an absent one changes nothing.
void App::ApplyLaunchOverrides() {
    const LaunchOptions& o = LaunchOptions::Current();
    if (!o.edition.empty()) {
        if (auto e = Edition::FromName(o.edition)) m_ExportType = *e;
        else Log::Error("App: --edition " + o.edition + " is not an edition (GoogleFree ... ApplePay)");
    }
    if (o.debug) m_Debug = *o.debug;
}

void App::Awake() {
    ApplyLaunchOverrides();

    Downloader::Get().ClearCache();
    // Registration comes before the managers are made, so one that calls Instance while waking
    // gets this App instead of starting another. An App that is already registered keeps its
    // place.
    if (!s_Instance.Get()) s_Instance = this;
    GameObject::DontDestroyOnLoad(&Owner());

    GameObject* dataChild = Owner().FindChild(kDataChildName);
    MgrData* data = dataChild ? dataChild->GetComponent<MgrData>() : nullptr;
    if (!data) {
        Log::Error("App: the template has no \"MgrData\" child with MgrData; making one with zero values");
        // A child that exists but lacks the component is kept and only gets the component added.
        if (!dataChild) dataChild = GameObject::Create(kDataChildName, &Owner());
        data = dataChild->AddComponent<MgrData>();
    }
    m_Data = data;
    m_Tool = FindOrCreateManager<MgrTool>("MgrTool");
    m_Resource = FindOrCreateManager<MgrResource>("MgrResource");
    m_Bundle = FindOrCreateManager<MgrBundle>("MgrBundle");
    m_Audio = FindOrCreateManager<MgrAudio>("MgrAudio");
    m_Prefab = FindOrCreateManager<MgrPrefab>("MgrPrefab");
    m_Loading = FindOrCreateManager<MgrLoading>("MgrLoading");

    const PlatformKind platform = AppFacts::Platform();
    // Other platforms keep their own frame rate; on phones both the game clock and the platform
    // layer are given the same target.
    if (platform == PlatformKind::Android || platform == PlatformKind::IPhone) {
        Time::SetTargetFrameRate(kPhoneFrameRate);
        AppFacts::SetTargetFrameRate(kPhoneFrameRate);
    }

    Log::SetEnabled(m_Debug);

    if (Edition::ChecksHuaWeiUpdate(m_ExportType)) ActivityBridge::Call(kHuaWeiUpdateMethod);
}

}  // namespace pc
