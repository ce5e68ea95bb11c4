/*
 * Keeps two tables with matching slots: m_Voices decides which sounds are alive and where they
 * are, m_Render holds what the audio thread needs to produce samples. Play, Stop and the setters
 * change the first and copy the result to the second under the device lock. Advance moves the
 * logical positions by frame time, while rendering moves its own positions as samples are
 * consumed. Rendering may silence an entry but never ends a voice. The summed buffer passes
 * through Limit last.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/Trace.h"

namespace pc {
namespace {

// The device lock is the mutex SDL holds around every callback; headless there is no other thread.
class DeviceLock {
public:
    // Takes the id as an argument because OpenDeviceUnchecked must lock a new device before
    // m_Device is set.
    explicit DeviceLock(std::uint32_t device) : m_Device(device) {
        if (m_Device) SDL_LockAudioDevice(m_Device);
    }
    ~DeviceLock() {
        if (m_Device) SDL_UnlockAudioDevice(m_Device);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    std::uint32_t m_Device;
};

float Sanitise(float value, float low, float high, float fallback) {
    // std::clamp lets NaN through, since every comparison with it is false. Infinity takes the
    // fallback too, not the nearer bound.
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, low, high);
}

constexpr int DeviceBufferFrames = 1024;

}  // namespace

struct Mixer::DeviceBridge {
    // SDL calls this on its audio thread with the device lock held. It must not throw or allocate.
    static void SDLCALL Callback(void* user, Uint8* stream, int length) noexcept {
        auto* mixer = static_cast<Mixer*>(user);
        // SDL gives the length in bytes: 8192 / (4 * 2) = 1024 stereo frames.
        const std::size_t frames = std::size_t(length) / (sizeof(float) * AudioClip::Channels);
        mixer->RenderUnlocked(reinterpret_cast<float*>(stream), frames);
    }
};

Mixer::Mixer(std::size_t voiceCapacity)
    : m_Voices(std::max<std::size_t>(voiceCapacity, 1)), m_Render(m_Voices.size()) {}

// The device must close before the tables go, since its callback reads them through `this`.
Mixer::~Mixer() { OpenHeadless(); }

bool Mixer::OpenDevice() {
    if (m_Device) return true;
    // A subsystem someone else started is used but not owned, so the mixer never shuts it down.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Error(std::string("audio: cannot start SDL audio: ") + SDL_GetError() + "; playing without sound");
            return false;
        }
        m_OwnsAudioSubsystem = true;
    }
    if (OpenDeviceUnchecked()) return true;
    if (m_OwnsAudioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_OwnsAudioSubsystem = false;
    }
    return false;
}

// Expects SDL audio to be running and no device open; an id already in m_Device would be
// overwritten without being closed.
bool Mixer::OpenDeviceUnchecked() {
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::Channels;
    want.samples = DeviceBufferFrames;
    want.callback = &DeviceBridge::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so Render always sees our format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Error(std::string("audio: cannot open the output device: ") + SDL_GetError() + "; playing without sound");
        return false;
    }
    {
        // Positions may have drifted while nothing rendered; start the stream where the game is.
        DeviceLock lock(device);
        for (std::size_t i = 0; i < m_Voices.size(); ++i) m_Render[i].position = m_Voices[i].position;
        m_Device = device;
    }
    // SDL opens devices paused, so the callback first runs here, after the positions have been
    // copied.
    SDL_PauseAudioDevice(device, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("audio: output open (" + std::string(driver ? driver : "?") + ", " + std::to_string(SampleRate) +
              " Hz, " + std::to_string(have.samples) + " frames a buffer)");
    Trace::Get().Event("audio_device", {{"state", "open"}, {"driver", driver ? driver : ""}});
    return true;
}

void Mixer::OpenHeadless() {
    if (m_Device) {
        SDL_CloseAudioDevice(m_Device);  // waits for a running callback to finish
        m_Device = 0;
    }
    if (m_OwnsAudioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_OwnsAudioSubsystem = false;
    }
}

// The audio subsystem stays up for the reopening. If that fails m_Device remains 0 and the voices
// go on headless.
bool Mixer::HandleDeviceRemoved() {
    if (!m_Device) return false;
    SDL_CloseAudioDevice(m_Device);
    m_Device = 0;
    Log::Warning("audio: output device removed; reopening the default output");
    Trace::Get().Event("audio_device", {{"state", "removed"}});
    return OpenDeviceUnchecked();
}

// Only the loss of our own output counts. True means the event was handled, even if no new device
// could be opened.
bool Mixer::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_AUDIODEVICEREMOVED || event.adevice.iscapture || !m_Device || event.adevice.which != m_Device)
        return false;
    HandleDeviceRemoved();
    return true;
}

Mixer::Voice* Mixer::Find(VoiceId voice) {
    if (!voice.IsValid() || voice.slot >= m_Voices.size()) return nullptr;
    Voice& v = m_Voices[voice.slot];
    // Slots are reused, so the generation tells voices apart: once the voice {slot 3, generation
    // 7} ends and a new one takes slot 3 as generation 8, the old id finds nothing.
    return (v.playing && v.generation == voice.generation) ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId voice) const { return const_cast<Mixer*>(this)->Find(voice); }

// Takes the first free slot and never cuts off a running voice to make room. The main-thread entry
// is completed first and then copied across in one locked step, so the callback never sees a
// half-filled voice.
VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
    if (!clip || clip->Frames() == 0) {
        Log::Warning("audio: nothing to play" + std::string(clip ? " in empty clip '" + clip->Name() + "'" : ""));
        return {};
    }
    auto free = std::find_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return !v.playing; });
    if (free == m_Voices.end()) {
        Log::Warning("audio: all " + std::to_string(m_Voices.size()) + " voices busy; '" + clip->Name() +
                     "' not played");
        return {};
    }
    const std::size_t slot = std::size_t(free - m_Voices.begin());
    Voice& v = *free;
    // `clip` is empty after this move; the code below reads v.clip, which also keeps the raw
    // sample pointer valid.
    v.clip = std::move(clip);
    v.generation = m_NextGeneration++;
    // On wrap-around 0 is skipped, as it is the generation of a slot that has never played.
    if (m_NextGeneration == 0) m_NextGeneration = 1;
    v.position = 0;
    v.volume = Sanitise(volume, 0, 1, 1);
    v.pitch = Sanitise(pitch, MinPitch, MaxPitch, 1);
    v.loop = loop;
    v.playing = true;
    {
        DeviceLock lock(m_Device);
        RenderVoice& r = m_Render[slot];
        r.samples = v.clip->Samples().data();
        r.frames = v.clip->Frames();
        r.position = 0;
        r.volume = v.volume;
        r.pitch = v.pitch;
        r.loop = v.loop;
        r.active = true;
    }
    return VoiceId{std::uint32_t(slot), v.generation};
}

void Mixer::End(std::size_t slot) {
    {
        DeviceLock lock(m_Device);
        m_Render[slot] = RenderVoice{};
    }
    // Only now, with the audio thread no longer pointing into it, may the clip go.
    m_Voices[slot].playing = false;
    m_Voices[slot].clip.reset();
}

void Mixer::Stop(VoiceId voice) {
    if (Find(voice)) End(voice.slot);
}

void Mixer::StopAll() {
    {
        // One lock covers the whole table, so all sounds fall silent at the same buffer; the clips
        // are released after it.
        DeviceLock lock(m_Device);
        for (RenderVoice& r : m_Render) r = RenderVoice{};
    }
    for (Voice& v : m_Voices) {
        v.playing = false;
        v.clip.reset();
    }
}

bool Mixer::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

// The two member pointers choose matching fields in both tables, letting volume and pitch share
// the same clamping and copying.
void Mixer::SetLevel(VoiceId voice, float value, float low, float high, float Voice::*field,
                     float RenderVoice::*rendered) {
    Voice* v = Find(voice);
    if (!v) return;
    // Needs no lock, because the audio thread never reads Voice; only the copy below is shared.
    v->*field = Sanitise(value, low, high, v->*field);
    DeviceLock lock(m_Device);
    m_Render[voice.slot].*rendered = v->*field;
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    SetLevel(voice, volume, 0, 1, &Voice::volume, &RenderVoice::volume);
}

float Mixer::Volume(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.0f;
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
    SetLevel(voice, pitch, MinPitch, MaxPitch, &Voice::pitch, &RenderVoice::pitch);
}

float Mixer::Pitch(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->pitch : 1.0f;
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    Voice* v = Find(voice);
    if (!v) return;
    v->loop = loop;
    DeviceLock lock(m_Device);
    RenderVoice& r = m_Render[voice.slot];
    r.loop = loop;
    if (loop) r.active = true;  // a one-shot whose samples ran out sounds again once it loops
}

bool Mixer::Loop(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->loop;
}

double Mixer::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    // Positions count clip frames: 22050 / 44100 = 0.5 seconds.
    return v ? v->position / SampleRate : 0.0;
}

void Mixer::SetPosition(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || !std::isfinite(seconds)) return;
    const double frames = double(v->clip->Frames());
    // In a two-second clip of 88200 frames, 3 seconds clamps to 88200: a one-shot ends there and a
    // loop starts over at 0. Negative times go to 0.
    v->position = std::clamp(seconds * SampleRate, 0.0, frames);
    if (v->position >= frames && !v->loop) {
        End(voice.slot);
        return;
    }
    if (v->position >= frames) v->position = 0;
    DeviceLock lock(m_Device);
    m_Render[voice.slot].position = v->position;
    // Rendering may have run out of samples before the logical voice ended; seeking back makes it
    // sound again.
    m_Render[voice.slot].active = true;
}

void Mixer::SetMasterVolume(float volume) {
    const float value = Sanitise(volume, 0, 1, m_MasterVolume);
    // Limit reads the master volume on the audio thread, so the write needs the lock although no
    // voice is touched.
    DeviceLock lock(m_Device);
    m_MasterVolume = value;
}

std::size_t Mixer::PlayingCount() const {
    return std::size_t(std::count_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return v.playing; }));
}

void Mixer::Advance(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    for (std::size_t slot = 0; slot < m_Voices.size(); ++slot) {
        Voice& v = m_Voices[slot];
        if (!v.playing) continue;
        const double frames = double(v.clip->Frames());
        // At pitch 2 a frame of 1/60 second moves 44100 / 60 * 2 = 1470 clip frames.
        v.position += seconds * SampleRate * v.pitch;
        if (v.position < frames) continue;
        // Keeps the overshoot, so a loop holds its rhythm: 100 frames past the end continues at
        // 100. It also covers a long frame that spans several rounds.
        if (v.loop) v.position = std::fmod(v.position, frames);
        else End(slot);
    }
}

void Mixer::Render(float* out, std::size_t frames) noexcept {
    DeviceLock lock(m_Device);
    RenderUnlocked(out, frames);
}

void Mixer::RenderUnlocked(float* out, std::size_t frames) noexcept {
    if (!out) return;
    // Voices add into the buffer, so whatever it held must be cleared first, also when nothing
    // plays.
    std::fill(out, out + frames * AudioClip::Channels, 0.0f);
    for (RenderVoice& r : m_Render) {
        if (!r.active) continue;
        const double length = double(r.frames);
        double position = r.position;
        // An entry can start at or past its end, for instance when looping was switched on after a
        // one-shot had run out.
        if (position >= length) {
            if (!r.loop) {
                r.active = false;
                continue;
            }
            position = std::fmod(position, length);
        }
        for (std::size_t f = 0; f < frames; ++f) {
            // position is below length here, so i is a valid frame; the wrap at the bottom of the
            // loop keeps it so.
            const std::size_t i = std::size_t(position);
            std::size_t next = i + 1;
            // The last frame has no successor: a loop blends towards frame 0 to avoid a click at
            // the seam, a one-shot holds its last value.
            if (next >= r.frames) next = r.loop ? 0 : i;
            // At position 10.25 the output lies a quarter of the way from frame 10 to 11: samples
            // 0.2 and 0.6 give 0.3.
            const float t = float(position - double(i));
            const float* a = r.samples + i * AudioClip::Channels;
            const float* b = r.samples + next * AudioClip::Channels;
            out[f * 2] += (a[0] + (b[0] - a[0]) * t) * r.volume;
            out[f * 2 + 1] += (a[1] + (b[1] - a[1]) * t) * r.volume;
            position += r.pitch;
            if (position >= length) {
                if (!r.loop) {
                    // Its sound is over; the main thread still decides when the voice ends.
                    r.active = false;
                    break;
                }
                // fmod rather than one subtraction, because a high pitch can step over a very
                // short clip more than once.
                position = std::fmod(position, length);
            }
        }
        r.position = position;
    }
    Limit(out, frames);
}

// Voices are normalised one by one, so two loud ones together (a neigh over the gallop) go past
// full scale. The gain follows the loudest recent sample of either channel: it drops at once to
// keep that sample at the ceiling, so nothing overshoots, and rises back smoothly over the release
// time. Below the ceiling the gain is 1 and the mix is left exactly as it was.
void Mixer::Limit(float* out, std::size_t frames) noexcept {
    // The factor per frame is exp(-1 / 3528), about 0.9997, so after 0.08 seconds the remembered
    // peak has fallen to about 37 percent.
    static const float release = float(std::exp(-1.0 / (LimiterRelease * SampleRate)));
    // Carried from buffer to buffer, so the gain does not jump where one buffer ends and the next
    // begins.
    float peak = m_LimiterPeak;
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = out + f * AudioClip::Channels;
        // Applied before the peak is measured, so turning the master down also reduces how much
        // the limiter has to do.
        frame[0] *= m_MasterVolume;
        frame[1] *= m_MasterVolume;
        peak = std::max({peak * release, std::abs(frame[0]), std::abs(frame[1])});
        if (peak > Ceiling) {
            // A peak of 1.8 gives a gain of 0.9 / 1.8 = 0.5. Both channels get the same gain,
            // which keeps the stereo balance.
            const float gain = Ceiling / peak;
            frame[0] *= gain;
            frame[1] *= gain;
        }
        // Rounding of the gain may leave a hair above the ceiling.
        frame[0] = std::clamp(frame[0], -Ceiling, Ceiling);
        frame[1] = std::clamp(frame[1], -Ceiling, Ceiling);
    }
    // An infinite peak would never decay and would hold the gain at 0, so a peak that is not
    // finite is forgotten before the next buffer.
    m_LimiterPeak = std::isfinite(peak) ? peak : 0.0f;
}

}  // namespace pc
