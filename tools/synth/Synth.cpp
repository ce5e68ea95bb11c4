/*
 * Renders a Recipe into interleaved float samples. Render has RenderNote make each note on its own
 * in mono, then pans it and adds it to a shared mix. Notes in a loop wrap round to its start,
 * while other sounds are cut at the end and faded. Scaling to the wanted peak comes last, on the
 * whole mix, so volumes matter only relative to each other. Noise is seeded from the recipe, so
 * the same recipe gives the same noise.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pc::synth {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

class Random {
public:
    explicit Random(std::uint64_t seed) : m_State(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        // A state of 0 would stay 0 through every shift and xor.
        if (m_State == 0) m_State = 1;
    }
    /// Uniform in [-1, 1).
    double Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 7;
        m_State ^= m_State << 17;
        // The shift leaves 53 bits, as many as a double holds exactly.
        return double(m_State >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }

private:
    std::uint64_t m_State;
};

// Softens the corners of saw and square waves so they do not alias into a harsh buzz.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Wave wave, double phase, double dt, double duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(TwoPi * phase);
        case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        // The saw drops from 1 to -1 at the wrap. At phase 0 the correction is -1, which gives 0,
        // the middle of the step.
        case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Square: {
            double v = phase < duty ? 1.0 : -1.0;
            v += PolyBlep(phase, dt);
            // The second edge falls at duty, so the phase is shifted to put it at 0. With duty
            // 0.25, phase 0.1 becomes 0.85.
            double shifted = phase - duty;
            if (shifted < 0) shifted += 1;
            v -= PolyBlep(shifted, dt);
            return v;
        }
        case Wave::Noise: return 0;
    }
    return 0;
}

double EnvelopeLevel(const Envelope& e, double t, double duration) {
    // The release lies inside the duration: for 1 s with a release of 0.2 the fade starts at 0.8.
    const double gate = std::max(duration - e.release, 0.0);
    auto held = [&](double time) {
        // Zero attack or decay fails its comparison, so neither division meets a zero.
        if (time < e.attack) return time / e.attack;
        const double afterAttack = time - e.attack;
        if (afterAttack < e.decay) return 1.0 - (1.0 - e.sustain) * (afterAttack / e.decay);
        return e.sustain;
    };
    if (t < gate) return held(t);
    const double release = duration - gate;
    if (release <= 0) return 0;
    // Fades from the level reached at the gate, so a note released during its attack or decay does
    // not jump.
    return held(gate) * std::max(0.0, 1.0 - (t - gate) / release);
}

double OnePoleCoefficient(double cutoff) {
    return 1.0 - std::exp(-TwoPi * std::min(cutoff, SampleRate * 0.45) / SampleRate);
}

// Whole cycles in the loop, so a bed joins itself without a jump in phase.
double SnapToLoop(double hz, double loopSeconds) {
    if (hz <= 0) return hz;
    // Over a 2 s loop 440.3 Hz makes 880.6 cycles, rounded to 881, or 440.5 Hz. At least one cycle
    // is kept, while a rate of 0 was returned above and stays off.
    return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds;
}

// One note, mono, before placing it in the output.
std::vector<double> RenderNote(const Layer& layer, const Note& note, std::size_t frames, double loopSeconds,
                               Random& random) {
    std::vector<double> out(frames, 0.0);
    const bool drone = note.drone;
    const bool sweeping = note.freqEndRatio != 1 || layer.vibrato.depth > 0;
    Modulation vibrato = layer.vibrato, tremolo = layer.tremolo;
    std::vector<double> freqs = note.freqs;
    if (drone) {
        vibrato.rate = SnapToLoop(vibrato.rate, loopSeconds);
        tremolo.rate = SnapToLoop(tremolo.rate, loopSeconds);
        // A moving pitch has no fixed cycle count to snap, so those beds keep their written
        // frequencies.
        if (!sweeping)
            for (double& f : freqs) f = SnapToLoop(f, loopSeconds);
    }
    std::vector<double> phases(freqs.size(), 0.0);
    double low1 = 0, low2 = 0, highState = 0;
    const double highCoefficient = layer.highpass > 0 ? OnePoleCoefficient(layer.highpass) : 0;
    const double voices = freqs.empty() ? 1.0 : double(freqs.size());

    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / SampleRate;
        // A drone is rendered past its duration for the crossfade, and the clamp holds its sweep
        // at the end value there.
        const double progress = note.duration > 0 ? std::min(t / note.duration, 1.0) : 0.0;
        double sample = 0;
        if (layer.wave == Wave::Noise) {
            sample = random.Next();
        } else {
            // Halfway through a sweep with ratio 4, the exponential form is at 2 and the linear
            // one at 2.5.
            double ratio = layer.sweep == Sweep::Exponential ? std::pow(note.freqEndRatio, progress)
                                                             : 1.0 + (note.freqEndRatio - 1.0) * progress;
            if (vibrato.depth > 0) ratio *= std::pow(2.0, vibrato.depth * std::sin(TwoPi * vibrato.rate * t) / 12.0);
            for (std::size_t v = 0; v < freqs.size(); ++v) {
                const double dt = std::min(freqs[v] * ratio / SampleRate, 0.5);
                sample += Oscillator(layer.wave, phases[v], dt, layer.duty);
                // The phase is summed step by step instead of computed from t, so it stays
                // continuous while the pitch moves.
                phases[v] += dt;
                phases[v] -= std::floor(phases[v]);
            }
            sample /= std::sqrt(voices);  // chords of any size sit at a like loudness
        }
        if (layer.lowpass > 0) {
            const double cutoff = layer.lowpassEnd > 0
                                      ? layer.lowpass * std::pow(layer.lowpassEnd / layer.lowpass, progress)
                                      : layer.lowpass;
            const double a = OnePoleCoefficient(cutoff);
            // Two one-pole stages in a row cut more steeply than one.
            low1 += a * (sample - low1);
            low2 += a * (low1 - low2);
            sample = low2;
        }
        if (highCoefficient > 0) {
            highState += highCoefficient * (sample - highState);
            // The high-pass is the sample minus its own low-passed copy.
            sample -= highState;
        }
        // An envelope on a drone would make the bed dip at every wrap.
        double level = drone ? 1.0 : EnvelopeLevel(layer.envelope, t, note.duration);
        // Starts at full level and dips to 1 - depth: with 0.4 it moves between 1 and 0.6.
        if (tremolo.depth > 0) level *= 1.0 - tremolo.depth * 0.5 * (1.0 - std::cos(TwoPi * tremolo.rate * t));
        out[i] = sample * level * note.volume;
    }
    return out;
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
    // At least one frame, since loopSeconds is a divisor and the loop index is taken modulo
    // frames.
    const std::size_t frames = std::max<std::size_t>(1, std::size_t(std::llround(recipe.duration * SampleRate)));
    const int channels = recipe.channels;
    std::vector<double> mix(frames * std::size_t(channels), 0.0);
    // Taken from the rounded frame count, so snapped tones fit the buffer that is really produced.
    const double loopSeconds = double(frames) / SampleRate;
    const std::size_t crossfade = std::min<std::size_t>(std::size_t(recipe.crossfade * SampleRate), frames / 2);

    for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
        const Layer& layer = recipe.layers[l];
        const double left = std::cos((layer.pan + 1) * std::numbers::pi / 4);
        const double right = std::sin((layer.pan + 1) * std::numbers::pi / 4);
        // Left and right squared add up to 2 at any pan: 1 and 1 in the centre, about 1.414 and 0
        // at full left.
        const double gains[2] = {channels == 2 ? left * std::numbers::sqrt2 : 1.0,
                                 channels == 2 ? right * std::numbers::sqrt2 : 1.0};
        for (std::size_t n = 0; n < layer.notes.size(); ++n) {
            const Note& note = layer.notes[n];
            // Each note gets its own generator, so its noise depends on the seed and its place in
            // the lists, not on what was rendered before it.
            Random random(recipe.seed + 7919 * (l + 1) + 104729 * n);
            const std::size_t start = std::size_t(std::llround(note.start * SampleRate));
            std::size_t length = std::size_t(std::llround(note.duration * SampleRate));
            if (note.drone) length = frames + crossfade;
            std::vector<double> sound = RenderNote(layer, note, length, loopSeconds, random);

            if (note.drone && crossfade > 0) {
                // Fade the bed's run-on past the end in over its start: the last sample then leads
                // straight into the first. Noise is uncorrelated, so it keeps its power with an
                // equal-power fade; tones, snapped to whole cycles, match and fade linearly.
                const bool noise = layer.wave == Wave::Noise;
                for (std::size_t i = 0; i < crossfade; ++i) {
                    const double x = (double(i) + 0.5) / double(crossfade);
                    const double in = noise ? std::sin(x * std::numbers::pi / 2) : x;
                    const double out = noise ? std::cos(x * std::numbers::pi / 2) : 1.0 - x;
                    sound[i] = sound[i] * in + sound[frames + i] * out;
                }
                sound.resize(frames);
            }
            for (std::size_t i = 0; i < sound.size(); ++i) {
                std::size_t at = start + i;
                if (recipe.loop) {
                    at %= frames;  // what rings on past the end sounds again at the start
                } else if (at >= frames) {
                    break;
                }
                for (int c = 0; c < channels; ++c)
                    mix[at * std::size_t(channels) + std::size_t(c)] += sound[i] * gains[c];
            }
        }
    }

    if (!recipe.loop) {
        // A recipe that cuts notes short must not end on a click.
        const std::size_t fade = std::min<std::size_t>(frames, SampleRate / 200);
        // Counts back from the end, so the very last frame is multiplied by 0.
        for (std::size_t i = 0; i < fade; ++i) {
            const double g = double(i) / double(fade);
            for (int c = 0; c < channels; ++c) mix[(frames - 1 - i) * std::size_t(channels) + std::size_t(c)] *= g;
        }
    }

    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // A silent mix gets gain 0 instead of a division by almost nothing. With peakDb -6 and a peak
    // of 2 the gain is about 0.25.
    const double gain = peak > 1e-9 ? std::pow(10.0, recipe.peakDb / 20.0) / peak : 0.0;
    std::vector<float> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) out[i] = float(mix[i] * gain);
    return out;
}

}  // namespace pc::synth
