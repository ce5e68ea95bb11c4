/*
 * Stores a tween's parameters under lower-case keys, so setting and finding agree whatever case
 * the caller writes.
 */
#include "platform/tween/TweenArgs.h"

#include <cctype>

namespace pc {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string, TweenValue>> items) {
    for (const auto& [key, value] : items) Set(key, value);
}

TweenArgs& TweenArgs::Set(const std::string& key, TweenValue value) {
    // A repeated key replaces the earlier value, so the last one in a list wins, even if the two
    // differ in case.
    m_Items.insert_or_assign(Lower(key), std::move(value));
    return *this;
}

const TweenValue* TweenArgs::Find(const std::string& key) const {
    auto it = m_Items.find(Lower(key));
    return it == m_Items.end() ? nullptr : &it->second;
}

}  // namespace pc
