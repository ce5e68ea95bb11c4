#include "rooms/armoury/MS_ARM.h"

namespace pc {

PC_REGISTER(MS_ARM) {}

}  // namespace pc
