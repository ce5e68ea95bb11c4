#pragma once
#include "interaction/Prince.h"
#include "platform/math/Vector2.h"

namespace pc {

class Rigidbody2D;

/// The prince of the forest, on horseback with his bow. A Shoot hot-spot makes him play "Shoot",
/// whose event fires the one arrow: a dynamic body given an impulse, so a lighter arrow flies
/// faster and further; the impulse of 5 goes along the arrow as aimed (the bow's tilt facing
/// right, 160.2 degrees facing left), and every frame the arrow is turned along its flight. The darting squirrel
/// unseats or startles him; after the fall any tap makes him climb back ("Goup").
class HUN_Prince : public Prince {
    PC_COMPONENT(HUN_Prince, Prince)
public:
    static constexpr float ArrowMassMin = 0.3f;
    static constexpr float ArrowMassMax = 0.8f;
    static constexpr float ArrowImpulse = 5;
    /// The left-facing arrow's world rotation: the bow's right-facing aim mirrored.
    static constexpr float LeftAimDegrees = 160.2f;
    static constexpr float ShrinkSeconds = 1;
    static constexpr float ShrinkScale = 0.6f;

    /// The Prince of the running hunting scene (MS_HUN's m_Prince), or null.
    static Prince* OfScene();
    /// Degrees from the right vector to v, negative when v points down; 0 for a still arrow.
    static float FlightAngle(Vector2 v);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void ActionBegin(ActionType action, GameObject* target) override;

    /// Fires the arrow from the bow (an event of the "Shoot" animation).
    void Shoot();

    // Set on the scene object.
    Ref<GameObject> m_ArrowTra;
    Ref<GameObject> m_Arrow;
    // Taken at start.
    Ref<Rigidbody2D> m_ArrowBody;
    float m_ArrowAngle = 0;

private:
    /// Plays an action's clip, whose end gives him back; without it he is given back at once.
    void PlayActionClip(const char* state);
    void OnAnyFingerDown();
    void UpdateHoofLoop();

    int m_TapListener = 0;
};

}  // namespace pc
