/*
 * Plays the dog's part of the ball scene as a sequence: LookForBall starts the chase, Update moves
 * the dog until it has the ball, ReturnHome runs it back, FinishBall loads the hand-over and
 * GiveBack restores the room. The chase is moved by hand in Update, the way back by a tween whose
 * end arrives through OnComplete. m_Chasing separates the two, so Update does nothing outside the
 * chase.
 */
#include "rooms/stable/STA_Dog.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "interaction/CameraFollow.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "rooms/RoomTemplate.h"
#include "rooms/stable/DogRoot.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {

// m_OnArrive holds a function, so its entry reports only whether one is set.
PC_REGISTER(STA_Dog) {
    r.Field("m_WalkSpeed", &STA_Dog::m_WalkSpeed)
        .Field("m_Transform", &STA_Dog::m_Transform)
        .Field("m_Animator", &STA_Dog::m_Animator)
        .Custom("m_OnArrive", nullptr,
                [](const STA_Dog& d) -> nlohmann::json { return static_cast<bool>(d.m_OnArrive); })
        .Field("m_Renderer", &STA_Dog::m_Renderer)
        .Field("m_Root", &STA_Dog::m_Root)
        .Field("m_HomePosition", &STA_Dog::m_HomePosition)
        .Field("m_ScenePrince", &STA_Dog::m_ScenePrince)
        .Field("m_CameraFollow", &STA_Dog::m_CameraFollow)
        .Field("m_Chasing", &STA_Dog::m_Chasing)
        .Field("m_Ball", &STA_Dog::m_Ball)
        .Method("LookForBall", &STA_Dog::LookForBall)
        .Method("OnComplete", &STA_Dog::OnComplete)
        .Method("ReturnHome", &STA_Dog::ReturnHome)
        .Method("FinishBall", &STA_Dog::FinishBall);
}

void STA_Dog::Start() {
    m_Transform = &Owner();
    m_Animator = GetComponent<Animator>();
    m_Renderer = GetComponent<SpriteRenderer>();
    if (GameObject* parent = Owner().Parent()) m_Root = parent->GetComponent<DogRoot>();
    m_ScenePrince = STA_Prince::OfScene();
    if (Camera* cam = Camera::Main()) m_CameraFollow = cam->GetComponent<CameraFollow>();
    // The ball is set on the scene object and not in DogRoot's Start, so it does not matter which
    // of the two starts first.
    if (DogRoot* root = m_Root.Get()) m_Ball = root->m_Ball;
}

void STA_Dog::LookForBall() {
    // Taken anew for each chase; ReturnHome later uses its x as the goal.
    m_HomePosition = Owner().Position();
    m_Chasing = true;
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Run);
}

void STA_Dog::Update() {
    if (!m_Chasing) return;
    GameObject* ball = m_Ball.Get();
    if (!ball) return;
    // The dog comes from the right and the ball's position is read anew each frame. With the ball
    // at x = -4 the catch happens once the dog is below -2.8.
    if (Owner().Position().x < ball->Position().x + CatchDistance) {
        // Cleared first, so that the catch and its delayed ReturnHome happen once per chase.
        m_Chasing = false;
        // A tween still running on the dog would drag it along while it holds the ball.
        Tween::Stop(&Owner());
        if (Animator* animator = m_Animator.Get()) animator->Play(names::state::DragBall);
        ball->SetActive(false);
        Ref<STA_Dog> self(this);
        App::Instance().Tool().DelayCall(
            [self] {
                if (STA_Dog* dog = self.Get()) dog->ReturnHome();
            },
            HoldSeconds);
    }
    // The speed is per second: at 3, a frame of 0.02 s moves the dog 0.06 to the left.
    Owner().Translate({-m_WalkSpeed * Time::DeltaTime(), 0, 0});
}

void STA_Dog::ReturnHome() {
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::RunBack);
    Ref<STA_Dog> self(this);
    RunTo(m_HomePosition, [self] {
        if (STA_Dog* dog = self.Get()) dog->FinishBall();
    });
}

void STA_Dog::RunTo(Vector3 position, std::function<void()> onArrive) {
    const Vector3 target{position.x, Owner().Position().y, 0};
    // Stored before the tween starts, because OnComplete finds the continuation only here. A new
    // run replaces the one before.
    m_OnArrive = std::move(onArrive);
    // The tween calls back by name, so "OnComplete" must match the name registered above. It moves
    // at a fixed speed, so 6 units at speed 3 take 2 seconds.
    Tween::MoveTo(&Owner(),
                  {{"position", target}, {"speed", m_WalkSpeed}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}});
}

void STA_Dog::OnComplete() {
    if (!m_OnArrive) return;
    // Called through a copy, since the continuation may itself call RunTo and replace m_OnArrive
    // while it is running.
    std::function<void()> arrive = m_OnArrive;
    arrive();
}

void STA_Dog::FinishBall() {
    DogRoot* root = m_Root.Get();
    if (!root) return;
    Ref<STA_Dog> self(this);
    RoomTemplate::Load(
        &root->Owner(), names::templ::DogBall2,
        [self](GameObject* instance) {
            STA_Dog* dog = self.Get();
            if (!dog) return;
            // Only the drawing is switched off: the loaded scene shows the dog instead, while this
            // object stays active and GiveBack can show it again.
            if (SpriteRenderer* sprite = dog->m_Renderer.Get()) sprite->SetEnabled(false);
            dog->m_ScenePrince->Forbid();
            // Set while the dog is unseen, so that it no longer runs when it reappears.
            if (Animator* animator = dog->m_Animator.Get()) animator->Play(names::state::Idle);
            Ref<GameObject> inst(instance);
            App::Instance().Tool().DelayCall(
                [self, inst] {
                    if (STA_Dog* dogNow = self.Get()) dogNow->GiveBack(inst.Get());
                },
                GiveBackSeconds);
        },
        [self] {
            // Without the hand-over scene its delay is skipped too, and the room is restored at
            // once.
            if (STA_Dog* dog = self.Get()) dog->GiveBack(nullptr);
        });
}

void STA_Dog::GiveBack(GameObject* instance) {
    if (SpriteRenderer* sprite = m_Renderer.Get()) sprite->SetEnabled(true);
    STA_Prince* prince = m_ScenePrince.Get();
    if (prince) prince->ActionEnd();
    if (DogRoot* root = m_Root.Get()) {
        root->m_ActionButton->Reset();
        root->ResetBall();
    }
    if (CameraFollow* follow = m_CameraFollow.Get()) {
        // With no prince the camera is left without a target. The offsets return to 0, so that
        // none set for the throw remains.
        follow->m_Target = prince ? &prince->Owner() : nullptr;
        follow->m_XOffset = 0;
        follow->m_YOffset = 0;
    }
    if (instance) App::Instance().Prefab().DestroyLater(instance, 0);
}

}  // namespace pc
