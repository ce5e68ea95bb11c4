/*
 * Runs the base controller's start, then stops objects on QuietLayer from colliding with each
 * other; other layer pairs stay as they were.
 */
#include "outdoor/hunting/MS_HUN.h"

#include "core/ContentNames.h"
#include "platform/physics/Physics2D.h"

namespace pc {

PC_REGISTER(MS_HUN) {}

const char* MS_HUN::BackgroundLoop() const { return names::sound::ForestAfternoonLoop; }

void MS_HUN::Start() {
    ScrollingController::Start();
    Physics2D::IgnoreLayerCollision(QuietLayer, QuietLayer, true);
}

}  // namespace pc
