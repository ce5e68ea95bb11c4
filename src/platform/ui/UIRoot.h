#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class Camera;
class GameObject;

/// How the objects under a UI root reach the screen: through the camera on the object tagged
/// "UICamera" when there is one, else as if an orthographic camera of size 1 sat at the root.
struct UIProjection {
    const Camera* camera = nullptr;
    Vector3 origin;  ///< the stand-in camera's position when there is no UI camera
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    float PixelsPerUnit() const;
};

/// The top of a UI tree. Its objects are laid out in UI units: the screen is manualHeight (768)
/// units high whatever its pixel size, and aspect times that wide; the root scales itself so
/// that the UI camera shows exactly that.
class UIRoot : public Component {
    PC_COMPONENT(UIRoot, Component)
public:
    UIRoot();
    ~UIRoot() override;

    int ManualHeight() const { return m_ManualHeight; }
    /// Heights below 1 are refused (logged).
    void SetManualHeight(int height);
    float ActiveHeight() const { return float(m_ManualHeight); }
    float ActiveWidth() const;
    /// UI units per screen pixel.
    float PixelSizeAdjustment() const;

    UIProjection Projection() const;
    /// Sets the root's scale for the current UI camera (done every frame and on wake).
    void UpdateScale();

    void Awake() override;
    void Update() override;

    /// The first active root, or null.
    static UIRoot* Find();
    /// The root an object is under (itself included), or null.
    static UIRoot* Of(const GameObject* go);
    static std::vector<UIRoot*> All();
    /// The enabled camera on the object tagged "UICamera", or null.
    static Camera* UICameraComponent();

private:
    int m_ManualHeight = 768;
};

}  // namespace pc
