#pragma once
#include <functional>
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace pc {

class GameObject;

/// Makes and removes scene objects for scene code: templates taken from bundles (every prop
/// animation a room makes), destruction now or later, the parental gate over the UI, and the
/// store's in-app review in the Google editions.
class MgrPrefab : public Component {
    PC_COMPONENT(MgrPrefab, Component)
public:
    using ObjectCallback = std::function<void(GameObject*)>;

    /// Asynchronous: takes the template `name` out of the bundle `name`, makes a copy and, with a
    /// parent, puts it under the parent with the template's stored position as its local one;
    /// then calls the callback. Nothing is made (and no callback runs) when the template cannot be
    /// had, or when the given parent is gone by the time the template arrives; then `failed` runs
    /// instead (after the error is logged), so that the caller can be used again.
    void LoadTemplate(GameObject* parent, const std::string& name, ObjectCallback callback,
                      std::function<void()> failed = {});
    /// Destroys the object at the end of this frame (delay 0) or after the delay, then reclaims
    /// unused assets. A scene change through the loading scene cancels a pending one.
    void DestroyLater(GameObject* go, float delay);
    /// Asks the store for an in-app review (Google editions only) and logs "CreatReviewView".
    void CreatReviewView();
    /// Opens the parental number gate "Lock/NumLockView" under the UI root; `onPass` runs when the
    /// adult passes it. Returns the view, or null (logged) while the view cannot be had.
    GameObject* ShowParentLock(std::function<void()> onPass);

private:
    void RequestReview();
    Routine ReviewRoutine();
};

}  // namespace pc
