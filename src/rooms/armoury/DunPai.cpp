/*
 * Registers the shield's scene field; its behaviour is in the class's inline overrides.
 */
#include "rooms/armoury/DunPai.h"

namespace pc {

PC_REGISTER(DunPai) { r.Field("m_Dun", &DunPai::m_Dun); }

}  // namespace pc
