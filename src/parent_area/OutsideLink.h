#pragma once
#include <string>

namespace pc {

/// Opens an address outside the game with the system, behind the parental gate in the edition
/// that asks for one.
class OutsideLink {
public:
    static void Open(const std::string& url);
};

}  // namespace pc
