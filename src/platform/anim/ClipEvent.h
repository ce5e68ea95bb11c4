#pragma once
#include <string>

#include "platform/scene/MessageArg.h"

namespace pc {

/// A by-name call a clip makes when its time passes `time`.
struct ClipEvent {
    float time = 0;      ///< seconds into the clip, 0..length
    std::string method;  ///< sent to every component of the animator's object
    MessageArg arg;      ///< none, a string, a float or an int
};

}  // namespace pc
