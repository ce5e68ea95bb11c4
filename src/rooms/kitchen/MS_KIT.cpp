/*
 * Runs the shared room start, then turns off collisions within the Shake layer.
 */
#include "rooms/kitchen/MS_KIT.h"

#include "core/ContentNames.h"
#include "platform/physics/Physics2D.h"

namespace pc {

PC_REGISTER(MS_KIT) {}

void MS_KIT::Start() {
    RoomController::Start();
    Physics2D::IgnoreLayerCollision(names::layer::Shake, names::layer::Shake);
}

}  // namespace pc
