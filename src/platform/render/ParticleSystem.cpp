/*
 * Simulates simple particles in world space. Update ages, moves and removes the living ones, then,
 * while playing, turns elapsed time into a number for Emit. New particles start at the object's
 * position and do not follow it afterwards. Stopping, or reaching the duration, ends emission
 * only; living particles finish their lives. SizeAt and ColorAt derive the look from age, so no
 * particle stores either.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Registry.h"
#include "platform/time/Time.h"

namespace pc {

PC_REGISTER(ParticleSystem) {
    r.Property("enabled", &ParticleSystem::Enabled, &ParticleSystem::SetEnabled)
        .Property("sprite", &ParticleSystem::Sprite, &ParticleSystem::SetSprite)
        .Property("sortingLayerName", &ParticleSystem::SortingLayerName, &ParticleSystem::SetSortingLayerName)
        .Property("sortingOrder", &ParticleSystem::SortingOrder, &ParticleSystem::SetSortingOrder)
        .Field("emissionRate", &ParticleSystem::m_EmissionRate)
        .Field("burst", &ParticleSystem::m_Burst)
        .Field("lifetime", &ParticleSystem::m_Lifetime)
        .Field("startSpeed", &ParticleSystem::m_StartSpeed)
        .Field("direction", &ParticleSystem::m_Direction)
        .Field("spread", &ParticleSystem::m_Spread)
        .Field("startSize", &ParticleSystem::m_StartSize)
        .Field("endSize", &ParticleSystem::m_EndSize)
        .Field("startColor", &ParticleSystem::m_StartColor)
        .Field("endColor", &ParticleSystem::m_EndColor)
        .Field("gravity", &ParticleSystem::m_Gravity)
        .Field("maxParticles", &ParticleSystem::m_MaxParticles)
        .Field("playOnAwake", &ParticleSystem::m_PlayOnAwake)
        .Field("loop", &ParticleSystem::m_Loop)
        .Field("duration", &ParticleSystem::m_Duration)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Custom("particleCount", nullptr, [](const ParticleSystem& p) -> nlohmann::json { return p.ParticleCount(); });
}

ParticleSystem::ParticleSystem() : m_Sequence(Registry<ParticleSystem>::Add(Id())) {
    // Mixes the registry's value into the seed, so systems given different values do not all throw
    // the same pattern.
    m_Random ^= std::uint32_t(m_Sequence * 2654435761u);
}

ParticleSystem::~ParticleSystem() { Registry<ParticleSystem>::Remove(Id()); }

void ParticleSystem::ForEach(const std::function<void(ParticleSystem&)>& fn) { Registry<ParticleSystem>::ForEach(fn); }

void ParticleSystem::SetSprite(const std::string& name) {
    m_Sprite = name;
    // An empty name clears the texture, after which Bounds returns an empty rectangle.
    m_Texture = name.empty() ? nullptr : TextureCache::Get().Art(name);
}

float ParticleSystem::NextUnit() {
    // xorshift32: small, deterministic and separate from the game's random source.
    m_Random ^= m_Random << 13;
    m_Random ^= m_Random >> 17;
    m_Random ^= m_Random << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1. Dividing all 32 bits could round up to 1.
    return float(m_Random >> 8) / float(1u << 24);
}

void ParticleSystem::Awake() {
    if (m_PlayOnAwake) Play();
}

// On a system already playing, the clock and the pending fraction carry on, but the burst fires
// again.
void ParticleSystem::Play() {
    if (!m_Playing) {
        m_Elapsed = 0;
        m_Pending = 0;
    }
    m_Playing = true;
    if (m_Burst > 0) Emit(m_Burst);
}

void ParticleSystem::Stop() { m_Playing = false; }

void ParticleSystem::Emit(int n) {
    GameObject* go = GetGameObject();
    if (!go) return;
    Vector3 origin = go->Position();
    // Particles beyond the room are dropped, not queued: with a limit of 100 and 95 alive,
    // Emit(10) adds 5. A limit below the current count gives no room and removes nothing.
    int room = std::max(0, m_MaxParticles - int(m_Particles.size()));
    for (int i = 0; i < std::min(n, room); ++i) {
        // The spread is the full width of the fan, centred on the direction: direction 90 and
        // spread 30 give angles from 75 up to 105 degrees.
        float angle = (m_Direction + (NextUnit() - 0.5f) * m_Spread) * Mathf::Deg2Rad;
        Particle p;
        p.position = {origin.x, origin.y};
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * m_StartSpeed;
        // The floor keeps life above zero, because SizeAt and ColorAt divide by it.
        p.life = std::max(0.01f, m_Lifetime);
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    for (Particle& p : m_Particles) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts in the first step: from rest,
        // with gravity -10 and dt 0.1, velocity becomes -1 and the particle moves -0.1.
        p.velocity += m_Gravity * dt;
        p.position += p.velocity * dt;
    }
    // Done before emitting, so that expired particles free their room under the limit.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.life; });
    if (!m_Playing) return;
    m_Elapsed += dt;
    // The frame that reaches the duration emits nothing.
    if (!m_Loop && m_Elapsed >= m_Duration) {
        m_Playing = false;
        return;
    }
    // Carries the fraction between frames, so low rates still emit: at 10 a second and dt 0.06,
    // the first frame holds 0.6 and emits none, the second reaches 1.2, emits one and keeps 0.2.
    m_Pending += m_EmissionRate * dt;
    int n = int(m_Pending);
    m_Pending -= float(n);
    Emit(n);
}

float ParticleSystem::SizeAt(const Particle& p) const {
    float t = Mathf::Clamp01(p.age / p.life);
    return m_StartSize + (m_EndSize - m_StartSize) * t;
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    return Color::Lerp(m_StartColor, m_EndColor, Mathf::Clamp01(p.age / p.life));
}

Rect ParticleSystem::Bounds() const {
    if (m_Particles.empty() || !m_Texture) return {};
    // One half extent serves all particles: the larger texture side and the larger of the two
    // sizes cover any age. A 100 x 60 texture with sizes 1 and 0.5 gives 100 / 50 * 1 / 2 = 1.
    float half = std::max(m_Texture->Width(), m_Texture->Height()) / 50.0f *
                 std::max(std::fabs(m_StartSize), std::fabs(m_EndSize)) / 2;
    // Starts inside out, so the first particle sets both corners; the early return keeps this
    // state from reaching the caller.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Particle& p : m_Particles) {
        lo = {std::min(lo.x, p.position.x - half), std::min(lo.y, p.position.y - half)};
        hi = {std::max(hi.x, p.position.x + half), std::max(hi.y, p.position.y + half)};
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace pc
