/*
 * Checks JSON values before they are used and throws a FieldError naming the place when one does
 * not fit. The readers test the type first and then convert or pass the value on; all failures go
 * through Fail.
 */
#include "platform/anim/AnimJson.h"

#include <cmath>
#include <limits>

namespace pc::animjson {

void Fail(const std::string& where, const std::string& what) { throw FieldError(where + ": " + what); }

float Number(const nlohmann::json& j, const std::string& where) {
    if (!j.is_number()) Fail(where, "expected a number, got " + std::string(j.type_name()));
    double d = j.get<double>();
    // Checked as a double, before the cast, because converting a value beyond float's range is
    // undefined: 3e38 passes, 1e39 fails.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail(where, "number out of range");
    return static_cast<float>(d);
}

std::string String(const nlohmann::json& j, const std::string& where) {
    if (!j.is_string()) Fail(where, "expected a string, got " + std::string(j.type_name()));
    return j.get<std::string>();
}

bool Boolean(const nlohmann::json& j, const std::string& where) {
    if (!j.is_boolean()) Fail(where, "expected true or false, got " + std::string(j.type_name()));
    return j.get<bool>();
}

// Returns the argument itself, not a copy, so the result lives only as long as the caller's
// document. Array does the same.
const nlohmann::json& Object(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "expected an object, got " + std::string(j.type_name()));
    return j;
}

const nlohmann::json& Array(const nlohmann::json& j, const std::string& where) {
    if (!j.is_array()) Fail(where, "expected an array, got " + std::string(j.type_name()));
    return j;
}

// Call it on a checked object: for array elements key() throws the library's own error, which
// carries no place.
void CheckKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == "comment") continue;
        bool ok = false;
        for (const char* a : allowed)
            if (it.key() == a) ok = true;
        if (!ok) Fail(where, "unknown key \"" + it.key() + "\"");
    }
}

}  // namespace pc::animjson
