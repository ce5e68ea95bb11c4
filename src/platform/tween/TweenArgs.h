#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "platform/tween/TweenValue.h"

namespace pc {

/// The named parameters of one tween, keys in any letter case:
///   Tween::MoveTo(go, {{"position", target}, {"speed", 2.0f}, {"easetype", "linear"}, {"oncomplete", "OnComplete"}});
/// Keys are listed in docs/animation.md.
class TweenArgs {
public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<std::string, TweenValue>> items);

    TweenArgs& Set(const std::string& key, TweenValue value);
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    const TweenValue* Find(const std::string& key) const;
    const std::map<std::string, TweenValue>& Items() const { return m_Items; }

private:
    std::map<std::string, TweenValue> m_Items;
};

}  // namespace pc
