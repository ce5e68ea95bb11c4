/*
 * Turns member pointers into type-erased readers, writers and callers stored in a ClassInfo, so
 * components can be loaded, dumped and messaged by name. PC_REGISTER defines StaticClass, whose
 * first call runs DefineClass: it adds the class to the registry, sets its type, hooks and
 * factory, and then lets the description body fill in fields and methods through a ClassBuilder.
 * The base's StaticClass is evaluated as an argument of that call, so a base is registered before
 * its subclasses whatever order the static initialisers run in.
 */
#pragma once
#include <string>
#include <type_traits>

#include "platform/scene/ClassInfo.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/FieldCodec.h"

namespace pc {

/// Declares the fields and by-name methods of component class T, once, in its registration
/// function (see PC_REGISTER).
template <class T>
class ClassBuilder {
public:
    // Only borrows info. The stored lambdas capture member pointers or functions, not the builder,
    // so the builder may die as soon as the description has run.
    explicit ClassBuilder(ClassInfo& info) : m_Info(info) {}

    /// A stored field read from documents and shown in dumps.
    template <class M, class U>
    requires std::is_base_of_v<U, T> ClassBuilder& Field(const std::string& name, M U::*member) {
        // U is deduced apart from T because the address of an inherited member has the base's
        // type: if m_Speed is declared in a base B, &T::m_Speed is a pointer to member of B. The
        // requires clause still rejects members of unrelated classes.
        m_Info.m_Fields.push_back(
            FieldInfo{name,
                      [member](Component& c, const nlohmann::json& j, ReadContext& ctx) {
                          // This cast is unchecked, here and in the other lambdas: the component
                          // passed in must be a T or derive from it. Looking the entry up through
                          // the component's own ClassInfo ensures that.
                          FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
                      },
                      [member](const Component& c) { return FieldCodec<M>::Write(static_cast<const T&>(c).*member); }});
        return *this;
    }

    /// Engine state reached through accessors (a camera's orthographicSize, a renderer's enabled).
    template <class V, class U>
    requires std::is_base_of_v<U, T> ClassBuilder& Property(const std::string& name, V (U::*getter)() const,
                                                            void (U::*setter)(V) = nullptr) {
        using Plain = std::remove_cvref_t<V>;
        // The reader starts empty, which marks the property as read-only, and is filled in below
        // only when a setter was given. Plain strips const and reference from V, so a getter
        // returning const std::string& uses the codec for std::string.
        FieldInfo f{name, {}, [getter](const Component& c) {
                        return FieldCodec<Plain>::Write((static_cast<const T&>(c).*getter)());
                    }};
        if (setter)
            f.read = [setter](Component& c, const nlohmann::json& j, ReadContext& ctx) {
                // The value is decoded into a local first, because a setter needs a finished value
                // rather than a member to write into. It starts value-initialised, so the setter
                // receives zero or an empty value if the codec leaves it untouched.
                Plain v{};
                FieldCodec<Plain>::Read(j, v, ctx);
                (static_cast<T&>(c).*setter)(v);
            };
        m_Info.m_Fields.push_back(std::move(f));
        return *this;
    }

    /// A field with its own reader and writer (for values that need the document, like an
    /// animation controller name).
    ClassBuilder& Custom(const std::string& name, std::function<void(T&, const nlohmann::json&, ReadContext&)> read,
                         std::function<nlohmann::json(const T&)> write) {
        // Passing an empty read function makes the field read-only, as a missing setter does for
        // Property. Both functions are copied into the lambdas, so the caller need not keep them.
        FieldInfo f{name, {}, [write](const Component& c) { return write(static_cast<const T&>(c)); }};
        if (read)
            f.read = [read](Component& c, const nlohmann::json& j, ReadContext& ctx) {
                read(static_cast<T&>(c), j, ctx);
            };
        m_Info.m_Fields.push_back(std::move(f));
        return *this;
    }

