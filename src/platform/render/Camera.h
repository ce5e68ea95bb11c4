#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace pc {

enum class CameraClearFlags { SolidColor, Depth, Nothing };
template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<CameraClearFlags, const char*> items[] = {{CameraClearFlags::SolidColor, "SolidColor"},
                                                                         {CameraClearFlags::Depth, "Depth"},
                                                                         {CameraClearFlags::Nothing, "Nothing"}};
};

/// An orthographic camera looking down +z from its object's position; it shows
/// 2 x orthographicSize world units of height and aspect times that of width over the whole
/// screen. Rotation of the object is not applied. Cameras draw in order of depth; each draws
/// the renderers whose layer is in its culling mask.
class Camera : public Component {
    PC_COMPONENT(Camera, Component)
public:
    Camera();
    ~Camera() override;

    float OrthographicSize() const { return m_OrthographicSize; }
    /// Sizes of zero or below are refused (logged).
    void SetOrthographicSize(float size);
    /// Screen width / height.
    float Aspect() const;
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    int CullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask & (1 << layer)) != 0; }
    Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color c) { m_BackgroundColor = c; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_ClearFlags = f; }

    /// Screen pixels (top-left origin; z = distance in front of the camera) to world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// World to screen pixels (top-left origin); z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;
    /// The world rectangle the camera shows.
    Rect ViewRect() const;

    /// The first active and enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// The camera of the first active object with this tag that has an enabled camera, or null.
    static Camera* FindByTag(const std::string& tag);
    /// Active and enabled cameras, by depth (creation order among equals).
    static std::vector<Camera*> AllCameras();

private:
    float m_OrthographicSize = 5;
    float m_Depth = 0;
    int m_CullingMask = -1;
    Color m_BackgroundColor{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
};

}  // namespace pc
