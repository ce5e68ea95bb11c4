/*
 * Plays the sound named in the component's own field, without looping, when its registered method
 * is called.
 */
#include "core/AnimAudio.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "platform/scene/ClassBuilder.h"

namespace pc {

PC_REGISTER(AnimAudio) {
    r.Field("_AudioName", &AnimAudio::m_AudioName).Method("AE_PlayAudio", &AnimAudio::AE_PlayAudio);
}

void AnimAudio::AE_PlayAudio() { App::Instance().Audio().PlaySound(m_AudioName, false, 1, 1); }

}  // namespace pc
