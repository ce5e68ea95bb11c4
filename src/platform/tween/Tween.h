#pragma once
#include <string>

#include "platform/tween/TweenArgs.h"

namespace pc {

class GameObject;

/// Tweens driven by named parameters (keys in docs/animation.md). Each call returns whether the
/// tween was accepted; bad parameters are logged with the key at fault.
///
/// A second move on an object that is already moving replaces the first when it starts (after
/// its delay): the first stops where it is and its "oncomplete" is not called. The same holds
/// for scale and rotation; value tweens never replace each other.
class Tween {
public:
    /// "position" (vector or object) and/or "x", "y", "z"; "islocal".
    static bool MoveTo(GameObject* target, const TweenArgs& args);
    /// "amount" and/or "x", "y", "z", added to the world position (the local one with "islocal").
    static bool MoveBy(GameObject* target, const TweenArgs& args);
    /// Local scale to "scale" (vector or object) and/or "x", "y", "z".
    static bool ScaleTo(GameObject* target, const TweenArgs& args);
    /// Rotation about z to "rotation" (degrees, a vector's z, or an object's) or "z", the short way
    /// round; "islocal".
    static bool RotateTo(GameObject* target, const TweenArgs& args);
    /// "from" to "to" (numbers or vectors), calling "onupdate" on the host with each value.
    static bool ValueTo(GameObject* host, const TweenArgs& args);

    /// Stops every tween of the object (no completion calls).
    static void Stop(GameObject* target);
    static void StopByName(const std::string& name);
    static void StopAll();
    static int Count(const GameObject* target);
};

}  // namespace pc
