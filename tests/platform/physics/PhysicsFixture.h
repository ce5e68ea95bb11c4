#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace pc {

/// Writes down every trigger and collision notice its object receives, as "TriggerEnter:Other".
class Probe : public Component {
    PC_COMPONENT(Probe, Component)
public:
    struct Hit {
        std::string what;
        Collision2D collision;  ///< pointers only valid during the notice; values kept
    };
    std::vector<std::string> m_Log;
    std::vector<Hit> m_Collisions;
    /// Runs after each notice is logged (event name, the other collider).
    std::function<void(const std::string&, Collider2D&)> m_Then;

    void OnTriggerEnter2D(Collider2D& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay2D(Collider2D& o) override { Note("TriggerStay", o); }
    void OnTriggerExit2D(Collider2D& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override { NoteCollision("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { NoteCollision("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { NoteCollision("CollisionExit", c); }

    int Count(const std::string& prefix) const;
    /// The log without stay lines.
    std::vector<std::string> Changes() const;

private:
    void Note(const std::string& what, Collider2D& other);
    void NoteCollision(const std::string& what, const Collision2D& c);
};

enum class BodyKind { None, Static, Kinematic, Dynamic };

struct Desc {
    std::string name;
    Vector3 position;
    BodyKind body = BodyKind::None;
    bool trigger = false;
    Vector2 box{1, 1};  ///< used unless radius > 0
    float radius = 0;
    std::string tag = "Untagged";
    GameObject* parent = nullptr;
};

class PhysicsTest : public test::EngineFixture {
protected:
    void SetUp() override;
    /// Drops the probes' callbacks first: they capture the test's locals, and the engine reset
    /// that follows still delivers exit notices.
    void TearDown() override;
    /// Builds an object with a collider (and a rigidbody unless body is None) and a Probe.
    GameObject* Make(const Desc& desc);
    /// Runs frames until n more physics steps have run.
    void Steps(int n);
    static Probe* ProbeOf(GameObject* go) { return go->GetComponent<Probe>(); }
    static Collider2D* ColliderOf(GameObject* go) { return go->GetComponent<Collider2D>(); }
    static Rigidbody2D* BodyOf(GameObject* go) { return go->GetComponent<Rigidbody2D>(); }
};

using Lines = std::vector<std::string>;

}  // namespace pc
