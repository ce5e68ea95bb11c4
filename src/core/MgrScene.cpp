/*
 * Ties a scene controller to App and to the scene-loaded event. Each base hook does its own work
 * before it calls the derived one.
 */
#include "core/MgrScene.h"

#include "core/App.h"
#include "platform/net/Downloader.h"
#include "platform/scene/AssetCaches.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/SceneManager.h"

namespace pc {

PC_REGISTER(MgrScene) {}

MgrScene::~MgrScene() {
    // Covers destruction while still subscribed; OnDisable zeroes the id, so the listener is not
    // removed twice.
    if (m_LoadedListener) SceneManager::Get().RemoveLoadedListener(m_LoadedListener);
}

void MgrScene::Awake() {
    App::Instance().RegisterScene(this);
    OnSceneAwake();
}

void MgrScene::OnEnable() {
    // Zero means not subscribed, which keeps a repeated enable from adding a second listener.
    if (!m_LoadedListener)
        m_LoadedListener = SceneManager::Get().AddLoadedListener([](const std::string&) { AfterSceneLoaded(); });
    OnSceneEnable();
}

void MgrScene::OnDisable() {
    if (m_LoadedListener) {
        SceneManager::Get().RemoveLoadedListener(m_LoadedListener);
        m_LoadedListener = 0;
    }
    OnSceneDisable();
}

void MgrScene::AfterSceneLoaded() {
    Downloader::Get().ClearCache();
    AssetCaches::UnloadUnusedAssets();
    AssetCaches::CollectGarbage();
}

}  // namespace pc
