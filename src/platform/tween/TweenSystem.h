#pragma once
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/ObjectId.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenArgs.h"

namespace pc {

class GameObject;

enum class TweenKind { MoveTo, MoveBy, ScaleTo, RotateTo, Value };

/// Runs the tweens made through Tween, in Phase::Tweens (after animators, before LateUpdate).
/// Tweens keep object ids: one whose object is gone is dropped without a word, and callbacks
/// to a target that is gone are skipped. A tween starts advancing in the frame after the one it
/// was made in; it waits while its object is inactive.
class TweenSystem {
public:
    /// Creating it installs the phase; call it once at start-up.
    static TweenSystem& Get();

    /// Reads the parameters and queues the tween; logs an error and returns false on bad ones.
    bool Add(TweenKind kind, GameObject* target, const TweenArgs& args);
    void Stop(ObjectId target);
    void StopByName(const std::string& name);
    void StopAll();
    /// Tweens still to run on this object.
    int CountOn(ObjectId target) const;
    std::size_t Count() const;

    /// The Tweens phase.
    void Update();

private:
    TweenSystem();

    struct Callback {
        std::string method;
        ObjectId target;  ///< empty: the tween's own object
        MessageArg arg;
    };
    struct State {
        TweenKind kind = TweenKind::MoveTo;
        std::string name;
        ObjectId target;
        long long madeInFrame = 0;
        bool alive = true;
        bool started = false;
        bool forward = true;
        bool isLocal = false;
        bool ignoreTimeScale = false;
        bool valueIsVector = false;
        EaseType ease = EaseType::EaseOutExpo;
        LoopType loop = LoopType::None;
        double time = 1;
        double speed = 0;  ///< units a second instead of time, when above 0
        double delay = 0;
        double elapsed = 0;
        // Where to go, resolved when the tween starts.
        bool hasVector = false;
        Vector3 vector;
        ObjectId toObject;
        bool hasAxis[3] = {false, false, false};
        float axis[3] = {0, 0, 0};
        Vector3 from, to;
        Callback onStart, onUpdate, onComplete;
    };

    std::unique_ptr<State> Read(TweenKind kind, GameObject& target, const TweenArgs& args, std::string& error) const;
    void Start(State& t, GameObject& go);
    Vector3 Apply(State& t, GameObject& go, float eased, bool atEnd);
    void Fire(const Callback& cb, ObjectId fallback, const MessageArg& arg, const char* which);
    void Walk();
    void Purge();

    std::vector<std::unique_ptr<State>> m_Tweens;
    bool m_Walking = false;
    std::set<std::string> m_Warned;
};

}  // namespace pc
