/*
 * Turns a JSON sound recipe into layers of plain notes in seconds and Hz, and note names into
 * frequencies. ParseRecipe settles channels, loop, tempo and duration first, because ReadLayer
 * relies on them when it checks and scales its own keys. Objects are read through a Reader, which
 * pairs the JSON with its path so that a RecipeError can name the key. ReadLayer folds layer
 * defaults and repeats into the notes. If no duration was given, it is worked out last, from the
 * notes. Bad values throw instead of being clamped, except that repeated pitches stop at 20000 Hz.
 */
#include "Recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace pc::synth {
namespace {

using nlohmann::json;

// Limits the whole sound and each time value in it. Times still counted in beats are compared with
// MaxSeconds / unit.seconds: at tempo 120 a beat is 0.5 s, so the limit is 240 beats.
constexpr double MaxSeconds = 120;

// Keeps error messages short: text over 40 characters becomes its first 37 plus three dots.
// Strings keep their JSON quotes.
std::string Describe(const json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Reads one JSON object, remembering where it sits so each fault names its key.
class Reader {
public:
    Reader(const json& object, std::string path) : m_Object(object), m_Path(std::move(path)) {
        if (!m_Object.is_object()) throw RecipeError(m_Path.empty() ? "(top)" : m_Path, "must be an object");
    }

    // In the layer "layers[2]" the key "duty" gives "layers[2].duty"; at the top level, where the
    // path is empty, it is the bare key.
    std::string KeyPath(const std::string& key) const { return m_Path.empty() ? key : m_Path + "." + key; }
    bool Has(const std::string& key) const { return m_Object.contains(key); }
    // A missing key throws the JSON library's own error, not a RecipeError, so callers test Has
    // first.
    const json& At(const std::string& key) const { return m_Object.at(key); }

    /// Typos must not pass silently as "use the default".
    void AllowOnly(std::initializer_list<const char*> keys) const {
        for (auto it = m_Object.begin(); it != m_Object.end(); ++it) {
            // Any object read through AllowOnly may carry this key, with a value of any type.
            if (it.key() == "comment") continue;
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
                std::string known;
                for (const char* k : keys) known += std::string(known.empty() ? "" : ", ") + k;
                throw RecipeError(KeyPath(it.key()), "unknown key (known here: " + known + ", comment)");
            }
        }
    }

    // An absent key gives nullopt, so callers can tell it from a given value. A JSON null is
    // present and not a number, so it throws. Both bounds are allowed values.
    std::optional<double> Maybe(const std::string& key, double low, double high) const {
        if (!Has(key)) return std::nullopt;
        const json& v = At(key);
        if (!v.is_number()) throw RecipeError(KeyPath(key), "must be a number, not " + Describe(v));
        const double d = v.get<double>();
        // NaN would pass both comparisons, hence the separate finite test.
        if (!std::isfinite(d) || d < low || d > high)
            throw RecipeError(KeyPath(key),
                              "must be between " + Format(low) + " and " + Format(high) + ", not " + Describe(v));
        return d;
    }
    // The fallback is returned without a range check.
    double Number(const std::string& key, double fallback, double low, double high) const {
        return Maybe(key, low, high).value_or(fallback);
    }
    // Stays empty when the key is absent, which lets ParseRecipe fall back on the sound's name for
    // "loop".
    std::optional<bool> Bool(const std::string& key) const {
        if (!Has(key)) return std::nullopt;
        if (!At(key).is_boolean()) throw RecipeError(KeyPath(key), "must be true or false, not " + Describe(At(key)));
        return At(key).get<bool>();
    }
    template <typename E>
    E Choice(const std::string& key, E fallback, std::initializer_list<std::pair<const char*, E>> choices) const {
        if (!Has(key)) return fallback;
        const json& v = At(key);
        std::string known;
        for (auto& [text, value] : choices) {
            if (v.is_string() && v.get<std::string>() == text) return value;
            // The list of names grows while the search runs and is complete just when nothing
            // matched, which is when the message needs it.
            known += std::string(known.empty() ? "" : ", ") + text;
        }
        throw RecipeError(KeyPath(key), "must be one of " + known + ", not " + Describe(v));
    }
    /// A frequency: Hz, or a note name such as "C5".
    double Frequency(const json& v, const std::string& path) const {
        if (v.is_number()) {
            const double hz = v.get<double>();
            // Written as a negated range so that NaN is refused too.
            if (!(hz >= 1 && hz <= 20000))
                throw RecipeError(path, "must be between 1 and 20000 Hz, not " + Describe(v));
            return hz;
        }
        if (v.is_string()) {
            try {
                return NoteFrequency(v.get<std::string>());
            } catch (const std::invalid_argument&) {
                // NoteFrequency does not know where the text came from, so its error is replaced
                // by one that carries the path.
                throw RecipeError(path, "not a note name (like \"A4\", \"C#5\", \"Bb3\"): " + Describe(v));
            }
        }
        throw RecipeError(path, "must be Hz or a note name, not " + Describe(v));
    }
    /// One frequency or a chord given as a list.
    std::vector<double> Frequencies(const std::string& key) const {
        // A single value comes back as a list of one, so the result is never empty and callers may
        // use front(). Faults in a chord name the entry, as in "layers[0].freq[1]".
        const json& v = At(key);
        std::vector<double> out;
        if (v.is_array()) {
            if (v.empty() || v.size() > 16) throw RecipeError(KeyPath(key), "a chord needs 1 to 16 frequencies");
            for (std::size_t i = 0; i < v.size(); ++i)
                out.push_back(Frequency(v[i], KeyPath(key) + "[" + std::to_string(i) + "]"));
        } else {
            out.push_back(Frequency(v, KeyPath(key)));
        }
        return out;
    }

    const std::string& Path() const { return m_Path; }

    // to_string writes six decimals, and the spare zeros go: "0.010000" becomes "0.01". For
    // "20000.000000" the trimming stops at the dot, which is then removed as well.
    static std::string Format(double d) {
        std::string s = std::to_string(d);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

private:
    // A reference, not a copy: the JSON value must outlive the Reader.
    const json& m_Object;
    std::string m_Path;
};

// Without the key, rate and depth are 0, which is off. With it, the rate defaults to 5 Hz but the
// depth stays 0 until given. maxDepth is in the caller's unit: semitones for vibrato, a share of
// the level for tremolo.
Modulation ReadModulation(const Reader& layer, const std::string& key, double maxDepth) {
    Modulation m;
    if (!layer.Has(key)) return m;
    Reader r(layer.At(key), layer.KeyPath(key));
    r.AllowOnly({"rate", "depth"});
    m.rate = r.Number("rate", 5, 0, 50);
    m.depth = r.Number("depth", 0, 0, maxDepth);
    return m;
}

// The defaults come from Envelope itself, so a partly written envelope keeps the other values.
Envelope ReadEnvelope(const Reader& layer) {
    Envelope e;
    if (!layer.Has("envelope")) return e;
    Reader r(layer.At("envelope"), layer.KeyPath("envelope"));
    r.AllowOnly({"attack", "decay", "sustain", "release"});
    e.attack = r.Number("attack", e.attack, 0, MaxSeconds);
    e.decay = r.Number("decay", e.decay, 0, MaxSeconds);
    e.sustain = r.Number("sustain", e.sustain, 0, 1);
    e.release = r.Number("release", e.release, 0, MaxSeconds);
    return e;
}

struct TimeUnit {
    double seconds = 1;  // seconds per unit: 1, or one beat when the recipe has a tempo
};

// Needs channels, loop and, for a loop, duration already set in recipe. Times arrive in units and
// leave in seconds.
Layer ReadLayer(const json& document, const std::string& path, const Recipe& recipe, TimeUnit unit) {
    Reader r(document, path);
    r.AllowOnly({"wave",    "freq",   "freq_end", "sweep",         "start",        "duration", "volume",
                 "pan",     "duty",   "envelope", "lowpass",       "lowpass_end",  "highpass", "vibrato",
                 "tremolo", "repeat", "interval", "repeat_volume", "repeat_pitch", "notes"});
    Layer layer;
    layer.wave = r.Choice("wave", Wave::Sine,
                          {{"sine", Wave::Sine},
                           {"square", Wave::Square},
                           {"triangle", Wave::Triangle},
                           {"saw", Wave::Saw},
                           {"noise", Wave::Noise}});
    layer.sweep = r.Choice("sweep", Sweep::Exponential, {{"exp", Sweep::Exponential}, {"linear", Sweep::Linear}});
    layer.envelope = ReadEnvelope(r);
    layer.vibrato = ReadModulation(r, "vibrato", 24);
    layer.tremolo = ReadModulation(r, "tremolo", 1);
    layer.duty = r.Number("duty", 0.5, 0.01, 0.99);
    layer.pan = r.Number("pan", 0, -1, 1);
    if (layer.pan != 0 && recipe.channels == 1) throw RecipeError(r.KeyPath("pan"), "needs \"channels\": 2");
    layer.lowpass = r.Number("lowpass", 0, 0, 20000);
    layer.lowpassEnd = r.Number("lowpass_end", 0, 0, 20000);
    // The renderer runs the low-pass only when lowpass is above 0 and divides by it to glide, so
    // an end value alone could do nothing.
    if (layer.lowpassEnd > 0 && layer.lowpass <= 0) throw RecipeError(r.KeyPath("lowpass_end"), "needs \"lowpass\"");
    layer.highpass = r.Number("highpass", 0, 0, 20000);

    const bool noise = layer.wave == Wave::Noise;
    for (const char* key : {"freq", "freq_end"})
        if (noise && r.Has(key))
            throw RecipeError(r.KeyPath(key), "noise has no pitch; shape it with lowpass and highpass instead");

    std::vector<double> freqs;
    if (r.Has("freq")) freqs = r.Frequencies("freq");
    double endRatio = 1;
    if (r.Has("freq_end")) {
        if (freqs.empty()) throw RecipeError(r.KeyPath("freq_end"), "needs \"freq\" on the same layer");
        // The sweep is kept as a ratio to the first frequency, so a chord moves as a whole. With
        // freq [200, 300] and freq_end 400 the ratio is 2, and the 300 Hz voice ends at 600.
        endRatio = r.Frequency(r.At("freq_end"), r.KeyPath("freq_end")) / freqs.front();
    }
    const double volume = r.Number("volume", 1, 0, 10);
    const std::optional<double> start = r.Maybe("start", 0, MaxSeconds / unit.seconds);
    const std::optional<double> duration = r.Maybe("duration", 0, MaxSeconds / unit.seconds);
    // Maybe accepts its lower bound, so 0 has to be refused here.
    if (duration && *duration <= 0) throw RecipeError(r.KeyPath("duration"), "must be more than 0");

    std::vector<Note> pattern;
    if (r.Has("notes")) {
        const json& list = r.At("notes");
        if (!list.is_array() || list.empty()) throw RecipeError(r.KeyPath("notes"), "must be a list of notes");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string notePath = r.KeyPath("notes") + "[" + std::to_string(i) + "]";
            Reader n(list[i], notePath);
            n.AllowOnly({"start", "duration", "freq", "freq_end", "volume"});
            for (const char* key : {"freq", "freq_end"})
                if (noise && n.Has(key)) throw RecipeError(n.KeyPath(key), "noise has no pitch");
            Note note;
            note.start = n.Number("start", 0, 0, MaxSeconds / unit.seconds) * unit.seconds;
            const std::optional<double> d = n.Maybe("duration", 0, MaxSeconds / unit.seconds);
            if (!d && !duration) throw RecipeError(n.KeyPath("duration"), "missing (and the layer gives none)");
            // The note's own duration wins over the layer's. One of them is present after the
            // check above.
            note.duration = d.value_or(duration.value_or(0)) * unit.seconds;
            if (note.duration <= 0) throw RecipeError(n.KeyPath("duration"), "must be more than 0");
            note.freqs = n.Has("freq") ? n.Frequencies("freq") : freqs;
            if (!noise && note.freqs.empty())
                throw RecipeError(n.KeyPath("freq"), "missing (and the layer gives none)");
            // The inherited value is the ratio, not the end frequency. If the layer goes from 440
            // to 880, a note at 220 goes to 440.
            note.freqEndRatio = endRatio;
            if (n.Has("freq_end"))
                note.freqEndRatio = n.Frequency(n.At("freq_end"), n.KeyPath("freq_end")) / note.freqs.front();
            note.volume = n.Number("volume", 1, 0, 10);
            pattern.push_back(note);
        }
    } else {
        // A layer without a list is one note. Its start and volume are added in the repeat loop
        // below, as for listed notes.
        Note note;
        note.freqs = freqs;
        note.freqEndRatio = endRatio;
        if (!noise && freqs.empty()) throw RecipeError(r.KeyPath("freq"), "missing");
        if (duration) {
            note.duration = *duration * unit.seconds;
        } else if (recipe.loop) {
            if (start && *start != 0)
                throw RecipeError(r.KeyPath("start"),
                                  "a layer without duration fills the whole loop; give it no start");
            // The recipe's duration is known at this point, because ParseRecipe refuses a loop
            // without one before it reads layers.
            note.drone = true;
            note.duration = recipe.duration;
        } else {
            throw RecipeError(r.KeyPath("duration"), "missing");
        }
        pattern.push_back(note);
    }

    const int repeat = int(r.Number("repeat", 1, 1, 1000));
    // The cast above would turn 2.5 into 2, so the JSON type is checked as well. 3.0 is stored as
    // a float and is refused too.
    if (r.Has("repeat") && !r.At("repeat").is_number_integer())
        throw RecipeError(r.KeyPath("repeat"), "must be a whole number");
    const std::optional<double> interval = r.Maybe("interval", 0, MaxSeconds / unit.seconds);
    if (repeat > 1 && (!interval || *interval <= 0))
        throw RecipeError(r.KeyPath("interval"), "needed (more than 0) when \"repeat\" is more than 1");
    // Looking at the first note is enough, since a drone arises only when the pattern is that
    // single note.
    if (repeat > 1 && pattern.front().drone) throw RecipeError(r.KeyPath("repeat"), "a whole-loop layer cannot repeat");
    const double repeatVolume = r.Number("repeat_volume", 1, 0, 10);
    const double repeatPitch = r.Number("repeat_pitch", 1, 0.05, 20);

    const double layerStart = start.value_or(0) * unit.seconds;
    for (int k = 0; k < repeat; ++k) {
        // Each note is copied, so every repeat starts from the unchanged pattern. With repeat 3,
        // interval 0.5 s and repeat_volume 0.5, the starts move by 0, 0.5 and 1 s and the volumes
        // are scaled by 1, 0.5 and 0.25.
        for (Note note : pattern) {
            note.start += layerStart + k * interval.value_or(0) * unit.seconds;
            note.volume *= volume * std::pow(repeatVolume, k);
            // With repeat_pitch 2, 880 Hz reaches 14080 at k = 4; at k = 5 it would be 28160 and
            // is held at 20000.
            for (double& f : note.freqs) f = std::min(f * std::pow(repeatPitch, k), 20000.0);
            layer.notes.push_back(note);
        }
    }
    return layer;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first, so the subtraction cannot wrap below zero.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// Equal temperament around A4 = 440 Hz, which is MIDI note 69. "C#5" has semitone 1 and octave 5,
// so 12 * 6 + 1 = 73, four semitones above A4, or about 554.37 Hz.
double NoteFrequency(const std::string& note) {
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note.size() > 4) throw std::invalid_argument(note);
    // Only the first letter ignores case. In "bb3" the first b is the note B and the second the
    // flat.
    const char letter = char(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') throw std::invalid_argument(note);
    int semitone = Semitones[letter - 'A'];
    std::size_t i = 1;
    // The semitone may leave 0..11 without harm, because it is added to the octave: "Cb4" gives
    // 59, the same as "B3".
    if (note[i] == '#') ++semitone, ++i;
    else if (note[i] == 'b') --semitone, ++i;
    const std::string octaveText = note.substr(i);
    if (octaveText.empty() || !(std::isdigit(static_cast<unsigned char>(octaveText.back()))))
        throw std::invalid_argument(note);
    // What remains is one digit, or a minus and one digit, so stoi cannot fail.
    if (octaveText.size() > 2 || (octaveText.size() == 2 && octaveText[0] != '-')) throw std::invalid_argument(note);
    const int octave = std::stoi(octaveText);
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Recipe ParseRecipe(const nlohmann::json& document, const std::string& name) {
    Reader r(document, "");
    r.AllowOnly({"channels", "duration", "tempo", "beats", "loop", "peak_db", "crossfade", "seed", "layers"});
    Recipe recipe;
    recipe.name = name;
    recipe.channels = int(r.Number("channels", 1, 1, 2));
    if (r.Has("channels") && !r.At("channels").is_number_integer()) throw RecipeError("channels", "must be 1 or 2");
    // An explicit "loop": false overrides a name ending in "_loop".
    recipe.loop = r.Bool("loop").value_or(EndsWith(name, "_loop"));
    recipe.peakDb = r.Number("peak_db", -1, -60, 0);
    recipe.crossfade = r.Number("crossfade", 0.05, 0, 2);
    // The seed is read as an integer, not through Number, because a double cannot hold every
    // 64-bit value.
    if (r.Has("seed") && !r.At("seed").is_number_unsigned()) throw RecipeError("seed", "must be a whole number >= 0");
    recipe.seed = r.Has("seed") ? r.At("seed").get<std::uint64_t>() : 1;

    TimeUnit unit;
    if (r.Has("tempo")) {
        if (r.Has("duration")) throw RecipeError("duration", "give \"beats\" instead when there is a \"tempo\"");
        // Tempo 120 makes a beat 0.5 s, so 8 beats last 4 s.
        unit.seconds = 60.0 / r.Maybe("tempo", 20, 400).value();
        const std::optional<double> beats = r.Maybe("beats", 0.25, 10000);
        if (!beats) throw RecipeError("beats", "missing (a recipe with \"tempo\" is \"beats\" long)");
        recipe.duration = *beats * unit.seconds;
        if (recipe.duration > MaxSeconds) throw RecipeError("beats", "makes the sound longer than 120 s");
    } else {
        if (r.Has("beats")) throw RecipeError("beats", "needs \"tempo\"");
        // 0 stands for "not given" until the layers are read. The lower bound of 0.001 keeps a
        // given value from being mistaken for it.
        recipe.duration = r.Maybe("duration", 0.001, MaxSeconds).value_or(0);
    }
    if (recipe.loop && recipe.duration <= 0)
        throw RecipeError("duration", "a loop needs \"duration\" (or \"tempo\" and \"beats\")");

    if (!r.Has("layers")) throw RecipeError("layers", "missing");
    const json& layers = r.At("layers");
    if (!layers.is_array() || layers.empty()) throw RecipeError("layers", "must be a list of at least one layer");
    for (std::size_t i = 0; i < layers.size(); ++i)
        recipe.layers.push_back(ReadLayer(layers[i], "layers[" + std::to_string(i) + "]", recipe, unit));

    if (recipe.duration <= 0) {
        for (const Layer& layer : recipe.layers)
            for (const Note& note : layer.notes)
                recipe.duration = std::max(recipe.duration, note.start + note.duration);
        // A start and a duration may each be within the limit and still pass it together, or
        // through repeats.
        if (recipe.duration > MaxSeconds) throw RecipeError("layers", "the notes run past 120 s");
    }
    return recipe;
}

}  // namespace pc::synth
