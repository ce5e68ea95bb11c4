#pragma once
#include <functional>

namespace pc {

/// What a parental gate view offers MgrPrefab::ShowParentLock: the action to run when the adult
/// passes and the one to run when the view is closed. The gate's component derives from this
/// as well as from Component.
class ParentGate {
public:
    virtual ~ParentGate() = default;
    virtual void SetActions(std::function<void()> onPass, std::function<void()> onClose) = 0;
};

}  // namespace pc
