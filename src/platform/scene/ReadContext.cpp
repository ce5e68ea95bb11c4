/*
 * Runs queued reference steps in order and stops at the first FieldError, putting the step's
 * recorded place before its message.
 */
#include "platform/scene/ReadContext.h"

namespace pc {

GameObject* ReadContext::Resolve(const std::string& path) const {
    if (!m_Resolver) throw FieldError("reference \"" + path + "\" cannot be resolved here");
    GameObject* go = m_Resolver(path);
    if (!go) throw FieldError("reference \"" + path + "\" names no object");
    return go;
}

void ReadContext::RunDeferred() {
    // Taking the queue out first lets a step call Defer without disturbing this loop; what it adds
    // waits for the next RunDeferred.
    auto steps = std::move(m_Deferred);
    m_Deferred.clear();
    for (auto& step : steps) {
        try {
            step.run();
        } catch (const FieldError& e) {
            throw FieldError(step.where.empty() ? e.what() : step.where + ": " + e.what());
        }
    }
}

}  // namespace pc
