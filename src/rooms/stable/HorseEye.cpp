/*
 * Replays the inherited sprite animation at random intervals and mirrors its current frame from
 * the UISprite to the SpriteRenderer each frame. Both components must be on this object, or the
 * mirroring is skipped.
 */
#include "rooms/stable/HorseEye.h"

#include "core/App.h"
#include "core/MgrTool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UISprite.h"

namespace pc {

PC_REGISTER(HorseEye) {}

void HorseEye::Start() {
    SpriteAnimation::Start();
    Play(true);
    Ref<HorseEye> self(this);
    App::Instance().Tool().AddRandomRepeat(
        GetGameObject(),
        [self] {
            if (HorseEye* eye = self.Get()) eye->Play(true);
        },
        BlinkMinSeconds, BlinkMaxSeconds);
}

void HorseEye::LateUpdate() {
    auto* frames = GetComponent<UISprite>();
    auto* picture = GetComponent<SpriteRenderer>();
    if (!frames || !picture || frames->SpriteName().empty()) return;
    // Atlas "A" with frame "b" gives "A/b"; without an atlas the bare frame name is used.
    const std::string name =
        frames->AtlasName().empty() ? frames->SpriteName() : frames->AtlasName() + "/" + frames->SpriteName();
    // The sprite is set only when the name changes, the alpha on each pass.
    if (picture->Sprite() != name) picture->SetSprite(name);
    picture->SetAlpha(frames->Alpha());
}

}  // namespace pc
