/*
 * Plays a peek-and-climb cycle set off by coming into view. OnBecameVisible waits, Peek checks
 * that the squirrel can still be seen and starts the clip, the sound and the climb, and the climb
 * tween calls Reset by name. Reset waits again before restoring the order, position and clip.
 * m_Shown is held for the whole cycle and keeps a second one from starting.
 */
#include "outdoor/hunting/SongShu.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"

namespace pc {

PC_REGISTER(SongShu) {
    r.Field("m_Shown", &SongShu::m_Shown).Field("m_StartPos", &SongShu::m_StartPos).Method("Reset", &SongShu::Reset);
}

namespace {
constexpr float kMoveSoundAfter = 0.5f;
constexpr float kMoveSoundUntil = 2.5f;
constexpr float kClimbAfter = 0.8f;
}  // namespace

void SongShu::Start() {
    m_StartPos = Owner().LocalPosition();
    m_Renderer = GetComponent<SpriteRenderer>();
    m_Animator = GetComponent<Animator>();
}

void SongShu::OnBecameVisible() {
    Ref<SongShu> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            if (SongShu* s = self.Get()) s->Peek();
        },
        static_cast<float>(Random::Range(3, 8)));
}

void SongShu::Peek() {
    SpriteRenderer* renderer = m_Renderer.Get();
    // Several delayed calls can be pending if the squirrel went in and out of view; the first to
    // pass sets m_Shown and the others stop here.
    if (m_Shown || !renderer || !renderer->IsVisible()) return;
    m_Shown = true;
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Appear, 0, 0);
    MgrTool& tool = App::Instance().Tool();
    tool.DelayCall([] { App::Instance().Audio().PlaySound(names::sound::SquirrelMove, true, 1, 1); }, kMoveSoundAfter);
    // Neither sound call depends on the squirrel, so the sound is stopped even if it is destroyed
    // meanwhile.
    tool.DelayCall([] { App::Instance().Audio().StopSound(names::sound::SquirrelMove); }, kMoveSoundUntil);
    Ref<SongShu> self(this);
    tool.DelayCall(
        [self] {
            SongShu* s = self.Get();
            if (!s) return;
            if (SpriteRenderer* r = s->m_Renderer.Get()) r->SetSortingOrder(ClimbOrder);
            // The target is built from the saved start, not the current position: from y 2 it
            // climbs to 12.
            Tween::MoveTo(s->GetGameObject(), {{"position", Vector3{s->m_StartPos.x, s->m_StartPos.y + ClimbHeight, 0}},
                                               {"speed", ClimbSpeed},
                                               {"islocal", true},
                                               {"easetype", "linear"},
                                               {"oncomplete", "Reset"}});
        },
        kClimbAfter);
}

void SongShu::Reset() {
    Ref<SongShu> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            SongShu* s = self.Get();
            if (!s) return;
            if (SpriteRenderer* r = s->m_Renderer.Get()) r->SetSortingOrder(HoleOrder);
            s->Owner().SetLocalPosition(s->m_StartPos);
            if (Animator* animator = s->m_Animator.Get()) animator->Play(names::state::Stop, 0, 0);
            // Cleared last, and nothing peeks by itself here: the next cycle needs a new
            // OnBecameVisible.
            s->m_Shown = false;
        },
        static_cast<float>(Random::Range(40, 60)));
}

}  // namespace pc
