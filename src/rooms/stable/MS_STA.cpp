#include "rooms/stable/MS_STA.h"

namespace pc {

PC_REGISTER(MS_STA) {}

}  // namespace pc
