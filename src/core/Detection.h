#pragma once
#include <functional>

#include "core/DetectionKind.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class GameObject;

/// Wide-screen helpers for the corner buttons of the interface. A screen counts as wide when the
/// main camera's aspect (width / height) is strictly above 2.0.
class Detection : public Component {
    PC_COMPONENT(Detection, Component)
public:
    static constexpr float WideAspect = 2.0f;

    /// On a wide screen, sets the object's local x by kind (Home 50, Ad -170, AdClose -432.3,
    /// Rate -3.5) and keeps its local y and z; any other kind, or a narrower screen, leaves it.
    static void AdjustForWideScreen(GameObject* go, DetectionKind kind);
    /// Runs the action on a wide screen.
    static void RunIfWide(const std::function<void()>& action);
    static bool IsWide();
};

}  // namespace pc
