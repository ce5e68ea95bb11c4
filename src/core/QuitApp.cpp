/*
 * Polls the back key and carries out what m_BackType selects. It keeps no state between frames, so
 * while the key is held the repeats are stopped elsewhere: by the ConfirmView lookup here and by
 * MgrLoading ignoring a second request.
 */
#include "core/QuitApp.h"

#include "core/App.h"
#include "core/ConfirmView.h"
#include "core/ContentNames.h"
#include "core/MgrLoading.h"
#include "core/UiRootLookup.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/services/AppFacts.h"

namespace pc {

PC_REGISTER(QuitApp) { r.Field("_BackType", &QuitApp::m_BackType).Field("LevelName", &QuitApp::m_LevelName); }

void QuitApp::Update() {
    if (!Input::Get().GetKey(Key::Back)) return;
    switch (m_BackType) {
        case BackType::EXP: {
            // An open confirmation blocks another one in the following frames.
            if (GameObject::FindObjectOfType<ConfirmView>()) return;
            std::shared_ptr<Prefab> view = Resources::LoadPrefab(names::view::ConfirmView);
            if (!view) return;
            GameObject* go = UiRootLookup::InstantiateView(*view, "QuitApp");
            if (!go) return;
            // This branch loads nothing itself; it passes the target scene on to the view.
            if (auto* confirm = go->GetComponentInChildren<ConfirmView>(true)) confirm->m_BackLevelName = m_LevelName;
            return;
        }
        case BackType::Quit: AppFacts::RequestQuit(); return;
        case BackType::Defult:
        case BackType::Title: App::Instance().Loading().LoadScene(m_LevelName, 0); return;
    }
}

}  // namespace pc
