#pragma once
// A UI scene for the toolkit tests: 1024 x 768 pixels (one UI unit per pixel), a main camera of
// size 5 at the origin and a UI camera of size 1 over a UI root placed away from the world at x = 100.
#include <string>
#include <vector>

#include "platform/render/RenderTestKit.h"
#include "platform/scene/Layers.h"
#include "platform/ui/UICollider.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace pc::test {

class UIFixture : public RenderFixture {
protected:
    UIFixture() {
        m_Width = 1024;
        m_Height = 768;
    }
    void SetUp() override {
        RenderFixture::SetUp();
        MakeArt("ui/white", 8, 8, kWhite);
        m_Main = MakeCamera("MainCamera", {0, 0, -10}, 5);
        m_Main->SetCullingMask(~(1 << Layers::UI));
        m_UICamera = MakeCamera("UICamera", {100, 0, -10}, 1);
        m_UICamera->SetCullingMask(1 << Layers::UI);
        m_UICamera->SetClearFlags(CameraClearFlags::Depth);
        m_UICamera->SetDepth(1);
        GameObject* root = GameObject::Create("UI Root");
        root->SetLayer(Layers::UI);
        root->SetPosition({100, 0, 0});
        m_Root = root->AddComponent<UIRoot>();
    }

    /// A UI object under parent (the root when null) at a local position in UI units.
    GameObject* MakeUI(const std::string& name, Vector3 local, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : &m_Root->Owner());
        go->SetLayer(Layers::UI);
        go->SetLocalPosition(local);
        return go;
    }
    /// A white sprite of w x h UI units with a hit box of its size.
    UISprite* MakeButton(const std::string& name, Vector3 local, int w, int h, int depth = 0,
                         GameObject* parent = nullptr) {
        GameObject* go = MakeUI(name, local, parent);
        auto* s = go->AddComponent<UISprite>();
        s->SetSpriteName("ui/white");
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        go->AddComponent<UICollider>();
        return s;
    }
    UIPanel* MakePanel(const std::string& name, int depth, Vector3 local = {}, GameObject* parent = nullptr) {
        GameObject* go = MakeUI(name, local, parent);
        auto* p = go->AddComponent<UIPanel>();
        p->SetDepth(depth);
        return p;
    }
    /// Screen pixel of a point given in the root's UI units.
    static Vector2 ScreenOfUI(float x, float y) { return {512 + x, 384 - y}; }
    /// Screen pixel of a world point seen by the main camera (76.8 pixels per unit).
    Vector2 ScreenOfWorld(float x, float y) const {
        Vector3 s = m_Main->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
    void Tap(Vector2 screen, int finger = 0) {
        Input::Get().Inject(finger, TouchPhase::Began, screen);
        Frames(1);
        Input::Get().Inject(finger, TouchPhase::Ended, screen);
        Frames(1);
    }

    Camera* m_Main = nullptr;
    Camera* m_UICamera = nullptr;
    UIRoot* m_Root = nullptr;
};

}  // namespace pc::test
