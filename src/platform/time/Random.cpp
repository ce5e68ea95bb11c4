/*
 * Produces a repeatable number sequence from one shared state, which Seed fills and Next advances.
 * Range and Value draw from Next, so the order and number of calls by all users decide what each
 * one gets.
 */
#include "platform/time/Random.h"

namespace pc {
namespace {
// xorshift128: small, fast and fully specified.
struct State {
    std::uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Random::Seed(std::uint32_t seed) {
    State& s = S();
    // Spread the seed with splitmix so nearby seeds give unrelated sequences.
    std::uint64_t v = seed;
    auto mix = [&v] {
        v += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = v;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::uint32_t>(z ^ (z >> 31));
    };
    s.x = mix();
    s.y = mix();
    s.z = mix();
    // An all-zero state would give zeros for ever; the set bit rules it out.
    s.w = mix() | 1u;
}

std::uint32_t Random::Next() {
    State& s = S();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ (t ^ (t >> 8));
    return s.w;
}

int Random::Range(int min, int max) {
    // An empty range draws nothing, so the sequence does not move.
    if (max <= min) return min;
    // max itself is excluded, and 64 bits hold even the widest span. For span 10 the limit is
    // 4294967290, so the top six values of Next are drawn again.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (0x100000000ULL / span) * span;
    std::uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

// 24 bits fit a float exactly; dividing by the largest such value makes both 0 and 1 possible.
float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace pc
