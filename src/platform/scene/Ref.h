#pragma once
#include <string>
#include <typeinfo>

#include "platform/scene/MissingReference.h"
#include "platform/scene/Object.h"

namespace pc {

/// Weak handle to a game object or component. Reads as empty once the target is destroyed;
/// dereferencing an empty handle raises MissingReference instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                                    // NOLINT
    Ref(T* target) : m_Id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}  // NOLINT
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    /// The target, or nullptr when it is gone.
    T* Get() const { return static_cast<T*>(Object::Find(m_Id)); }
    /// The target; raises MissingReference when it is gone.
    T& Deref() const {
        T* p = Get();
        if (!p) throw MissingReference(std::string("missing reference to a destroyed or unset ") + TypeLabel());
        return *p;
    }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return m_Id == o.m_Id; }
    bool operator==(const T* p) const { return Get() == p; }

    ObjectId Id() const { return m_Id; }
    /// True when the handle was set, even if its target is gone now.
    bool WasSet() const { return !m_Id.IsNull(); }
    void Reset() { m_Id = {}; }

private:
    static const char* TypeLabel() { return typeid(T).name(); }
    ObjectId m_Id;
};

}  // namespace pc
