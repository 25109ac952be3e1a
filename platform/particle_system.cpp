/*
 * Moves and ages live particles each frame and adds new ones, as a burst from Play and at a steady
 * rate from Update. Both go through Emit, which stops at maxParticles. After Stop, Update still
 * runs the particles already out until their lifetime ends.
 */
#include "platform/particle_system.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {

float ParticleSystem::EmissionScale(int quality_level) {
    static constexpr float kScale[] = {0.35f, 0.6f, 1.0f, 1.0f};
    if (quality_level < 0) return kScale[0];
    if (quality_level > 3) return kScale[3];
    return kScale[quality_level];
}

void ParticleSystem::Awake() {
    particles_.reserve(static_cast<size_t>(maxParticles));
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emit_accumulator_ = 0;
    const float scale = EmissionScale(engine().settings().qualityLevel);
    // A burst of 1 at level 0 comes to int(0.85) = 0, so the minimum of 1 keeps small bursts from
    // vanishing.
    if (burst > 0) Emit(std::max(1, static_cast<int>(float(burst) * scale + 0.5f)));
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::IsAlive() const { return playing_ || !particles_.empty(); }

float ParticleSystem::Rand01() {
    // xorshift32: a private stream, independent of the game's generator.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rot = t.rotation();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 dir(Rand01() * 2 - 1, Rand01() * 2 - 1, 0);
        // With spread 0 the direction is straight along +z. The 1e-3 keeps z above zero up to
        // spread 2, so normalize does not meet a zero vector.
        dir = glm::normalize(Vec3(dir.x * spread, dir.y * spread, 1.0f - spread * 0.5f + 1e-3f));
        Vec3 start = origin;
        if (emitRadius > 0)
            start += Vec3(Rand01() * 2 - 1, Rand01() * 2 - 1, Rand01() * 2 - 1) * emitRadius;
        particles_.push_back({start, rot * dir * startSpeed, 0.0f, startLifetime, startSize});
    }
}

void ParticleSystem::Update() {
    const float dt = engine().time().delta;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Dead particles go before Emit runs, so their places under maxParticles can be filled in the
    // same frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += dt;
    emit_accumulator_ += emissionRate * EmissionScale(engine().settings().qualityLevel) * dt;
    // The fraction carries over: 0.32 a frame emits nothing for three frames, then 1.28 emits one
    // and leaves 0.28.
    const int n = static_cast<int>(emit_accumulator_);
    emit_accumulator_ -= static_cast<float>(n);
    Emit(n);
    if (!looping && time_ >= duration) playing_ = false;
}

}  // namespace tr
