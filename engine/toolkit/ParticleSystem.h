#pragma once
// A particle system: coloured quads emitted from the object, simulated every frame with
// the game's frame time and the engine's Random, drawn as one mesh through the
// MeshFilter and MeshRenderer on the object (added when missing).
//
// Each particle starts at the emitter (within `radius` of it), moves in a random
// direction in the x-y plane at startSpeed, lives startLifetime seconds and blends its
// colour from startColor to endColor (when set) over its life. Emission: `burst` particles when
// playing starts (and at each loop), then emissionRate per second while emission is on;
// never more than maxParticles at once. A non-looping system stops emitting after
// `duration`. Particles live on after Stop (Clear removes them).
//
// Mesh: one quad per live particle, oldest first (bottom-left, bottom-right, top-left,
// top-right; triangles (0, 3, 1), (0, 2, 3)). Units: local units and seconds; with
// worldSpace particles stay where they were emitted when the object moves.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class Material;
class Mesh;
class MeshFilter;

class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    struct Particle {
        Vector3 position{0.0f};       // local units (world units with worldSpace)
        Vector3 velocity{0.0f};       // units per second
        float age = 0, lifetime = 1;  // seconds
        float size = 1;
    };

    ParticleSystem() = default;
    // A copy keeps the settings, not the particles, and makes its own mesh.
    ParticleSystem(const ParticleSystem& o);

    float startSize = 10;   // local units
    float startSpeed = 50;  // local units per second
    Color startColor = Color::White();
    std::optional<Color> endColor;  // none: particles keep their start colour
    float startLifetime = 1;        // seconds
    float emissionRate = 10;        // particles per second
    int burst = 0;                  // particles at each start of playing
    int maxParticles = 100;
    float radius = 0;    // emission radius, local units
    float duration = 1;  // seconds of emission per loop
    bool looping = true;
    bool playOnAwake = true;
    bool worldSpace = false;

    bool emissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool on) { emissionEnabled_ = on; }
    // Alpha of startColor (red, green and blue kept).
    void SetStartAlpha(float a) { startColor.a = a; }

    void Play();
    // Emission ends; live particles go on until they die.
    void Stop();
    // Every live particle is removed at once.
    void Clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the system by dt seconds (Update does this with the frame time).
    void Simulate(float dt);
    Mesh* mesh() const { return mesh_.get(); }

    // Parameters: "startSize", "startSpeed", "startColor", "endColor" (default startColor),
    // "startLifetime", "emissionRate", "emission" (on/off), "burst", "maxParticles",
    // "radius", "duration", "looping", "playOnAwake", "worldSpace", "material" (name).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Emit(int count);
    void BuildMesh();

    bool emissionEnabled_ = true;
    bool playing_ = false;
    float time_ = 0;    // seconds into the current loop
    float toEmit_ = 0;  // fractional particles carried between frames
    std::vector<Particle> particles_;
    std::vector<Color> colors_;  // per particle: its start colour
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    Ref<MeshFilter> filter_;  // the object's filter, found once
};

}  // namespace mz
