/*
 * Carries out one shot, from Init to Anim_End, which destroys the object. Init stores the stand's
 * pieces and starts one variant on the animator; the animation events then call the other methods,
 * which work on those stored pieces, so Init has to come first. Anim_End puts the bow and arrows
 * back for the next shot, while the second arrow's copy is removed by its own handler.
 */
#include "outdoor/archery/SheJian.h"

#include <string>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "interaction/VisibleEvent.h"
#include "outdoor/FadeIn.h"
#include "outdoor/PictureCopy.h"
#include "outdoor/archery/ARC_Prince.h"
#include "platform/anim/Animator.h"
#include "platform/services/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/TweenPosition.h"

namespace pc {

PC_REGISTER(SheJian) {
    r.Field("m_Jian", &SheJian::m_Jian)
        .Field("m_Gong", &SheJian::m_Gong)
        .Field("m_JIan1", &SheJian::m_JIan1)
        .Field("m_Jian2", &SheJian::m_Jian2)
        .Field("m_ActionButton", &SheJian::m_ActionButton)
        .Field("m_Prince", &SheJian::m_Prince)
        .Method("Anim_Gong", &SheJian::Anim_Gong)
        .Method("Anim_Jian", &SheJian::Anim_Jian)
        .Method("AE_LaGong", &SheJian::AE_LaGong)
        .Method("AE_LaBuDong", &SheJian::AE_LaBuDong)
        .Method("AE_TanQi", &SheJian::AE_TanQi)
        .Method("Anim_SheJian1", &SheJian::Anim_SheJian1)
        .Method("Anim_SheJin2", &SheJian::Anim_SheJin2)
        .Method("Anim_End", &SheJian::Anim_End);
}

namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

void Play(const char* sound) { App::Instance().Audio().PlaySound(sound, false, 1, 1); }

}  // namespace

void SheJian::Init(GameObject* jian, GameObject* gong, GameObject* jian1, GameObject* jian2, ActionButton* button) {
    m_Jian = jian;
    m_Gong = gong;
    m_JIan1 = jian1;
    m_Jian2 = jian2;
    m_ActionButton = button;
    m_Prince = ARC_Prince::OfScene();
    if (Prince* prince = m_Prince.Get()) prince->Forbid();
    // The upper bound is exclusive, so this gives 1 to 5.
    const int variant = Random::Range(1, Variants + 1);
    if (auto* animator = GetComponent<Animator>()) animator->SetInteger(names::param::State, variant);
    Log::Info("SheJian: shot variant " + std::to_string(variant));
}

void SheJian::Anim_Gong() { SetActive(m_Gong, false); }

void SheJian::Anim_Jian() { SetActive(m_Jian, false); }

void SheJian::AE_LaGong() { Play(names::sound::Bow1); }

void SheJian::AE_LaBuDong() {
    Play(Random::Value() > 0.5f ? names::sound::HumanMoaning1 : names::sound::HumanMoaning2);
}

void SheJian::AE_TanQi() { Play(names::sound::HumanDisappointed); }

void SheJian::Anim_SheJian1() {
    Play(names::sound::ArrowWhizz);
    GameObject* arrow = m_JIan1.Get();
    if (!arrow) return;
    arrow->SetActive(true);
    // The stand's one arrow object is used again for later shots, so its animation is started from
    // the beginning.
    if (auto* animator = arrow->GetComponent<Animator>()) animator->Play(names::state::Shoot, 0, 0);
}

void SheJian::Anim_SheJin2() {
    Play(names::sound::ArrowWhizz);
    GameObject* source = m_Jian2.Get();
    // SheJianRoot makes the shot under the stand, so the parent is the stand.
    GameObject* stand = Owner().Parent();
    if (!source) return;
    GameObject* copy = PictureCopy::Make(source);
    // The template is laid out in the stand's space: the copy starts where it lies there.
    if (stand) {
        // For an unscaled, unrotated stand at x 10, a source at x 12 gives a local x of 2.
        const Vector3 local = stand->InverseTransformPoint(source->Position());
        copy->SetParent(stand, false);
        copy->SetLocalPosition(local);
    }
    const Vector3 hit{Random::Range(HitXMin, HitXMax), Random::Range(HitYMin, HitYMax), 0};
    TweenPosition::Begin(copy, SecondArrowSeconds, hit);
    // The call captures nothing of the shot, so the hit is heard even if Anim_End has destroyed it
    // by then.
    App::Instance().Tool().DelayCall([] { Play(names::sound::ArrowHited); }, SecondArrowSeconds);
    Ref<GameObject> copyRef(copy);
    // The copy hangs on the stand, not on the shot, so it can outlast Anim_End and stays where it
    // landed until it leaves the view.
    VisibleEvent::GetOrAdd(copy)->BecameInvisibleEvent.Add([copyRef] { GameObject::Destroy(copyRef.Get()); });
}

void SheJian::Anim_End() {
    if (Prince* prince = m_Prince.Get()) prince->ActionEnd();
    // The bow is back at once, while the arrow below fades in over 0.3 s.
    SetActive(m_Gong, true);
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
    SetActive(m_JIan1, false);
    if (GameObject* jian = m_Jian.Get()) {
        jian->SetActive(true);
        FadeIn::Run(jian, ArrowFadeIn);
    }
    App::Instance().Prefab().DestroyLater(GetGameObject(), 0);
}

}  // namespace pc