    // The Method overloads are chosen by the parameter type of the method pointer, and each
    // converts the message argument to that type when called. This one takes no parameter and
    // ignores whatever argument was sent.
    template <class U>
    requires std::is_base_of_v<U, T> ClassBuilder& Method(const std::string& name, void (U::*method)()) {
        m_Info.m_Methods.push_back(
            {name, [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    template <class U>
    requires std::is_base_of_v<U, T> ClassBuilder& Method(const std::string& name,
                                                          void (U::*method)(const std::string&)) {
        m_Info.m_Methods.push_back(
            {name, [method](Component& c, const MessageArg& a) { (static_cast<T&>(c).*method)(ArgAsString(a)); }});
        return *this;
    }
    // A text argument must start with a number, otherwise the conversion throws when the method is
    // called, not when it is registered.
    template <class U>
    requires std::is_base_of_v<U, T> ClassBuilder& Method(const std::string& name, void (U::*method)(float)) {
        m_Info.m_Methods.push_back(
            {name, [method](Component& c, const MessageArg& a) { (static_cast<T&>(c).*method)(ArgAsFloat(a)); }});
        return *this;
    }
    // The argument passes through float and is then cut toward zero, so 2.9 arrives as 2 and -2.9
    // as -2. Whole numbers are carried exactly up to 16777216.
    template <class U>
    requires std::is_base_of_v<U, T> ClassBuilder& Method(const std::string& name, void (U::*method)(int)) {
        m_Info.m_Methods.push_back({name, [method](Component& c, const MessageArg& a) {
                                        (static_cast<T&>(c).*method)(static_cast<int>(ArgAsFloat(a)));
                                    }});
        return *this;
    }
    // An argument that is not a vector fills x alone: 5 arrives as (5, 0, 0).
    template <class U>
    requires std::is_base_of_v<U, T> ClassBuilder& Method(const std::string& name, void (U::*method)(Vector3)) {
        m_Info.m_Methods.push_back(
            {name, [method](Component& c, const MessageArg& a) { (static_cast<T&>(c).*method)(ArgAsVector(a)); }});
        return *this;
    }

    static std::string ArgAsString(const MessageArg& a);
    static float ArgAsFloat(const MessageArg& a);
    static Vector3 ArgAsVector(const MessageArg& a);

private:
    ClassInfo& m_Info;
};

// Plain functions defined once in Component.cpp, so the conversion code does not depend on T and
// is shared by every ClassBuilder instantiation.
std::string MessageArgAsString(const MessageArg& a);
float MessageArgAsFloat(const MessageArg& a);
Vector3 MessageArgAsVector(const MessageArg& a);

template <class T>
std::string ClassBuilder<T>::ArgAsString(const MessageArg& a) {
    return MessageArgAsString(a);
}
template <class T>
float ClassBuilder<T>::ArgAsFloat(const MessageArg& a) {
    return MessageArgAsFloat(a);
}
template <class T>
Vector3 ClassBuilder<T>::ArgAsVector(const MessageArg& a) {
    return MessageArgAsVector(a);
}

// Registers T under name and returns the registry's own entry, which subclasses keep a pointer to
// as their base. A name already taken makes Add throw.
template <class T>
const ClassInfo& DefineClass(const char* name, const ClassInfo& base, void (*describe)(ClassBuilder<T>&),
                             FrameHooks hooks) {
    ClassInfo& info = ClassRegistry::Get().Add(name, &base);
    // HooksFor compares this with a component's dynamic type, so the hooks stored next apply to
    // exactly T and not to a subclass that did not register itself.
    info.m_Type = &typeid(T);
    info.m_Hooks = hooks;
    // An abstract class, or one without a public default constructor, gets no factory: it can
    // still serve as a base and be looked up, but CanCreate is false and Create yields nullptr.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.m_Factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    ClassBuilder<T> builder(info);
    describe(builder);
    return info;
}

}  // namespace pc

/// In a component class body: PC_COMPONENT(STA_Dog, Component), naming the class it derives from
/// directly (GetComponent<T> follows these bases).
#define PC_COMPONENT(Cls, BaseCls)                                          \
public:                                                                     \
    using Super = BaseCls;                                                  \
    static const ::pc::ClassInfo& StaticClass();                            \
    const ::pc::ClassInfo& Class() const override { return StaticClass(); } \
                                                                            \
private:

/// In the class's .cpp, inside its namespace, followed by the body of the description function:
///   PC_REGISTER(STA_Dog) { r.Field("m_Speed", &STA_Dog::m_Speed).Method("ActionBegin", &STA_Dog::ActionBegin); }
/// StaticClass, a member, names the hooks (private overrides too) to note which ones the class has.
#define PC_REGISTER(Cls)                                                                                             \
    static void PcDescribe_##Cls(::pc::ClassBuilder<Cls>& r);                                                        \
    static_assert(std::is_base_of_v<Cls::Super, Cls>, #Cls " must derive from the class PC_COMPONENT names");        \
    const ::pc::ClassInfo& Cls::StaticClass() {                                                                      \
        static const ::pc::ClassInfo& info = ::pc::DefineClass<Cls>(                                                 \
            #Cls, Cls::Super::StaticClass(), &PcDescribe_##Cls,                                                      \
            ::pc::FrameHooks::Declared(&Cls::Start, &Cls::Update, &Cls::FixedUpdate, &Cls::LateUpdate,               \
                                       &Cls::OnTriggerEnter2D, &Cls::OnTriggerStay2D, &Cls::OnTriggerExit2D,         \
                                       &Cls::OnCollisionEnter2D, &Cls::OnCollisionStay2D, &Cls::OnCollisionExit2D)); \
        return info;                                                                                                 \
    }                                                                                                                \
    [[maybe_unused]] static const bool pc_registered_##Cls = (Cls::StaticClass(), true);                             \
    static void PcDescribe_##Cls([[maybe_unused]] ::pc::ClassBuilder<Cls>& r)
