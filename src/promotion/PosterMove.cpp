/*
 * Slides a row of posters endlessly by moving them all one step and then carrying the end poster
 * round to the other side. The idle timer and outside requests both go through Begin, and isMove
 * admits one slide at a time. It stays set until the carried poster is in place, so the next slide
 * starts from a complete row.
 */
#include "promotion/PosterMove.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/TweenPosition.h"

namespace pc {

PC_REGISTER(PosterMove) {
    r.Field("_AniCurve", &PosterMove::m_AniCurve)
        .Field("_PosterLists", &PosterMove::m_PosterLists)
        .Field("MoveDis", &PosterMove::MoveDis)
        .Field("MoveTime", &PosterMove::MoveTime)
        .Field("m_Targets", &PosterMove::m_Targets)
        .Field("isMove", &PosterMove::isMove)
        .Field("m_AutoInterval", &PosterMove::m_AutoInterval)
        .Field("m_IdleTime", &PosterMove::m_IdleTime)
        .Field("m_Slides", &PosterMove::m_Slides)
        .Method("Move", &PosterMove::Move);
}

void PosterMove::Update() {
    if (m_IdleTime > m_AutoInterval) {
        m_IdleTime = 0;
        // An automatic slide sends the posters to the right. The timer restarts even if a slide is
        // running, so a skipped turn is not made up later.
        if (!isMove) Begin(-1);
    } else {
        m_IdleTime += Time::DeltaTime();
    }
}

void PosterMove::Move(int direction) {
    m_IdleTime = 0;
    if (!isMove) Begin(direction);
}

void PosterMove::Begin(int direction) {
    // Marked at once, so that a drag during an automatic slide cannot start a second one.
    isMove = true;
    StartRoutine(Slide(direction));
}

Routine PosterMove::Slide(int direction) {
    // These raw pointers are used only before the wait below. Recycle resolves the Refs again,
    // since a poster may be destroyed during the slide.
    std::vector<GameObject*> posters;
    for (const auto& p : m_PosterLists)
        if (GameObject* go = p.Get()) posters.push_back(go);
    if (posters.size() <= 2) {
        // Nothing to slide; the carousel must not stay marked as sliding, or it would never
        // move again once more posters have arrived.
        isMove = false;
        co_return;
    }
    m_Targets.clear();
    for (GameObject* go : posters) {
        Vector3 p = go->LocalPosition();
        m_Targets.push_back({p.x - float(direction * MoveDis), p.y, 0});
        if (TweenPosition* tween = TweenPosition::Begin(go, MoveTime, m_Targets.back())) tween->SetCurve(m_AniCurve);
    }
    // The extra 0.2 seconds lets the tweens finish; Recycle picks the end posters by their current
    // positions and must not read them in mid-slide.
    co_await WaitForSeconds(double(MoveTime) + 0.2);
    Recycle(direction);
    ++m_Slides;
    isMove = false;
}

void PosterMove::Recycle(int direction) {
    GameObject* lowest = nullptr;
    GameObject* highest = nullptr;
    for (const auto& p : m_PosterLists) {
        GameObject* go = p.Get();
        if (!go) continue;
        float x = go->LocalPosition().x;
        if (!lowest || x < lowest->LocalPosition().x) lowest = go;
        if (!highest || x > highest->LocalPosition().x) highest = go;
    }
    // Covers no live poster, a single one, and several at the same x.
    if (!lowest || lowest == highest) return;
    // With MoveDis 532, posters at -532, 0 and 532 have slid to -1064, -532 and 0; the lowest goes
    // to 0 + 532, which restores the row.
    if (direction > 0) {
        Vector3 far = highest->LocalPosition();
        lowest->SetLocalPosition({far.x + float(MoveDis), far.y, far.z});
    } else {
        Vector3 far = lowest->LocalPosition();
        highest->SetLocalPosition({far.x - float(MoveDis), far.y, far.z});
    }
}

}  // namespace pc
