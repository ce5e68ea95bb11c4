#pragma once
#include <functional>
#include <string>

namespace pc {

class GameObject;

/// Loads a template for a bedroom scene with a way out. The template loader says nothing back
/// when a template bundle is missing or damaged (it logs the bundle's error and makes nothing),
/// which would leave the prince hidden in Action for good. So when no instance has come after
/// WaitSeconds, an error naming the template is logged and `missing` runs instead (the scene
/// gives the prince back); an instance that still turns up later is thrown away.
class TemplateGuard {
public:
    /// Bundles are local files: they arrive within a few frames, this only catches the lost ones.
    static constexpr float WaitSeconds = 3;

    static void Load(GameObject* parent, const std::string& name, std::function<void(GameObject*)> ready,
                     std::function<void()> missing);
};

}  // namespace pc
