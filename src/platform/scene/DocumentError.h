#pragma once
#include <stdexcept>
#include <string>

namespace pc {

/// A content document that cannot be used: the text names the file, the object path and the
/// field at fault.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace pc
