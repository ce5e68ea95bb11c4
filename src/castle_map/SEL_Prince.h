#pragma once
#include <functional>
#include <string>

#include "castle_map/FloorState.h"
#include "castle_map/Plot.h"
#include "castle_map/Rope.h"
#include "interaction/CameraFollow.h"
#include "interaction/Prince.h"
#include "platform/math/Vector2.h"

namespace pc {

/// The prince of the castle map. He walks only along the floor he is on, between its limits,
/// toward the finger the child holds. Every trip between floors or into a room is a scripted
/// sequence started by a door button: he walks to a plot, the move tween calls one of his
/// arrival methods by name, and that method plays the plot's animation and chains timed steps.
/// While a sequence runs his floor state is Changing and the child cannot steer him.
///
/// He shares the room prince's fields (walking speed, facing, base scale, animator, picture, UI
/// camera) and its facing rule, but none of its hot-spot protocol: his own Start and Update
/// replace the room prince's.
class SEL_Prince : public Prince {
    PC_COMPONENT(SEL_Prince, Prince)
public:
    /// A finger this close to him (world x) does not move him.
    static constexpr float DeadZone = 1.5f;
    /// Stored positions above this height are on the second floor.
    static constexpr float SecondFloorAbove = -10.0f;
    static constexpr float BlinkMinSeconds = 3;
    static constexpr float BlinkMaxSeconds = 8;
    /// The stairs: the climb, then the camera's move to the upper floor.
    static constexpr float StairsUpSeconds = 7;
    static constexpr float StairsUpCameraSeconds = 2;
    /// Down the stairs: the descent, then the camera's move to the lower floor.
    static constexpr float StairsDownSeconds = 5;
    static constexpr float StairsDownCameraSeconds = 4;
    /// The basket's trip between the floors, and the short "PreDown" / "UpAfter" jiggles.
    static constexpr float RopeTripSeconds = 3;
    static constexpr float RopeJiggleSeconds = 0.5f;
    /// How far left of the rope he waits for the basket, and where he steps out upstairs.
    static constexpr float RopeWaitOffset = 5;
    static constexpr float RopeStepOutOffset = 4;
    /// How far past the castle gates he walks before a field loads.
    static constexpr float FieldWalkOffset = 8;
    /// The step through the stable and kitchen doors.
    static constexpr float EnterSeconds = 0.6f;
    static constexpr float KitchenStepFactor = 1.4f;

    SEL_Prince();

    FloorState m_FloorState = FloorState::FirstFloor;
    /// x: left, y: right walking limit of the first floor (world x).
    Vector2 m_FirstFloorLimit;
    Vector2 m_SecondFloorLimit;
    /// Local position at the top of the stairs.
    Vector2 m_SecondStartPos{-25.0f, -2.4f};
    /// The overlay in front of him on the stairs.
    Ref<GameObject> m_Mask;
    Plot m_PlotStairs;
    Plot m_PlotRope;
    Plot m_PlotStable;
    Plot m_PlotKitchen;
    Plot m_PlotArmour;
    Plot m_PlotBedroom;
    Plot m_PlotArchery;
    Plot m_PlotHunting;
    Plot m_PlotStairsDown;
    Ref<CameraFollow> m_CameraFollow;
    Ref<GameObject> m_SceneRoot;
    Ref<Rope> m_Rope;

    // Door operations (the map's door buttons call them).
    void GoUpStairs();
    void GoDownStairs();
    void GoDownRope();
    void GoUpRope();
    void GoToStable();
    void GoToKitchen();
    void GoToArmour();
    void GoToBedroom();
    void GoToArchery();
    void GoToHunting();

    // Arrival methods (called by name by the move tween at the end of a walk).
    void JustStopWalk();
    void PlayStairsAnim();
    void PlayStairsDownAnim();
    void PlayRopeToDown();
    void PlayRopeToUp();
    void PlayUpAfter();
    void PlayEnterStable();
    void PlayEnterKitchen();
    void PlayEnterArmour();
    void PlayEnterBedroom();
    void EndArchery();
    void EndHunting();

    /// Faces the target, sets "Walk" and moves there at m_WalkSpeed; at the end the move tween
    /// calls `arrival` by name (none: nothing).
    void WalkToSpot(Vector3 target, const std::string& arrival);
    /// The floor a stored map position lies on.
    static FloorState FloorOf(Vector3 storedPosition);
    bool IsChanging() const { return m_FloorState == FloorState::Changing; }
    /// Walking limits of the floor he is on (none while Changing).
    const Vector2* CurrentLimit() const;

    void Start() override;
    void Update() override;

private:
    /// Stores the plot as the place to come back to and starts a sequence.
    void Remember(const Plot& plot);
    /// Runs fn on this prince after `seconds` on the shared timer, unless he is gone by then.
    void Later(float seconds, std::function<void(SEL_Prince&)> fn);
    void SetCollider(bool on);
    void ShowPicture(bool show);
    void SetFollow(bool on);
    void MoveCamera(Vector3 to, float seconds);
    /// The stairs camera target: the prince's x (at least the follow's minimum), his y raised by
    /// the follow's offset, z = 0.
    Vector3 StairsCameraPoint() const;
    void StartStairsPlot(const Plot& plot);
    void PlayRopePlot(const std::string& state);
    void Pulley(bool on);
    void SetRopeState(RopeState state);
    RopeState GetRopeState() const;
    void Blink();
    Vector3 OwnLevel(float x) const;
};

}  // namespace pc
