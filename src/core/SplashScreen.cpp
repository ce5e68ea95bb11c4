/*
 * Plays the opening as a single routine: the timed sounds, the brand's drop, then the direct load
 * of the logo scene. The pace comes from the waits alone; nothing checks whether a sound or the
 * tween has finished.
 */
#include "core/SplashScreen.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "core/MgrLoading.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TweenPosition.h"

namespace pc {

PC_REGISTER(SplashScreen) { r.Field("_Tessarin", &SplashScreen::m_Tessarin); }

const std::vector<SplashScreen::Step>& SplashScreen::Steps() {
    // Each wait follows the start of its sound. They add up to 3.6 s, and DropSeconds brings the
    // total to 4.1 s, so changing one shifts the scene change.
    static const std::vector<Step> steps = {{names::sound::TessarinIdea, 0.7f},
                                            {names::sound::TessarinAha, 0.6f},
                                            {names::sound::TessarinWater, 0.5f},
                                            {names::sound::TessarinNewBrand, 1.5f},
                                            {names::sound::TessarinEnd, 0.3f}};
    return steps;
}

void SplashScreen::Start() { StartRoutine(Sequence()); }

Routine SplashScreen::Sequence() {
    for (const Step& step : Steps()) {
        App::Instance().Audio().PlaySound(step.sound, false, 1, 1);
        co_await WaitForSeconds(step.wait);
    }
    // Without a brand object only the tween is skipped; the wait and the load still follow.
    if (GameObject* brand = m_Tessarin.Get()) {
        const Vector3 p = brand->Position();
        // The tween moves the local position; the brand object sits at the scene root.
        TweenPosition::Begin(brand, DropSeconds, {p.x, p.y - DropDistance, p.z});
    }
    co_await WaitForSeconds(DropSeconds);
    App::Instance().Loading().LoadSceneDirect(names::scene::Logo, 0);
}

}  // namespace pc
