#include "castle_map/MS_SEL.h"

#include <algorithm>

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrData.h"
#include "core/MgrTool.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace pc {

PC_REGISTER(MS_SEL) {
    r.Field("m_Prince", &MS_SEL::m_Prince)
        .Field("m_SceneRoot", &MS_SEL::m_SceneRoot)
        .Field("m_PrinceCanMove", &MS_SEL::m_PrinceCanMove)
        .Field("m_CameraFollow", &MS_SEL::m_CameraFollow)
        .Method("CameraMove", &MS_SEL::CameraMove);
}

void MS_SEL::CameraMove(float size) {
    if (Camera* camera = Camera::Main()) camera->SetOrthographicSize(size);
}

Vector3 MS_SEL::FollowPoint(Vector3 target) const {
    const CameraFollow* follow = m_CameraFollow.Get();
    if (!follow) return {target.x, target.y, 0};
    float x = target.x;
    float y = target.y + follow->m_YOffset;
    // As the follow clamps: the maximum first, then the minimum, which wins where they cross.
    x = std::max(std::min(x, follow->m_MaxXAndY.x), follow->m_MinXAndY.x);
    y = std::max(std::min(y, follow->m_MaxXAndY.y), follow->m_MinXAndY.y);
    return {x, y, 0};
}

void MS_SEL::Start() {
    App& app = App::Instance();
    app.Audio().PlaySound(names::sound::StageLoop, true, 1, 1);
    // The review request on every fifth entry, the entry count, and the prince back at the door
    // he left by.
    app.Data().OnCastleMapEntered(m_Prince.Get());

    Camera* camera = Camera::Main();
    m_CameraFollow = camera ? camera->GetComponent<CameraFollow>() : nullptr;
    if (CameraFollow* follow = m_CameraFollow.Get()) follow->SetEnabled(false);
    // The scene's camera has its playing size, which the follow's limits were fitted to when it
    // woke; the opening starts wide from the first frame.
    CameraMove(WideSize);

    Ref<MS_SEL> self(this);
    app.Tool().DelayCall(
        [self] {
            if (MS_SEL* s = self.Get()) s->PlayOpening();
        },
        OpeningWait);
}

void MS_SEL::PlayOpening() {
    App& app = App::Instance();
    Tween::ValueTo(GetGameObject(), {{"from", WideSize},
                                     {"to", PlaySize},
                                     {"time", OpeningTime},
                                     {"easetype", "linear"},
                                     {"ignoretimescale", false},
                                     {"onupdate", "CameraMove"}});
    Camera* camera = Camera::Main();
    GameObject* prince = m_Prince.Get();
    if (camera && prince)
        Tween::MoveTo(camera->GetGameObject(), {{"position", FollowPoint(prince->Position())},
                                                {"time", OpeningTime},
                                                {"easetype", "linear"},
                                                {"ignoretimescale", false}});
    Ref<MS_SEL> self(this);
    app.Tool().DelayCall(
        [self] {
            MS_SEL* s = self.Get();
            if (!s) return;
            s->m_PrinceCanMove = true;
            if (CameraFollow* follow = s->m_CameraFollow.Get()) follow->SetEnabled(true);
        },
        OpeningTime);
}

}  // namespace pc
