/*
 * Registers the basket state field, which the map prince drives.
 */
#include "castle_map/Rope.h"

namespace pc {

PC_REGISTER(Rope) { r.Field("m_State", &Rope::m_State); }

}  // namespace pc
