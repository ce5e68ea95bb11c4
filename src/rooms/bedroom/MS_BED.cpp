#include "rooms/bedroom/MS_BED.h"

namespace pc {

PC_REGISTER(MS_BED) {}

}  // namespace pc
