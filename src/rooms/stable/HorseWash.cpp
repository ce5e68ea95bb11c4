/*
 * Runs the wash as a chain of callbacks. ActionBegin loads the scene and keeps it hidden while the
 * prince does his brushing walk; Wash then shows it in place of the horse for WashSeconds. After
 * that the horse returns, the prince walks back and the brush reappears. The links capture Refs,
 * so the chain stops quietly if the washing place goes.
 */
#include "rooms/stable/HorseWash.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "rooms/RoomTemplate.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {

PC_REGISTER(HorseWash) {
    r.Field("m_Brush", &HorseWash::m_Brush)
        .Field("m_Horse", &HorseWash::m_Horse)
        .Field("m_Dirty", &HorseWash::m_Dirty)
        .Field("m_ScenePrince", &HorseWash::m_ScenePrince)
        .Method("ActionBegin", &HorseWash::ActionBegin);
}

namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void HorseWash::Start() { m_ScenePrince = STA_Prince::OfScene(); }

void HorseWash::ActionBegin() {
    Ref<HorseWash> self(this);
    RoomTemplate::Load(
        &Owner(), names::templ::HorseWash,
        [self](GameObject* instance) {
            HorseWash* wash = self.Get();
            if (!wash) return;
            // Loaded before the brushing starts, so that Wash can show it without a wait; until
            // then it must not be seen beside the real horse.
            instance->SetActive(false);
            SetActive(wash->m_Brush, false);
            Ref<GameObject> inst(instance);
            wash->m_ScenePrince->BrushHorse([self, inst] {
                if (HorseWash* washNow = self.Get()) washNow->Wash(inst);
            });
        },
        [self] {
            // The brush is still on its hook; the hot-spot rearms once the horse is out of view.
            HorseWash* wash = self.Get();
            if (STA_Prince* prince = wash ? wash->m_ScenePrince.Get() : nullptr) prince->ActionEnd();
        });
}

void HorseWash::Wash(Ref<GameObject> instance) {
    SetActive(instance, true);
    m_ScenePrince->Forbid();
    // The dirt stays hidden after the wash, while the horse is hidden only until the delay below
    // ends.
    SetActive(m_Dirty, false);
    SetActive(m_Horse, false);
    Ref<HorseWash> self(this);
    App::Instance().Tool().DelayCall(
        [self, instance] {
            HorseWash* wash = self.Get();
            if (!wash) return;
            SetActive(wash->m_Horse, true);
            STA_Prince* prince = wash->m_ScenePrince.Get();
            if (!prince) return;
            if (SpriteRenderer* sprite = prince->m_Renderer.Get()) sprite->SetEnabled(true);
            Ref<STA_Prince> princeRef(prince);
            // The target is measured from where he stands now: from x = 2 he walks to 7.99.
            prince->WalkToPoint({prince->Owner().Position().x + WalkBack, 0, 0}, [self, princeRef] {
                STA_Prince* princeNow = princeRef.Get();
                if (!princeNow) return;
                // The walk back went to the right, so he has to turn round before he hangs up the
                // brush.
                princeNow->SetDirection(Vector3::Left());
                if (Animator* animator = princeNow->m_Animator.Get()) animator->Play(names::state::PutBrush);
                App::Instance().Tool().DelayCall(
                    [self] {
                        // The brush on its hook appears BrushBackDelay after the PutBrush state
                        // starts, not together with it.
                        if (HorseWash* washNow = self.Get()) SetActive(washNow->m_Brush, true);
                    },
                    BrushBackDelay);
            });
            // The washing scene goes as the walk back starts; it does not wait for the prince to
            // arrive.
            App::Instance().Prefab().DestroyLater(instance.Get(), 0);
        },
        WashSeconds);
}

}  // namespace pc
