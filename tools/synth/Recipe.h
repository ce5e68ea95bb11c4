#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pc::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class Sweep { Exponential, Linear };

/// A fault in a recipe, with the place at fault ("layers[2].envelope.attack").
class RecipeError : public std::runtime_error {
public:
    RecipeError(std::string key, const std::string& message) : std::runtime_error(message), m_Key(std::move(key)) {}
    const std::string& Key() const { return m_Key; }

private:
    std::string m_Key;
};

struct Envelope {
    double attack = 0.005;  ///< seconds from silence to full
    double decay = 0;       ///< seconds from full down to the sustain level
    double sustain = 1;     ///< level held until the release, 0..1
    double release = 0.02;  ///< seconds of fade that end the note
};

struct Modulation {
    double rate = 0;   ///< Hz
    double depth = 0;  ///< vibrato: semitones; tremolo: 0..1 of the level
};

/// One sounding event: every field in seconds and Hz, already resolved from the layer's defaults.
struct Note {
    double start = 0;
    double duration = 0;
    std::vector<double> freqs;  ///< a chord when more than one; empty for noise
    double freqEndRatio = 1;    ///< the sweep's end frequency over its start
    double volume = 1;
    /// A loop's background bed: spans the whole loop and is crossfaded onto itself at the wrap.
    bool drone = false;
};

struct Layer {
    Wave wave = Wave::Sine;
    Sweep sweep = Sweep::Exponential;
    Envelope envelope;
    Modulation vibrato;
    Modulation tremolo;
    double duty = 0.5;        ///< square waves: share of the cycle that is high
    double pan = 0;           ///< -1 left .. 1 right; stereo recipes only
    double lowpass = 0;       ///< Hz; 0 = off
    double lowpassEnd = 0;    ///< Hz at the note's end; 0 = same as lowpass
    double highpass = 0;      ///< Hz; 0 = off
    std::vector<Note> notes;  ///< repeats already unrolled
};

struct Recipe {
    std::string name;
    int channels = 1;
    double duration = 0;  ///< seconds of output
    bool loop = false;
    double peakDb = -1;  ///< level of the loudest sample after normalising, dBFS
    double crossfade = 0.05;
    std::uint64_t seed = 1;
    std::vector<Layer> layers;
};

/// Parses a recipe. `name` is the sound's name (the file name without extension); a name ending in
/// "_loop" makes a loop unless the recipe says otherwise. Throws RecipeError naming the key at fault.
Recipe ParseRecipe(const nlohmann::json& document, const std::string& name);

/// Hz of a note name such as "A4", "C#5" or "Bb3"; throws std::invalid_argument otherwise.
double NoteFrequency(const std::string& note);

}  // namespace pc::synth
