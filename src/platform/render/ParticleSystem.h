#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

/// A simple emitter: copies of one art picture leave the object's position at startSpeed in a
/// cone (direction and spread, degrees, 90 = up), fall with gravity, and change size and colour
/// from start to end over their lifetime (world space, scaled time). Drawn with the sprites, by
/// its own sorting layer and order. Its randomness is its own, so it never shifts the game's
/// random sequence.
class ParticleSystem : public Component {
    PC_COMPONENT(ParticleSystem, Component)
public:
    ParticleSystem();
    ~ParticleSystem() override;

    const std::string& Sprite() const { return m_Sprite; }
    void SetSprite(const std::string& name);
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    const std::string& SortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(const std::string& name) { m_SortingLayerName = name; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    void Play();
    /// Stops emitting; living particles finish their lives.
    void Stop();
    void Clear() { m_Particles.clear(); }
    bool IsPlaying() const { return m_Playing; }
    std::size_t ParticleCount() const { return m_Particles.size(); }
    /// Emits n particles now.
    void Emit(int n);

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float life = 1;
    };
    const std::vector<Particle>& Particles() const { return m_Particles; }
    /// Size factor and colour of a particle at its age.
    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;
    /// World rectangle around every living particle (empty when none).
    Rect Bounds() const;
    std::uint64_t Sequence() const { return m_Sequence; }

    void Awake() override;
    void Update() override;

    static void ForEach(const std::function<void(ParticleSystem&)>& fn);

    // Settings, read from documents by these names without the m_ (engine-side names).
    float m_EmissionRate = 10;  ///< particles per second while playing
    int m_Burst = 0;            ///< particles emitted at once by Play
    float m_Lifetime = 1;       ///< seconds
    float m_StartSpeed = 1;     ///< world units per second
    float m_Direction = 90;     ///< degrees, 0 = right, 90 = up
    float m_Spread = 30;        ///< degrees, the whole cone
    float m_StartSize = 1;      ///< picture scale at birth
    float m_EndSize = 1;        ///< picture scale at death
    Color m_StartColor;
    Color m_EndColor{1, 1, 1, 0};
    Vector2 m_Gravity;  ///< world units per second squared
    int m_MaxParticles = 200;
    bool m_PlayOnAwake = true;
    bool m_Loop = true;
    float m_Duration = 5;  ///< seconds of emission when not looping

private:
    float NextUnit();

    std::string m_Sprite;
    std::shared_ptr<Texture> m_Texture;
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    bool m_Playing = false;
    float m_Elapsed = 0;
    float m_Pending = 0;
    std::uint32_t m_Random = 0x9E3779B9u;
    std::vector<Particle> m_Particles;
    std::uint64_t m_Sequence = 0;
};

}  // namespace pc
