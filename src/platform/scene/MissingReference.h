#pragma once
#include <stdexcept>
#include <string>

namespace pc {

/// Raised when code uses a handle whose object has been destroyed. The engine's callback guard
/// logs it and carries on with the frame.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace pc
