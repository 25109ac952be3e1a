#pragma once
// A particle effect: emits camera-facing particles from its object while playing. It has
// its own random stream, so effects never disturb the game's seeded draws. Particles live
// in world space (a moving emitter leaves a trail); the renderer draws each as a square
// billboard of the particle's size, its colour running from startColor to endColor and its
// size from 1 to endSizeScale times the start size over its life. The quality level scales
// the emission rate and bursts (see EmissionScale).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace tr {

// What an effect looks like, with defaults; content fills one with designated initialisers
// (`{.startSize = 2, .spread = 1}`, in this order) and hands it to ParticleSystem::Configure.
struct ParticleSettings {
    float startSize = 1.0f;      // world units
    float startSpeed = 5.0f;     // world units per second
    float startLifetime = 1.0f;  // seconds
    float emissionRate = 20.0f;  // particles per second while playing
    int burst = 0;               // particles emitted at once by Play()
    float duration = 1.0f;       // seconds of emission per cycle
    bool looping = true;
    bool playOnAwake = true;
    float spread = 0.5f;    // 0 = along the object's +z only, 1 = any direction
    Vec3 gravity{0, 0, 0};  // world units per second squared
    Vec4 startColor{1, 1, 1, 1};
    Vec4 endColor{1, 1, 1, 0};
    bool additive = true;
    int maxParticles = 200;
    float emitRadius = 0.0f;    // world units: particles start within this sphere
    float endSizeScale = 1.0f;  // size at the end of the life, relative to the start
    std::shared_ptr<Texture> texture = nullptr;  // null: a soft round dot
};

class ParticleSystem : public ComponentOf<ParticleSystem>, public ParticleSettings {
  public:
    // Replaces every setting at once.
    void Configure(const ParticleSettings& settings) {
        static_cast<ParticleSettings&>(*this) = settings;
    }

    void Play();
    void Stop();  // stops emitting; live particles run out
    void Clear();
    bool IsAlive() const;  // emitting, or particles still alive
    bool isPlaying() const { return playing_; }

    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // The share of the emission kept at a quality level (0 Low .. 3 Ultra).
    static float EmissionScale(int quality_level);

    void Awake() override;
    void Update() override;

  private:
    void Emit(int count);
    float Rand01();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0, emit_accumulator_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace tr
