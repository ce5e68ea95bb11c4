#pragma once
#include <cstdint>

namespace pc {

// Names one playing sound of the Mixer. A slot is reused by later sounds; the generation tells
// them apart, so an id kept after its sound ended simply reads as "not playing".
struct VoiceId {
    std::uint32_t slot = 0;
    /// 0 never names a voice.
    std::uint32_t generation = 0;

    bool IsValid() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

}  // namespace pc
