/*
 * Registers the meadow's controller and names its looping background sound.
 */
#include "outdoor/archery/MS_ARC.h"

#include "core/ContentNames.h"

namespace pc {

PC_REGISTER(MS_ARC) {}

const char* MS_ARC::BackgroundLoop() const { return names::sound::BirdsForestLoop; }

}  // namespace pc
