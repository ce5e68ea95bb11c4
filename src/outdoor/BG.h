#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace pc {

/// The six background tiles of a scrolling outdoor scene: each layer is two tiles side by side,
/// one tile width apart. Near tiles stay put; middle and far tiles drift with the prince.
struct BG {
    Ref<GameObject> m_BgNear1;
    Ref<GameObject> m_BgNear2;
    Ref<GameObject> m_BgMid1;
    Ref<GameObject> m_BgMid2;
    Ref<GameObject> m_BgFar1;
    Ref<GameObject> m_BgFar2;
};

}  // namespace pc
