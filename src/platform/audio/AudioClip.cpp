/*
 * Decodes WAV data into the interleaved float stereo at 44100 Hz that the mixer reads. Both
 * loaders check their input, wrap it in an SDL stream and hand it to LoadFromRw, which decodes the
 * whole sound, converts its format and rate, and trims the result. A refusal on the way goes
 * through Fail, which logs it, copies the message out when asked and yields null.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/services/Log.h"

namespace pc {
namespace {

std::shared_ptr<AudioClip> Fail(const std::string& label, const std::string& why, std::string* error) {
    std::string message = "cannot load sound '" + label + "': " + why;
    Log::Error(message);
    if (error) *error = message;
    return nullptr;
}

// Takes ownership of `rw` (SDL closes it).
std::shared_ptr<AudioClip> LoadFromRw(SDL_RWops* rw, const std::string& name, const std::string& label,
                                      std::string* error) {
    if (!rw) return Fail(label, SDL_GetError(), error);
    // A cut-off file is a broken build product: refuse it rather than play part of it. The
    // environment may still relax this through SDL's own hint.
    SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_DEFAULT);

    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw` even when loading fails, so no path below may close it again.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return Fail(label, SDL_GetError(), error);
    std::unique_ptr<Uint8, decltype(&SDL_free)> wav(buffer, &SDL_free);

    // Bytes in one frame across all channels: 16-bit stereo gives 16 / 8 * 2 = 4.
    const int frameBytes = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || length < Uint32(frameBytes)) return Fail(label, "the file holds no samples", error);

    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, AudioClip::Channels,
                           AudioClip::SampleRate),
        &SDL_FreeAudioStream);
    if (!stream) return Fail(label, SDL_GetError(), error);
    // SDL's resampler keeps its last few milliseconds back even on a flush; feed it silence past
    // the end and cut the result to the length the file really has.
    const std::size_t inFrames = length / Uint32(frameBytes);
    // One second recorded at 22050 Hz has 22050 frames in and 22050 * 44100 / 22050 = 44100 frames
    // out.
    const std::size_t outFrames =
        std::size_t(std::llround(double(inFrames) * AudioClip::SampleRate / double(spec.freq)));
    // Unsigned 8-bit sound rests at 0x80; zeros there would be a full negative swing that the
    // resampler blends into the tail.
    const std::vector<Uint8> padding(std::size_t(frameBytes) * 4096, spec.format == AUDIO_U8 ? 0x80 : 0x00);
    // Whole frames only: a partial frame at the end of the data is left out. At an equal rate
    // nothing is resampled, so no padding is needed.
    if (SDL_AudioStreamPut(stream.get(), wav.get(), int(inFrames) * frameBytes) != 0 ||
        (spec.freq != AudioClip::SampleRate &&
         SDL_AudioStreamPut(stream.get(), padding.data(), int(padding.size())) != 0) ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        return Fail(label, SDL_GetError(), error);

    std::vector<float> samples(std::size_t(SDL_AudioStreamAvailable(stream.get())) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), samples.data(), int(samples.size() * sizeof(float)));
    if (got < 0) return Fail(label, SDL_GetError(), error);
    // Drops the converted padding; the smaller count wins, so a short read is never stretched with
    // made-up samples.
    samples.resize(std::min(std::size_t(got) / sizeof(float), outFrames * AudioClip::Channels));
    if (samples.size() < std::size_t(AudioClip::Channels)) return Fail(label, "the file holds no samples", error);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> stereoSamples)
    : m_Name(std::move(name)), m_Samples(std::move(stereoSamples)) {
    // Keeps left and right paired: 7 samples become 6, so Frames() * Channels equals the sample
    // count.
    m_Samples.resize(m_Samples.size() - m_Samples.size() % Channels);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, std::string* error) {
    const std::string name = std::filesystem::path(path).stem().string();
    // The error_code overload turns a file system error into "no such file" instead of an
    // exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail(path, "no such file", error);
    return LoadFromRw(SDL_RWFromFile(path.c_str(), "rb"), name, path, error);
}

std::shared_ptr<AudioClip> AudioClip::LoadMemory(const void* data, std::size_t size, const std::string& name,
                                                 std::string* error) {
    if (!data || size == 0) return Fail(name, "empty data", error);
    // SDL takes the size as an int, so a larger block must be refused before the cast below.
    if (size > std::size_t(SDL_MAX_SINT32)) return Fail(name, "too large", error);
    return LoadFromRw(SDL_RWFromConstMem(data, int(size)), name, name, error);
}

}  // namespace pc
