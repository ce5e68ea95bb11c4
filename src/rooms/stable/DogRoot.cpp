/*
 * Picks and runs one of three dog scenes for the hot-spot. The two still scenes share PlayStill
 * and EndStill: a template stands in for the dog for a fixed time, then everything is put back.
 * The ball scene instead runs two timers from the same moment, one to throw the real ball and one
 * to bring back the real dog, turn the camera to it and send it off with LookForBall. All of them
 * rely on the references and the ball's resting place gathered in Start.
 */
#include "rooms/stable/DogRoot.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "interaction/CameraFollow.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "rooms/RoomTemplate.h"
#include "rooms/stable/STA_Dog.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {

PC_REGISTER(DogRoot) {
    r.Field("m_Dog", &DogRoot::m_Dog)
        .Field("m_Ball", &DogRoot::m_Ball)
        .Field("m_ActionButton", &DogRoot::m_ActionButton)
        .Field("m_ScenePrince", &DogRoot::m_ScenePrince)
        .Field("m_DogCtrl", &DogRoot::m_DogCtrl)
        .Field("m_BallStart", &DogRoot::m_BallStart)
        .Field("m_CameraFollow", &DogRoot::m_CameraFollow)
        .Method("ActionBegin", &DogRoot::ActionBegin)
        .Method("ResetBall", &DogRoot::ResetBall)
        .Method("PlayPee", &DogRoot::PlayPee)
        .Method("PlayWithDog", &DogRoot::PlayWithDog)
        .Method("PlayBall", &DogRoot::PlayBall);
}

namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void DogRoot::Start() {
    m_ScenePrince = STA_Prince::OfScene();
    if (GameObject* dog = m_Dog.Get()) m_DogCtrl = dog->GetComponent<STA_Dog>();
    // Kept in local coordinates, as ResetBall writes it back with SetLocalPosition; it must be
    // read before the first throw moves the ball.
    if (GameObject* ball = m_Ball.Get()) m_BallStart = ball->LocalPosition();
    if (Camera* cam = Camera::Main()) m_CameraFollow = cam->GetComponent<CameraFollow>();
}

void DogRoot::ActionBegin() {
    // A draw of 1 or 2 picks a still scene and anything above falls to the ball, so the ball game
    // comes up more often than either of the others.
    switch (Random::Range(1, 5)) {
        case 1: PlayPee(); break;
        case 2: PlayWithDog(); break;
        default: PlayBall(); break;
    }
}

void DogRoot::PlayPee() { PlayStill(names::templ::DogPee, false, PeeSeconds); }

void DogRoot::PlayWithDog() { PlayStill(names::templ::DogPlay, true, PlaySeconds); }

// The real dog is hidden only once the template is there, so a slow or failed load never leaves
// the corner empty. The ball is hidden as well only when hidesBall is set, as for DogPlay.
void DogRoot::PlayStill(const char* templateName, bool hidesBall, float seconds) {
    Ref<DogRoot> self(this);
    RoomTemplate::Load(
        &Owner(), templateName,
        [self, hidesBall, seconds](GameObject* instance) {
            DogRoot* root = self.Get();
            if (!root) return;
            SetActive(root->m_Dog, false);
            if (hidesBall) SetActive(root->m_Ball, false);
            root->m_ScenePrince->Forbid();
            Ref<GameObject> inst(instance);
            App::Instance().Tool().DelayCall(
                [self, inst, hidesBall] {
                    // The same hidesBall goes to EndStill, so the ball is shown again only by a
                    // scene that hid it.
                    if (DogRoot* rootNow = self.Get()) rootNow->EndStill(inst.Get(), hidesBall);
                },
                seconds);
        },
        [self] {
            if (DogRoot* root = self.Get()) root->EndStill(nullptr, false);
        });
}

