/*
 * Plays a cutting scene for a randomly drawn fruit. ActionBegin settles the template, the picture
 * on the board and the duration together, then loads the template. Once it is there, the picture
 * fades out, the knife is hidden and the prince is forbidden, until Finish reverses all three and
 * re-arms the button. A failed load goes straight to Finish.
 */
#include "rooms/kitchen/Fruit.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "platform/time/Random.h"
#include "platform/ui/TweenAlpha.h"
#include "rooms/RoomTemplate.h"
#include "rooms/kitchen/KIT_Prince.h"

namespace pc {

PC_REGISTER(Fruit) {
    r.Field("m_FruitType", &Fruit::m_FruitType)
        .Field("m_Onion", &Fruit::m_Onion)
        .Field("m_Radish", &Fruit::m_Radish)
        .Field("m_Apple", &Fruit::m_Apple)
        .Field("m_Knife", &Fruit::m_Knife)
        .Field("m_ActionButton", &Fruit::m_ActionButton)
        .Field("m_ScenePrince", &Fruit::m_ScenePrince)
        .Method("ActionBegin", &Fruit::ActionBegin);
}

void Fruit::Start() { m_ScenePrince = KIT_Prince::OfScene(); }

void Fruit::ActionBegin() {
    // The draw is cast straight to the enum, so its range must follow FruitKind's values: 0 is
    // Apple, 1 Onion and 2 Radish.
    m_FruitType = static_cast<FruitKind>(Random::Range(0, 3));
    // The apple's values are the defaults, which is why its case below only breaks.
    const char* templateName = names::templ::Apple;
    Ref<GameObject> picture = m_Apple;
    float seconds = AppleSeconds;
    switch (m_FruitType) {
        case FruitKind::Apple: break;
        case FruitKind::Onion:
            templateName = names::templ::Onion;
            picture = m_Onion;
            seconds = OnionSeconds;
            break;
        case FruitKind::Radish:
            templateName = names::templ::Radish;
            picture = m_Radish;
            seconds = RadishSeconds;
            break;
    }
    // The picture travels with the callbacks as its own Ref, so Finish fades in the very object
    // that was faded out, without consulting m_FruitType again.
    Ref<Fruit> self(this);
    RoomTemplate::Load(
        &Owner(), templateName,
        [self, picture, seconds](GameObject* instance) {
            Fruit* board = self.Get();
            if (!board) return;
            if (GameObject* p = picture.Get()) TweenAlpha::Begin(p, FadeOutSeconds, 0);
            if (GameObject* knife = board->m_Knife.Get()) knife->SetActive(false);
            if (KIT_Prince* prince = board->m_ScenePrince.Get()) prince->Forbid();
            Ref<GameObject> inst(instance);
            App::Instance().Tool().DelayCall(
                [self, picture, inst] {
                    if (Fruit* b = self.Get()) b->Finish(picture.Get(), inst.Get());
                },
                seconds);
        },
        [self, picture] {
            if (Fruit* board = self.Get()) board->Finish(picture.Get(), nullptr);
        });
}

// Either pointer may be null: the picture if its object is gone, the instance also after a failed
// load. The remaining steps still run, so the prince gets his ActionEnd and the button its Reset.
void Fruit::Finish(GameObject* picture, GameObject* instance) {
    if (picture) TweenAlpha::Begin(picture, FadeInSeconds, 1);
    if (GameObject* knife = m_Knife.Get()) knife->SetActive(true);
    if (ActionButton* button = m_ActionButton.Get()) button->Reset();
    if (instance) App::Instance().Prefab().DestroyLater(instance, 0);
    if (KIT_Prince* prince = m_ScenePrince.Get()) prince->ActionEnd();
}

}  // namespace pc
