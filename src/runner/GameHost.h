#pragma once
#include <string>

#include "core/LaunchOptions.h"

namespace pc {

/// Runs the game process: sets up SDL, the services and the engine systems from the launch
/// options, boots the game, then runs the window loop or the headless loop (with the scenario
/// runner when a script is given). Returns the process exit code.
class GameHost {
public:
    static int Run(const LaunchOptions& options);
};

}  // namespace pc
