/*
 * Rocks a physics body when it is pressed and creaks while it swings fast enough. OnPress only
 * pushes; FixedUpdate watches the resulting spin and starts the sound, so a swing from another
 * cause creaks too.
 */
#include "rooms/stable/WoodenHorse.h"

#include <cmath>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(WoodenHorse) {
    r.Field("m_StartLocalPosition", &WoodenHorse::m_StartLocalPosition)
        .Field("m_Body", &WoodenHorse::m_Body)
        .Field("m_Source", &WoodenHorse::m_Source)
        .Method("OnPress", &WoodenHorse::OnPress);
}

// The direction does not matter: 200 and -200 both give 0.8.
float WoodenHorse::PitchFor(float angularVelocity) { return std::fabs(angularVelocity) / 1000 + 0.6f; }

// At 280 this reaches 1, and it keeps growing beyond that.
float WoodenHorse::VolumeFor(float angularVelocity) { return std::fabs(angularVelocity) / 400 + 0.3f; }

void WoodenHorse::Start() {
    m_Body = GetComponent<Rigidbody2D>();
    if (Rigidbody2D* body = m_Body.Get()) body->SetCenterOfMass(CenterOfMass);
    m_StartLocalPosition = Owner().LocalPosition();
}

void WoodenHorse::OnPress(int pressed) {
    if (!pressed) return;
    // Undoes any drift from earlier pushes; the rotation is left as it is.
    Owner().SetLocalPosition(m_StartLocalPosition);
    Rigidbody2D* body = m_Body.Get();
    if (!body) return;
    const Vector3 at = Owner().Position();
    // The force acts PushArm to the left of the object, at world height 0.
    body->AddForceAtPosition(PushForce, {at.x - PushArm, 0});
}

void WoodenHorse::FixedUpdate() {
    Rigidbody2D* body = m_Body.Get();
    if (!body) return;
    const float omega = body->AngularVelocity();
    if (std::fabs(omega) <= CreakSpeed) return;
    MgrAudio& audio = App::Instance().Audio();
    // A creak already playing is left alone, so pitch and volume stay as they were when it began.
    if (audio.IsSoundPlaying(names::sound::ShakeLoop)) return;
    AudioSource* source = audio.PlaySound(names::sound::ShakeLoop, false, 1, 1);
    m_Source = source;
    if (!source) return;
    source->SetPitch(PitchFor(omega));
    source->SetVolume(VolumeFor(omega));
}

}  // namespace pc
