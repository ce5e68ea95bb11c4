/*
 * Answers questions about a component class by walking its chain of bases. Lookups by name start
 * at the class itself, so a subclass's entry hides one of the same name in a base; AllFields walks
 * the other way to list bases first.
 */
#include "platform/scene/ClassInfo.h"

#include "platform/scene/Component.h"

namespace pc {

std::unique_ptr<Component> ClassInfo::Create() const { return m_Factory ? m_Factory() : nullptr; }

// Compares addresses, not names, and counts a class as being itself.
bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->m_Base)
        if (c == &other) return true;
    return false;
}

const FieldInfo* ClassInfo::FindField(const std::string& name) const {
    for (const ClassInfo* c = this; c; c = c->m_Base)
        for (const FieldInfo& f : c->m_Fields)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(const std::string& name) const {
    for (const ClassInfo* c = this; c; c = c->m_Base)
        for (const MethodInfo& m : c->m_Methods)
            if (m.name == name) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::AllFields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->m_Base) chain.push_back(c);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->m_Fields) {
            // A redeclared field takes over the base's slot: a base with a, b and a subclass with
            // b, c give a, the subclass's b, then c.
            bool shadowed = false;
            for (const FieldInfo*& seen : out)
                if (seen->name == f.name) {
                    seen = &f;
                    shadowed = true;
                }
            if (!shadowed) out.push_back(&f);
        }
    return out;
}

}  // namespace pc
