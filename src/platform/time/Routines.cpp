/*
 * Hosts coroutines on behalf of components and decides in each pass which of them may go on. The
 * Wait functions build a RoutineWait, co_await moves it into the routine's promise, and Ready
 * later tests it there. Start and Resume both run a routine through Step, which also frees the
 * coroutine frame once it ends. Stopping sets a flag, and Purge removes the entries when no pass
 * is walking the list, so routines may start and stop one another while they run.
 */
#include "platform/time/Routines.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/time/Time.h"

namespace pc {

// The deadline is fixed when this is called, not when the result is awaited: at game time 5,
// waiting 2 seconds stores 7.
detail::WaitAwaiter WaitForSeconds(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    w.until = Time::GameTime() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Time::RealTime() + seconds;
    return {std::move(w)};
}

// Stores the current frame number and Ready asks for a larger one, so a routine that waits in
// frame 10 before that frame's pass still resumes in frame 11.
detail::WaitAwaiter NextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    w.frame = Time::FrameCount();
    return {std::move(w)};
}

detail::WaitAwaiter WaitForEndOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    w.frame = Time::FrameCount();
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = std::move(condition);
    return {std::move(w)};
}

// Returning false tells the coroutine machinery to carry on without suspending, which happens when
// the inner routine finished inside Start. Otherwise the outer routine stores the inner one's id
// and waits on it.
bool detail::RoutineAwaiter::await_suspend(Routine::Handle h) {
    std::uint64_t id = Routines::Get().Start(h.promise().host, std::move(other));
    if (id == 0) return false;
    h.promise().wait = RoutineWait{};
    h.promise().wait.kind = RoutineWait::Kind::Routine;
    h.promise().wait.routine = id;
    return true;
}

Routines& Routines::Get() {
    static Routines* routines = new Routines();  // outlives every component freed at exit
    return *routines;
}

// Takes over the coroutine handle, so the entry now has to destroy it. An empty routine gives 0.
std::uint64_t Routines::Start(ObjectId host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.promise().host = host;
    auto entry = std::make_unique<Entry>();
    entry->id = m_NextId++;
    entry->host = host;
    entry->handle = h;
    entry->startFrame = Time::FrameCount();
    // The entry sits behind a unique_ptr, so this pointer stays good even if the routine starts
    // others during Step and the vector grows.
    Entry* e = entry.get();
    m_Entries.push_back(std::move(entry));
    std::uint64_t id = e->id;
    if (!Step(*e)) return 0;
    return id;
}

bool Routines::Step(Entry& e) {
    // Returns whether the routine is still alive afterwards.
    if (e.stopped) return false;
    ObjectId previous = m_CurrentHost;
    // Saved and restored around the resume because a routine can start another one, which nests a
    // second Step inside this one.
    m_CurrentHost = e.host;
    // While this is set, Purge and Resume leave the entry alone; destroying or resuming a
    // coroutine that is executing is undefined.
    e.running = true;
    // Clears the old wait, so a finished condition and its captures are let go before the routine
    // runs on.
    e.handle.promise().wait = RoutineWait{};
    e.handle.resume();
    e.running = false;
    m_CurrentHost = previous;
    if (auto error = e.handle.promise().error) {
        e.handle.promise().error = nullptr;
        auto* host = static_cast<Component*>(Object::Find(e.host));
        std::string where = host ? host->ClassName() + " routine on \"" + host->Name() + "\"" : std::string("routine");
        Guarded(where, [&] { std::rethrow_exception(error); });
        e.stopped = true;
    }
    if (e.handle.done()) e.stopped = true;
    // Also covers a routine that stopped its own host while running: Purge skipped it then, and
    // its frame is destroyed here.
    if (e.stopped) {
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    return true;
}

// The end-of-frame pass accepts one kind of wait and the normal pass accepts the others, so no
// wait can end in both.
bool Routines::Ready(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    using K = RoutineWait::Kind;
    if (endOfFrame) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        case K::None: return true;
        // The small margin absorbs rounding in summed frame times: a deadline of 2 is met at
        // 1.9999999995.
        case K::GameSeconds: return Time::GameTime() >= w.until - 1e-9;
        case K::RealSeconds: return Time::RealTime() >= w.until - 1e-9;
        case K::NextFrame: return Time::FrameCount() > w.frame;
        case K::EndOfFrame: return false;
        case K::Condition: {
            bool ok = false;
            // ok stays false unless the call completes, so a condition that fails leaves the
            // routine waiting for the next pass. An empty condition counts as met.
            Guarded("routine wait condition", [&] { ok = !w.condition || w.condition(); });
            return ok;
        }
        // A stopped, failed or already purged routine also counts as over, so the waiting one
        // resumes in those cases too.
        case K::Routine: return !IsRunning(w.routine);
    }
    return true;
}

void Routines::Resume(bool endOfFrame) {
    ++m_Walking;
    // The count is taken first, so routines started during this pass, which have already run to
    // their first wait, are not resumed again in it.
    const std::size_t n = m_Entries.size();
    for (std::size_t i = 0; i < n && i < m_Entries.size(); ++i) {
        Entry& e = *m_Entries[i];
        if (e.stopped || !e.handle || e.running) continue;
        auto* host = static_cast<Component*>(Object::Find(e.host));
        if (!host) {
            e.stopped = true;
            continue;
        }
        // An inactive host pauses its routines without ending them. Time deadlines are absolute,
        // so a wait may already be over when the host becomes active again.
        if (!host->GetGameObject() || !host->GetGameObject()->ActiveInHierarchy()) continue;
        if (!Ready(e, endOfFrame)) continue;
        Step(e);
    }
    --m_Walking;
    Purge();
}

void Routines::ResumeFrame() { Resume(false); }
void Routines::ResumeEndOfFrame() { Resume(true); }

// Entries are marked first and freed by Purge, which does nothing during a pass; Resume's own
// Purge then clears them.
void Routines::StopAll(ObjectId host) {
    for (auto& e : m_Entries)
        if (e->host == host) e->stopped = true;
    Purge();
}

bool Routines::IsRunning(std::uint64_t id) const {
    for (const auto& e : m_Entries)
        if (e->id == id) return !e->stopped;
    return false;
}

std::size_t Routines::Count() const {
    std::size_t n = 0;
    for (const auto& e : m_Entries)
        if (!e->stopped) ++n;
    return n;
}

// Works in two steps: destroy the frames of stopped routines, then erase the entries that have no
// handle left. An entry that is still running keeps its handle and so survives both.
void Routines::Purge() {
    if (m_Walking > 0) return;
    // A routine that is running now (it stopped its own host) is freed once it suspends.
    for (auto& e : m_Entries)
        if (e->stopped && e->handle && !e->running) {
            e->handle.destroy();
            e->handle = {};
        }
    m_Entries.erase(
        std::remove_if(m_Entries.begin(), m_Entries.end(), [](const auto& e) { return e->stopped && !e->handle; }),
        m_Entries.end());
}

// The id counter is left as it is, so an id handed out before a reset cannot match a later
// routine.
void Routines::Reset() {
    for (auto& e : m_Entries) e->stopped = true;
    Purge();
}

}  // namespace pc
