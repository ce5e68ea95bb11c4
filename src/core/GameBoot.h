#pragma once

namespace pc {

/// Starts the game once the engine is up: creates the persistent App and opens the first scene
/// (or the --start scene).
class GameBoot {
public:
    static void Start();
};

}  // namespace pc
