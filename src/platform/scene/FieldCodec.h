/*
 * Converts fields to and from JSON, with one FieldCodec specialisation chosen by the field's C++
 * type. Read checks the JSON type and any limits and throws FieldError on a mismatch; Write goes
 * the other way. Vectors call the codec of their element type, so nesting follows the C++ type. A
 * reference may name an object that is read later, so its lookup is handed to ReadContext::Defer.
 */
#pragma once
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/Ref.h"

namespace pc {

class GameObject;
class Component;
// Defined in GameObject.cpp, so the codecs can make these calls with GameObject and Component only
// forward-declared.
std::string ObjectPathOf(const GameObject* go);
GameObject* OwnerOf(Component* c);
Component* FindComponentOfClass(GameObject* go, const class ClassInfo& cls);

/// How one field type is read from and written to JSON. Readers raise FieldError with a short
/// description of what was expected.
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
inline float ReadFloat(const nlohmann::json& j) {
    if (!j.is_number()) throw FieldError("expected a number, got " + std::string(j.type_name()));
    double d = j.get<double>();
    // Checked while still a double, because converting an out-of-range double to float is
    // undefined. 1e39 is a valid double but exceeds the float maximum of about 3.4e38, so it is
    // refused.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) throw FieldError("number out of range");
    return static_cast<float>(d);
}
inline nlohmann::json WriteFloat(float v) {
    // JSON has no way to write NaN or infinity, so they go out as null.
    if (!std::isfinite(v)) return nullptr;
    return v;
}
inline void ExpectArray(const nlohmann::json& j, std::size_t n, const char* what) {
    if (!j.is_array() || j.size() != n)
        throw FieldError(std::string("expected ") + what + " as an array of " + std::to_string(n) + " numbers");
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, ReadContext&) {
        if (!j.is_boolean()) throw FieldError("expected true or false, got " + std::string(j.type_name()));
        v = j.get<bool>();
    }
    static nlohmann::json Write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
    static void Read(const nlohmann::json& j, int& v, ReadContext&) {
        if (!j.is_number_integer()) throw FieldError("expected an integer, got " + std::string(j.type_name()));
        // The parser stores non-negative integers as unsigned, and the two kinds need separate
        // tests: read as signed, a huge unsigned value could turn negative and slip under the
        // upper limit. 3000000000 takes the unsigned branch and fails against 2147483647; -5 takes
        // the signed one and passes.
        if (j.is_number_unsigned() ? j.get<unsigned long long>() > unsigned(std::numeric_limits<int>::max())
                                   : (j.get<long long>() < std::numeric_limits<int>::min() ||
                                      j.get<long long>() > std::numeric_limits<int>::max()))
            throw FieldError("integer out of range");
        v = j.get<int>();
    }
    static nlohmann::json Write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
    static void Read(const nlohmann::json& j, float& v, ReadContext&) { v = detail::ReadFloat(j); }
    static nlohmann::json Write(float v) { return detail::WriteFloat(v); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, ReadContext&) {
        if (!j.is_string()) throw FieldError("expected a string, got " + std::string(j.type_name()));
        v = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& v, ReadContext&) {
        detail::ExpectArray(j, 2, "a 2-vector");
        v = {detail::ReadFloat(j[0]), detail::ReadFloat(j[1])};
    }
    static nlohmann::json Write(Vector2 v) { return {detail::WriteFloat(v.x), detail::WriteFloat(v.y)}; }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& v, ReadContext&) {
        // Two numbers are enough for a flat position: [3, 4] reads as (3, 4, 0). Any other size
        // goes to ExpectArray, whose message asks for 3.
        if (j.is_array() && j.size() == 2) {
            v = {detail::ReadFloat(j[0]), detail::ReadFloat(j[1]), 0};
            return;
        }
        detail::ExpectArray(j, 3, "a 3-vector");
        v = {detail::ReadFloat(j[0]), detail::ReadFloat(j[1]), detail::ReadFloat(j[2])};
    }
    static nlohmann::json Write(Vector3 v) {
        return {detail::WriteFloat(v.x), detail::WriteFloat(v.y), detail::WriteFloat(v.z)};
    }
};

template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& v, ReadContext&) {
        // Without a fourth number alpha is 1, so [1, 0, 0] reads as opaque red.
        if (j.is_array() && j.size() == 3) {
            v = {detail::ReadFloat(j[0]), detail::ReadFloat(j[1]), detail::ReadFloat(j[2]), 1};
            return;
        }
        detail::ExpectArray(j, 4, "a colour");
        v = {detail::ReadFloat(j[0]), detail::ReadFloat(j[1]), detail::ReadFloat(j[2]), detail::ReadFloat(j[3])};
    }
    static nlohmann::json Write(Color v) {
        return {detail::WriteFloat(v.r), detail::WriteFloat(v.g), detail::WriteFloat(v.b), detail::WriteFloat(v.a)};
    }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(const nlohmann::json& j, E& v, ReadContext&) {
        if (j.is_string()) {
            auto e = EnumFromString<E>(j.get<std::string>());
            if (!e) throw FieldError("unknown value \"" + j.get<std::string>() + "\"");
            v = *e;
            return;
        }
        // A number is taken only if a listed enumerator has that value, so a stray one is refused
        // instead of stored.
        if (j.is_number_integer()) {
            auto raw = static_cast<E>(j.get<long long>());
            for (const auto& item : EnumNames<E>::items)
                if (item.first == raw) {
                    v = raw;
                    return;
                }
            throw FieldError("unknown value " + j.dump());
        }
        throw FieldError("expected a name, got " + std::string(j.type_name()));
    }
    static nlohmann::json Write(E v) { return EnumToString(v); }
};

/// References are written as document paths ("/Root/Child"); null means none.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        if (!j.is_string()) throw FieldError("expected an object path or null, got " + std::string(j.type_name()));
        std::string path = j.get<std::string>();
        // Only the address of the field is kept for the later lookup. The field must not move or
        // die before the deferred call runs, and until then it keeps its old value.
        Ref<T>* target = &v;
        ctx.Defer([target, path, &ctx] {
            GameObject* go = ctx.Resolve(path);
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = go;
            } else {
                Component* c = FindComponentOfClass(go, T::StaticClass());
                if (!c) throw FieldError("object \"" + path + "\" has no component of the referenced class");
                *target = static_cast<T*>(c);
            }
        });
    }
    static nlohmann::json Write(const Ref<T>& v) {
        T* p = v.Get();
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return ObjectPathOf(p);
        } else {
            // Only the owner's path is stored, not which component it was. Reading it back takes
            // the first component of class T on that object.
            return ObjectPathOf(OwnerOf(p));
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& v, ReadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected an array, got " + std::string(j.type_name()));
        v.clear();
        // Sized once, before any element is read: deferred Ref elements hold pointers into this
        // storage, and growing it step by step would leave them dangling.
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Read(j[i], v[i], ctx);
            } catch (const FieldError& e) {
                // Nested vectors stack their prefixes, as in "element 2: element 0: expected a
                // number, got string".
                throw FieldError("element " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        // Starting from an explicit array makes an empty vector come out as [] and not as null,
        // which Read would refuse.
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::Write(e));
        return out;
    }
};

}  // namespace pc
