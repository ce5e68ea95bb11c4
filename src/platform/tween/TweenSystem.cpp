/*
 * Checks, runs and ends all tweens. Add has Read turn the parameters into a State and queues it;
 * the engine then calls Update in its tween phase. There Walk counts down the delay, has Start fix
 * the end points, has Apply write the eased value, and has Fire send the callbacks. Stopping a
 * tween clears its alive flag, and Purge erases dead ones outside a walk, because callbacks may
 * add or stop tweens at any point.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

namespace pc {
namespace {

// Gives the name of the public call, so that a logged error points at what the caller wrote.
const char* KindName(TweenKind kind) {
    switch (kind) {
        case TweenKind::MoveTo: return "Tween.MoveTo";
        case TweenKind::MoveBy: return "Tween.MoveBy";
        case TweenKind::ScaleTo: return "Tween.ScaleTo";
        case TweenKind::RotateTo: return "Tween.RotateTo";
        case TweenKind::Value: return "Tween.ValueTo";
    }
    return "Tween";
}

/// Tweens of one family on one object replace each other.
int Family(TweenKind kind) {
    switch (kind) {
        case TweenKind::MoveTo:
        case TweenKind::MoveBy: return 0;
        case TweenKind::ScaleTo: return 1;
        case TweenKind::RotateTo: return 2;
        // Start skips replacement for a negative family, so several value tweens can run on one
        // object.
        case TweenKind::Value: return -1;
    }
    return -1;
}

// Compares the text, not the pointers, because key is a std::string.
bool Listed(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Raised inside Read only; never leaves this file.
struct BadArg {
    std::string text;
};

}  // namespace

// Created on first use and not deleted, so the this pointer held by the engine's update function
// stays valid.
TweenSystem& TweenSystem::Get() {
    static TweenSystem* system = new TweenSystem();
    return *system;
}

TweenSystem::TweenSystem() {
    Engine::Get().AddSystem(Phase::Tweens, "tweens", [this] { Update(); });
}

// Validates everything before a tween exists: the helpers throw BadArg, and the catch at the end
// turns it into an error text and a null result. Parameters come in key order from the map, so
// with several mistakes the alphabetically first bad key is the one reported.
std::unique_ptr<TweenSystem::State> TweenSystem::Read(TweenKind kind, GameObject& target, const TweenArgs& args,
                                                      std::string& error) const {
    auto t = std::make_unique<State>();
    t->kind = kind;
    t->target = target.Id();
    // Walk skips a tween during the frame stored here, so its first advance comes in a later
    // frame.
    t->madeInFrame = Time::FrameCount();
    try {
        auto number = [&](const std::string& key, const TweenValue& v) {
            auto n = v.Number();
            if (!n) throw BadArg{"\"" + key + "\" must be a number, not " + std::string(v.TypeName())};
            if (!std::isfinite(*n)) throw BadArg{"\"" + key + "\" must be a finite number"};
            return *n;
        };
        auto flag = [&](const std::string& key, const TweenValue& v) {
            auto b = v.Flag();
            if (!b) throw BadArg{"\"" + key + "\" must be true or false, not " + std::string(v.TypeName())};
            return *b;
        };
        auto text = [&](const std::string& key, const TweenValue& v) {
            if (!v.Text()) throw BadArg{"\"" + key + "\" must be a string, not " + std::string(v.TypeName())};
            return *v.Text();
        };
        auto object = [&](const std::string& key, const TweenValue& v) {
            auto id = v.Object();
            if (!id) throw BadArg{"\"" + key + "\" must be an object, not " + std::string(v.TypeName())};
            // Checks the object now; it can still disappear during a delay, which Start has to
            // cope with.
            if (!Object::Find(*id)) throw BadArg{"\"" + key + "\" names an object that is gone"};
            return *id;
        };
        // Fills either the vector or the object id. An object is kept as an id and its position or
        // scale is read in Start, so the goal reflects where it is by then.
        auto vectorOrObject = [&](const std::string& key, const TweenValue& v) {
            if (auto vec = v.Vector()) {
                if (!std::isfinite(vec->x) || !std::isfinite(vec->y) || !std::isfinite(vec->z))
                    throw BadArg{"\"" + key + "\" must be finite"};
                t->hasVector = true;
                t->vector = *vec;
            } else if (v.Object()) {
                t->toObject = object(key, v);
            } else {
                throw BadArg{"\"" + key + "\" must be a vector or an object, not " + std::string(v.TypeName())};
            }
        };
        bool hasFrom = false, hasTo = false, fromVector = false, toVector = false, anyGoal = false;
        for (const auto& [key, v] : args.Items()) {
            if (key == "name") t->name = text(key, v);
            else if (key == "time") {
                t->time = number(key, v);
                if (t->time < 0) throw BadArg{"\"time\" must not be negative"};
            } else if (key == "speed") {
                t->speed = number(key, v);
                if (t->speed <= 0) throw BadArg{"\"speed\" must be above 0"};
            } else if (key == "delay") {
                t->delay = number(key, v);
                if (t->delay < 0) throw BadArg{"\"delay\" must not be negative"};
            } else if (key == "easetype") {
                auto e = EaseFromName(text(key, v));
                if (!e) throw BadArg{"unknown \"easetype\" \"" + *v.Text() + "\""};
                t->ease = *e;
            } else if (key == "looptype") {
                auto l = EnumFromString<LoopType>(text(key, v));
                if (!l) throw BadArg{"unknown \"looptype\" \"" + *v.Text() + "\" (none, loop, pingPong)"};
                t->loop = *l;
            } else if (key == "ignoretimescale") t->ignoreTimeScale = flag(key, v);
            else if (key == "onstart") t->onStart.method = text(key, v);
            else if (key == "onupdate") t->onUpdate.method = text(key, v);
            else if (key == "oncomplete") t->onComplete.method = text(key, v);
            else if (key == "onstarttarget") t->onStart.target = object(key, v);
            else if (key == "onupdatetarget") t->onUpdate.target = object(key, v);
            else if (key == "oncompletetarget") t->onComplete.target = object(key, v);
            else if (key == "onstartparams") t->onStart.arg = v.AsMessageArg();
            else if (key == "onupdateparams") t->onUpdate.arg = v.AsMessageArg();
            else if (key == "oncompleteparams") t->onComplete.arg = v.AsMessageArg();
            else if (key == "islocal" && kind != TweenKind::ScaleTo && kind != TweenKind::Value)
                t->isLocal = flag(key, v);
            else if (kind == TweenKind::MoveTo && key == "position") {
                vectorOrObject(key, v);
                anyGoal = true;
            } else if (kind == TweenKind::ScaleTo && key == "scale") {
                vectorOrObject(key, v);
                anyGoal = true;
            } else if (kind == TweenKind::MoveBy && key == "amount") {
                auto vec = v.Vector();
                if (!vec) throw BadArg{"\"amount\" must be a vector, not " + std::string(v.TypeName())};
                t->hasVector = true;
                t->vector = *vec;
                anyGoal = true;
            } else if (kind == TweenKind::RotateTo && key == "rotation") {
                // A plain number is tried first, then a vector's z, then an object. The angle is
                // kept in z, so a separate "z" key overrides it like any other axis.
                if (auto n = v.Number()) {
                    t->hasVector = true;
                    t->vector = {0, 0, number(key, v)};
                    (void)n;
                } else if (auto vec = v.Vector()) {
                    t->hasVector = true;
                    t->vector = {0, 0, vec->z};
                } else {
                    t->toObject = object(key, v);
                }
                anyGoal = true;
            } else if (kind != TweenKind::Value && Listed(key, {"x", "y", "z"}) &&
                       (kind != TweenKind::RotateTo || key == "z")) {
                // The letters are consecutive, so "x", "y" and "z" become 0, 1 and 2.
                int i = key[0] - 'x';
                t->hasAxis[i] = true;
                t->axis[i] = number(key, v);
                anyGoal = true;
            } else if (kind == TweenKind::Value && (key == "from" || key == "to")) {
                bool isVector = v.Vector().has_value();
                // A plain number travels in x with the rest 0, so numbers and vectors share the
                // same arithmetic.
                Vector3 value = isVector ? *v.Vector() : Vector3{number(key, v), 0, 0};
                if (key == "from") {
                    hasFrom = true;
                    fromVector = isVector;
                    t->from = value;
                } else {
                    hasTo = true;
                    toVector = isVector;
                    t->to = value;
                }
            } else {
                // Also catches keys that belong to another kind, such as "islocal" on a scale
                // tween or "x" on a rotation.
                throw BadArg{"unknown key \"" + key + "\""};
            }
        }
        if (kind == TweenKind::Value) {
            if (!hasFrom || !hasTo) throw BadArg{"needs \"from\" and \"to\""};
            if (fromVector != toVector) throw BadArg{"\"from\" and \"to\" must both be numbers or both vectors"};
            // A value tween changes nothing on the object itself, so without this callback its
            // values would go nowhere.
            if (t->onUpdate.method.empty()) throw BadArg{"needs \"onupdate\" to receive the values"};
            // Tells Walk whether to send the whole vector or just x.
            t->valueIsVector = fromVector;
        } else if (!anyGoal) {
            throw BadArg{kind == TweenKind::MoveBy ? "needs \"amount\" or \"x\", \"y\", \"z\"" : "needs a destination"};
        }
    } catch (const BadArg& bad) {
        error = bad.text;
        return nullptr;
    }
    return t;
}

// Returns false after logging when the object is null or a parameter is bad; nothing is queued
// then.
bool TweenSystem::Add(TweenKind kind, GameObject* target, const TweenArgs& args) {
    if (!target) {
        Log::Error(std::string(KindName(kind)) + ": no object to tween");
        return false;
    }
    std::string error;
    auto t = Read(kind, *target, args, error);
    if (!t) {
        Log::Error(std::string(KindName(kind)) + " on \"" + target->Path() + "\": " + error);
        return false;
    }
    // May run inside a callback. States are held by pointer, so the references Walk is using
    // survive a growing vector.
    m_Tweens.push_back(std::move(t));
    return true;
}

// Runs once, after the delay, so the tween sets out from where the object is at that time. Later
// loops reuse the same end points.
void TweenSystem::Start(State& t, GameObject& go) {
    auto* other = static_cast<GameObject*>(Object::Find(t.toObject));
    // Picks the given vector, else the other object's value, else the current one, and then lays
    // single axes on top. With just "x" = 5 from (1, 2, 3) the goal is (5, 2, 3). If the goal
    // object has gone, the current value takes its place.
    auto goal = [&](Vector3 current, Vector3 fromObject) {
        Vector3 g = t.hasVector ? t.vector : (other ? fromObject : current);
        if (t.hasAxis[0]) g.x = t.axis[0];
        if (t.hasAxis[1]) g.y = t.axis[1];
        if (t.hasAxis[2]) g.z = t.axis[2];
        return g;
    };
    switch (t.kind) {
        case TweenKind::MoveTo: {
            t.from = t.isLocal ? go.LocalPosition() : go.Position();
            Vector3 at = other ? (t.isLocal ? other->LocalPosition() : other->Position()) : Vector3{};
            t.to = goal(t.from, at);
            break;
        }
        case TweenKind::MoveBy: {
            t.from = t.isLocal ? go.LocalPosition() : go.Position();
            Vector3 amount = t.hasVector ? t.vector : Vector3{};
            // A single axis replaces that part of the amount and is not added to it: (1, 1, 0)
            // with "y" = 3 moves by (1, 3, 0).
            for (int i = 0; i < 3; ++i)
                if (t.hasAxis[i]) (i == 0 ? amount.x : i == 1 ? amount.y : amount.z) = t.axis[i];
            t.to = t.from + amount;
            break;
        }
        case TweenKind::ScaleTo:
            t.from = go.LocalScale();
            t.to = goal(t.from, other ? other->LocalScale() : Vector3{});
            break;
        case TweenKind::RotateTo: {
            float current = t.isLocal ? go.LocalRotation() : go.Rotation();
            float wanted =
                goal({0, 0, current}, {0, 0, other ? (t.isLocal ? other->LocalRotation() : other->Rotation()) : 0}).z;
            t.from = {current, 0, 0};
            // remainder brings the difference into -180 to 180, giving the short way round: from
            // 350 to 10 it is 20, so the goal becomes 370. Angles sit in x from here on, where
            // Apply reads them.
            t.to = {current + static_cast<float>(std::remainder(wanted - current, 360.0)), 0, 0};
            break;
        }
        case TweenKind::Value: break;
    }
    // Speed takes precedence over time: 6 units at speed 2 last 3 seconds. For a rotation the
    // distance is in degrees.
    if (t.speed > 0) t.time = static_cast<double>((t.to - t.from).Magnitude()) / t.speed;
    // Tweens still in their delay are left alone; they replace this one when their own start
    // comes.
    if (Family(t.kind) >= 0)
        for (auto& o : m_Tweens)
            if (o.get() != &t && o->alive && o->started && o->target == t.target && Family(o->kind) == Family(t.kind))
                o->alive = false;
    t.started = true;
}

Vector3 TweenSystem::Apply(State& t, GameObject& go, float eased, bool atEnd) {
    // The last step uses the stored end point itself, so rounding in the interpolation cannot
    // leave the object slightly off. Running backwards, that end point is from.
    Vector3 v = atEnd ? (t.forward ? t.to : t.from) : t.from + (t.to - t.from) * eased;
    switch (t.kind) {
        case TweenKind::MoveTo:
        case TweenKind::MoveBy:
            if (t.isLocal) go.SetLocalPosition(v);
            else go.SetPosition(v);
            break;
        case TweenKind::ScaleTo: go.SetLocalScale(v); break;
        case TweenKind::RotateTo:
            if (t.isLocal) go.SetLocalRotation(v.x);
            else go.SetRotation(v.x);
            break;
        // Nothing to write; Walk sends the returned value through "onupdate".
        case TweenKind::Value: break;
    }
    return v;
}

// Sends to the callback's own target, or to the tweened object if none was set. A missing or
// inactive receiver is skipped silently.
void TweenSystem::Fire(const Callback& cb, ObjectId fallback, const MessageArg& arg, const char* which) {
    if (cb.method.empty()) return;
    const ObjectId id = cb.target.IsNull() ? fallback : cb.target;
    auto* go = static_cast<GameObject*>(Object::Find(id));
    if (!go || !go->ActiveInHierarchy()) return;
    // Copied before the call because the handler may destroy the object, and the warning below
    // still needs both texts.
    const std::string method = cb.method;
    const std::string path = go->Path();
    if (go->SendMessage(method, arg)) return;
    // insert reports whether the entry is new, so each combination of callback, method and path is
    // warned about once and not every frame.
    if (m_Warned.insert(std::string(which) + " " + method + " " + path).second)
        Log::Warning(std::string("Tween \"") + which + "\" \"" + method + "\": no component of \"" + path +
                     "\" has it");
}

void TweenSystem::Update() {
    // Guards against a callback that leads back here: a nested walk would clear the flag while the
    // outer one is still going.
    if (m_Walking) return;
    Walk();
    Purge();
}

void TweenSystem::Walk() {
    // Callbacks may add and stop tweens; nothing is erased until the walk is over, even if it
    // ends by an exception.
    struct WalkFlag {
        bool& flag;
        explicit WalkFlag(bool& f) : flag(f) { flag = true; }
        ~WalkFlag() { flag = false; }
    } walking(m_Walking);
    const long long frame = Time::FrameCount();
    // Tweens added by callbacks land beyond this count and wait for a later frame. Nothing is
    // erased meanwhile, so the indexes stay valid.
    const std::size_t n = m_Tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        State& t = *m_Tweens[i];
        if (!t.alive) continue;
        auto* go = static_cast<GameObject*>(Object::Find(t.target));
        if (!go) {
            t.alive = false;
            continue;
        }
        // An inactive object holds its tweens where they are, including any delay still running.
        if (t.madeInFrame == frame || !go->ActiveInHierarchy()) continue;
        // Unscaled time keeps a tween moving while the time scale is 0.
        double dt = t.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (t.delay > 0) {
            t.delay -= dt;
            if (t.delay > 0) continue;
            // Passes on the part of the frame left after the delay: with 0.01 to wait and a frame
            // of 0.03, the tween starts 0.02 in.
            dt = -t.delay;
            t.delay = 0;
        }
        if (!t.started) {
            Start(t, *go);
            Fire(t.onStart, t.target, t.onStart.arg, "onstart");
            // The replacement in Start has happened by now, but the "onstart" handler may have
            // stopped this tween or destroyed its object, so both are looked up afresh.
            if (!t.alive || !(go = static_cast<GameObject*>(Object::Find(t.target)))) continue;
        }
        t.elapsed += dt;
        // The float frame times of one second may add up to a hair under it.
        const bool done = t.elapsed >= t.time - 1e-7;
        // A tween with no duration goes straight to its end, without dividing by 0.
        const double p = done || t.time <= 0 ? 1.0 : t.elapsed / t.time;
        // On the way back the progress is mirrored before easing, so the object retraces the same
        // curve.
        const Vector3 v = Apply(t, *go, Ease(t.ease, static_cast<float>(t.forward ? p : 1 - p)), done);
        if (!t.onUpdate.method.empty()) {
            MessageArg arg = t.onUpdate.arg;
            // The current value takes the place of any "onupdateparams" for a value tween.
            if (t.kind == TweenKind::Value) arg = t.valueIsVector ? MessageArg(v) : MessageArg(v.x);
            Fire(t.onUpdate, t.target, arg, "onupdate");
            if (!t.alive) continue;
        }
        if (!done) continue;
        if (t.loop == LoopType::None) {
            // Cleared before "oncomplete" fires, so the handler no longer finds this tween in the
            // counts.
            t.alive = false;
        } else {
            // The overrun goes into the next round: 1.03 of 1 second leaves 0.03. The max covers a
            // round that ended a hair early through the tolerance above.
            t.elapsed = std::max(0.0, t.elapsed - t.time);
            if (t.loop == LoopType::PingPong) t.forward = !t.forward;
        }
        // A looping tween comes here at the end of each round, and a ping-pong one at both ends.
        Fire(t.onComplete, t.target, t.onComplete.arg, "oncomplete");
    }
}

// Does nothing during a walk, which still holds references to the states; Update calls it again
// afterwards.
void TweenSystem::Purge() {
    if (m_Walking) return;
    m_Tweens.erase(std::remove_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) { return !t->alive; }),
                   m_Tweens.end());
}

// Also ends tweens still in their delay. From inside a callback this just marks them, and Walk
// checks the mark before going on.
void TweenSystem::Stop(ObjectId target) {
    for (auto& t : m_Tweens)
        if (t->target == target) t->alive = false;
    Purge();
}

void TweenSystem::StopByName(const std::string& name) {
    for (auto& t : m_Tweens)
        if (t->name == name) t->alive = false;
    Purge();
}

void TweenSystem::StopAll() {
    for (auto& t : m_Tweens) t->alive = false;
    Purge();
}

int TweenSystem::CountOn(ObjectId target) const {
    int n = 0;
    // A tween whose object has gone stays alive until the next walk notices, so the object is
    // checked here as well.
    for (const auto& t : m_Tweens)
        if (t->alive && t->target == target && Object::Find(t->target)) ++n;
    return n;
}

// Counts across all objects by the same test as CountOn, including tweens that have yet to start.
std::size_t TweenSystem::Count() const {
    std::size_t n = 0;
    for (const auto& t : m_Tweens)
        if (t->alive && Object::Find(t->target)) ++n;
    return n;
}

}  // namespace pc