// Also the way out of a failed load, with a null instance and hidesBall false: showing the dog
// again then changes nothing, while the prince and the button are still released.
void DogRoot::EndStill(GameObject* instance, bool hidesBall) {
    if (STA_Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
    SetActive(m_Dog, true);
    if (hidesBall) SetActive(m_Ball, true);
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
    if (instance) App::Instance().Prefab().DestroyLater(instance, 0);
}

void DogRoot::PlayBall() {
    Ref<DogRoot> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::DogBall1,
        [self](GameObject* instance) {
            DogRoot* root = self.Get();
            if (!root) return;
            SetActive(root->m_Dog, false);
            SetActive(root->m_Ball, false);
            root->m_ScenePrince->Forbid();
            Ref<GameObject> inst(instance);
            MgrTool& tool = App::Instance().Tool();
            // Both delays count from the arrival of the template, not from each other, so changing
            // one does not shift the other.
            tool.DelayCall(
                [self] {
                    DogRoot* rootNow = self.Get();
                    if (!rootNow) return;
                    GameObject* ball = rootNow->m_Ball.Get();
                    if (!ball) return;
                    ball->SetActive(true);
                    // The throw starts from ThrowFrom, not from where the ball lay, and in the
                    // same local space as m_BallStart.
                    ball->SetLocalPosition(ThrowFrom);
                    // The two parts are drawn separately, so the angle varies as well as the
                    // strength. The first is negated to point left: equal draws send the ball up
                    // to the left at 45 degrees, a larger b makes it steeper.
                    const int a = Random::Range(ForceMin, ForceMax);
                    const int b = Random::Range(ForceMin, ForceMax);
                    if (auto* body = ball->GetComponent<Rigidbody2D>()) {
                        // It lay still before it was hidden; start the throw from rest.
                        body->SetVelocity({0, 0});
                        body->SetAngularVelocity(0);
                        body->AddForce({-static_cast<float>(a), static_cast<float>(b)});
                    }
                },
                ThrowDelay);
            tool.DelayCall(
                [self, inst] {
                    DogRoot* rootNow = self.Get();
                    if (!rootNow) return;
                    GameObject* dog = rootNow->m_Dog.Get();
                    STA_Prince* prince = rootNow->m_ScenePrince.Get();
                    if (!dog || !prince) return;
                    dog->SetActive(true);
                    if (CameraFollow* follow = rootNow->m_CameraFollow.Get()) {
                        // Follow the dog from where the view is now, so it does not jump.
                        follow->m_Target = dog;
                        // With the dog at (10, -3) and the prince at x 4, the offsets are 4 - 10 =
                        // -6 and 3. Added to the dog's position they give x 4 and y 0, which is
                        // the prince's x at height zero.
                        follow->m_YOffset = -dog->Position().y;
                        follow->m_XOffset = prince->Owner().Position().x - dog->Position().x;
                    }
                    // Control passes to the dog here. Unlike EndStill, this path calls neither
                    // ActionEnd nor Reset itself; it only removes the template and turns the
                    // prince's sprite back on.
                    if (STA_Dog* ctrl = rootNow->m_DogCtrl.Get()) ctrl->LookForBall();
                    App::Instance().Prefab().DestroyLater(inst.Get(), 0);
                    if (SpriteRenderer* sprite = prince->m_Renderer.Get()) sprite->SetEnabled(true);
                },
                ChaseDelay);
        },
        [self] {
            // Nothing was hidden yet: the prince and the hot-spot come back as after a still scene.
            if (DogRoot* root = self.Get()) root->EndStill(nullptr, false);
        });
}

// Undoes a throw completely: place, motion, rotation and visibility. Without clearing both
// velocities the ball would go on rolling from its resting place. It needs Start to have stored
// m_BallStart.
void DogRoot::ResetBall() {
    GameObject* ball = m_Ball.Get();
    if (!ball) return;
    ball->SetLocalPosition(m_BallStart);
    if (auto* body = ball->GetComponent<Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    ball->SetRotation(0);
    ball->SetActive(true);
}

}  // namespace pc
