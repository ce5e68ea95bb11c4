#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/ReadContext.h"

namespace pc::animjson {

/// Small checked readers for the "clips" and "controllers" sections. Every failure raises a
/// FieldError that starts with the place ("clip \"run\": curves[2]").
[[noreturn]] void Fail(const std::string& where, const std::string& what);
float Number(const nlohmann::json& j, const std::string& where);
std::string String(const nlohmann::json& j, const std::string& where);
bool Boolean(const nlohmann::json& j, const std::string& where);
const nlohmann::json& Object(const nlohmann::json& j, const std::string& where);
const nlohmann::json& Array(const nlohmann::json& j, const std::string& where);
/// Refuses keys outside `allowed` ("comment" is always allowed).
void CheckKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed, const std::string& where);

}  // namespace pc::animjson
