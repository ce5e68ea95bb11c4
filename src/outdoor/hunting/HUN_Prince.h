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
///
/// Until his first shot the arrow rides on the bow, held there (a kinematic body, aimed as a shot
/// would leave). After a shot it turns with its flight until it first hits something; from then
/// on it lies still, flat on the grass and pointing right, until the next shot. An arrow that lost
/// its ground (the forest tile under it moved on) comes back to the bow.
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
    /// So far below the bow an arrow has nothing under it any more.
    static constexpr float LostDepth = 12;

    /// The Prince of the running hunting scene (MS_HUN's m_Prince), or null.
    static Prince* OfScene();
    /// Degrees from the right vector to v, negative when v points down; 0 for a still arrow.
    static float FlightAngle(Vector2 v);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void ActionBegin(ActionType action, GameObject* target) override;

    /// Fires the arrow from the bow (an event of the "Shoot" animation).
    void Shoot();
    /// Whether the arrow rides on the bow (before the first shot, or after it was lost).
    bool IsArrowNocked() const { return m_Nocked; }
    /// Whether the last shot's arrow has come down and lies still.
    bool IsArrowLanded() const { return m_Landed; }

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
    void UpdateArrow();
    /// Back on the bow: kinematic, so neither gravity nor the ground moves it until the shot.
    void NockArrow();
    /// Puts the arrow at the bow point, aimed as Shoot would send it.
    void PlaceArrowAtBow();
    /// The arrow's first hit after a shot: it stops turning with its path and lies down flat.
    /// Left turning, a body resting on the ground still reads one step of gravity, straight down,
    /// which stood the arrow on its point above the grass.
    void LandArrow();

    int m_TapListener = 0;
    bool m_Nocked = false;
    bool m_Landed = false;
};

}  // namespace pc
