#pragma once
#include <cstdint>

namespace pc {

/// The engine's one random source. Seeded once per run (--seed); the same seed gives the same
/// sequence on every machine (the mapping to ranges is our own, not the standard library's).
class Random {
public:
    static void Seed(std::uint32_t seed);
    /// An integer in [min, max); max <= min yields min.
    static int Range(int min, int max);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// A float in [0, 1], both ends included.
    static float Value();

private:
    static std::uint32_t Next();
};

}  // namespace pc
