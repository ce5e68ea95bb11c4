#pragma once

namespace pc {

class GameObject;

/// A picture coming back into view: from transparent to opaque with the toolkit's alpha tween.
class FadeIn {
public:
    static void Run(GameObject* go, float seconds);
};

}  // namespace pc
