#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "support/GameFixture.h"

namespace pc {
class App;
class Camera;
class GameObject;
class MS_SEL;
class SEL_Prince;
class Rope;
}  // namespace pc

namespace pc::test {

/// The game's systems and a small content folder of their own (the App template, the built-in
/// "Loading" scene, the map's sounds), plus a small castle map: two floors, the plots, the rope
/// basket with its plot animations and a few doors.
class MapFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// streaming/<scene>.unity3d with a single named object, for the loader to reach.
    void WriteEmptyBundle(const std::string& scene);
    /// The small castle map as build/select.json; `edit` may change its objects first.
    void WriteMap(const std::function<void(nlohmann::json& objects)>& edit = {});
    /// Writes (if needed) and opens the map now, and runs one frame so everything has started.
    void OpenMap();
    /// Opens the map and runs its opening to the end (the prince may move).
    void OpenMapAndFinishOpening();

    GameObject* Find(const std::string& path) const;
    MS_SEL& Map() const;
    SEL_Prince& Prince() const;
    GameObject& PrinceObject() const;
    Rope& TheRope() const;
    Camera& MainCamera() const;
    bool SoundPlaying(const std::string& name) const;
    /// Holds finger 0 at a world point seen by the main camera (a frame runs).
    void HoldAtWorld(Vector3 world);
    void Release();

    bool m_MapWritten = false;
    Vector2 m_Finger;
};

}  // namespace pc::test
