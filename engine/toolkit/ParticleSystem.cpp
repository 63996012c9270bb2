/*
 * Simulates particles and draws them as one mesh of quads. Each step ages, moves and closes up the
 * living, then emits new ones, then rebuilds the mesh. particles_ and colors_ run in parallel, so
 * code that adds, moves or drops an entry in one must do the same in the other. The mesh's uv and
 * triangle arrays carry over between frames, and BuildMesh relies on what it wrote there before.
 */
#include "engine/toolkit/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

// Members left out of this list take their defaults, so a copy starts stopped, with no particles,
// mesh or cached filter, until its own Awake. The material is shared, not cloned. A new setting
// has to be added here too, or copies lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : ComponentOf<ParticleSystem>(o),
      startSize(o.startSize),
      startSpeed(o.startSpeed),
      startColor(o.startColor),
      endColor(o.endColor),
      startLifetime(o.startLifetime),
      emissionRate(o.emissionRate),
      burst(o.burst),
      maxParticles(o.maxParticles),
      radius(o.radius),
      duration(o.duration),
      looping(o.looping),
      playOnAwake(o.playOnAwake),
      worldSpace(o.worldSpace),
      emissionEnabled_(o.emissionEnabled_),
      material_(o.material_) {}

void ParticleSystem::Awake() {
    if (!gameObject().GetComponent<MeshFilter>()) gameObject().AddComponent<MeshFilter>();
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<MeshRenderer>();
    // A material from the parameters wins over the renderer's own; the default is made only when
    // there is neither.
    if (material_)
        renderer->SetSharedMaterial(material_);
    else if (!renderer->sharedMaterial())
        renderer->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"), "particles"));
    BuildMesh();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDestroy() {
    // The filter is emptied only while it still holds this system's mesh, so a mesh put there by
    // other code stays.
    if (auto* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh() == mesh_)
        filter->SetSharedMesh(nullptr);
    mesh_.reset();
}

// Restarts the loop clock and drops the carried fraction, but particles still alive stay and count
// against maxParticles. No mesh is built here, so the burst shows from the next Simulate on.
void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    toEmit_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    colors_.clear();
    BuildMesh();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age and move the living first: a particle emitted this step starts at age 0.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.position += p.velocity * dt;
        // Closing up in order keeps the oldest first. If the second of three dies, the third moves
        // to index 1 and kept ends at 2.
        if (kept != i) {  // the living close up over the dead
            particles_[kept] = p;
            colors_[kept] = colors_[i];
        }
        ++kept;
    }
    particles_.resize(kept);
    colors_.resize(kept);

    if (playing_) {
        float emitTime = dt;
        time_ += dt;
        if (time_ >= duration) {
            // A looping system whose duration is 0 or less takes the other branch and stops, since
            // subtracting such a duration would never bring time_ below it.
            if (looping && duration > 0) {
                // A loop far shorter than the step: the remainder at once (subtracting
                // would take that many steps, or never end below the time's precision).
                if (time_ >= 64.0f * duration) time_ = std::fmod(time_, duration);
                while (time_ >= duration) time_ -= duration;
                // One burst per step, however many loops the step spans: with duration 1, a time_
                // of 3.4 wraps to 0.4 and bursts once.
                Emit(burst);
            } else {
                // With duration 1, a step of 0.5 that brings time_ to 1.2 overshoots by 0.2, so
                // 0.3 seconds still emit. The result is negative when time_ was already past the
                // end before the step, as after duration was shortened during play.
                emitTime -= time_ - duration;  // only the part of the step before the end emits
                if (emitTime < 0) emitTime = 0;
                playing_ = false;
            }
        }
        if (emissionEnabled_ && emissionRate > 0) {
            // At 10 per second and steps of 0.25, the first step makes 2.5, emits 2 and carries
            // 0.5; the next makes 3 and emits 3. Without the carry, low rates at short steps would
            // emit nothing.
            toEmit_ += emissionRate * emitTime;
            const int n = static_cast<int>(std::floor(toEmit_));
            toEmit_ -= static_cast<float>(n);
            Emit(n);
        }
    }
    BuildMesh();
}

void ParticleSystem::Emit(int count) {
    const Matrix4x4 toWorld = gameObject().transform().localToWorldMatrix();
    // A count of 0 or less adds nothing. What the limit cuts off is dropped, not saved for a later
    // step.
    for (int k = 0; k < count && static_cast<int>(particles_.size()) < maxParticles; ++k) {
        const float angle = Random::Range(0.0f, 360.0f) * kDeg2Rad;
        const Vector3 dir{std::cos(angle), std::sin(angle), 0.0f};
        Particle p;
        // Position and velocity share one direction, so particles fly straight away from the
        // centre.
        p.position = radius > 0 ? dir * Random::Range(0.0f, radius) : Vector3(0.0f);
        p.velocity = dir * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        // Converted once, at birth, so later moves of the object do not touch the particle. The
        // velocity goes through as a direction, so the object's position does not add to it.
        if (worldSpace) {
            p.position = MultiplyPoint(toWorld, p.position);
            p.velocity = MultiplyVector(toWorld, p.velocity);
        }
        particles_.push_back(p);
        colors_.push_back(startColor);
    }
}

namespace {

// As SpriteBase::ToVertexColor (straight alpha), here where the compiler can inline it.
std::uint8_t Channel(float v) {
    // Clamped first, so that the cast stays within a byte; 0.5 becomes 127.
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint8_t>(v * 255.0f);  // truncated
}

}  // namespace

void ParticleSystem::BuildMesh() {
    // Nothing alive now and nothing drawn before: the empty mesh stands (most systems,
    // most frames: glitter that waits for a frenzy, bursts that have faded).
    if (mesh_ && particles_.empty() && mesh_->vertexCount() == 0) return;
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    // World-space positions are brought back into local units with the object's present transform,
    // which is what keeps them in place while it moves.
    const Matrix4x4 toLocal = worldSpace ? gameObject().transform().worldToLocalMatrix() : Matrix4x4(1.0f);
    const size_t n = particles_.size();
    // Four corners and two triangles each, written over last frame's arrays. A quad's
    // uvs and triangles depend only on its place: those of the quads the arrays already
    // held stand, and only what they grow by is written.
    Mesh& mesh = *mesh_;
    // Has to be read before the resizes below hide the old count. Growing from 3 quads to 5 writes
    // only quads 3 and 4, and shrinking writes none. If the two arrays disagree on the number of
    // quads, all are rewritten.
    const size_t had =
        mesh.uv.size() / 4 == mesh.triangles.size() / 6 && mesh.uv.size() % 4 == 0 && mesh.triangles.size() % 6 == 0
            ? std::min(n, mesh.uv.size() / 4)
            : 0;
    mesh.normals.clear();
    mesh.tangents.clear();
    mesh.vertices.resize(4 * n);
    mesh.uv.resize(4 * n);
    mesh.colors32.resize(4 * n);
    mesh.triangles.resize(6 * n);
    for (size_t i = had; i < n; ++i) {
        const int base = static_cast<int>(4 * i);
        Vector2* uv = mesh.uv.data() + base;
        uv[0] = {0, 0};
        uv[1] = {1, 0};
        uv[2] = {0, 1};
        uv[3] = {1, 1};
        int* tri = mesh.triangles.data() + 6 * i;
        tri[0] = base;
        tri[1] = base + 3;
        tri[2] = base + 1;
        tri[3] = base;
        tri[4] = base + 2;
        tri[5] = base + 3;
    }
    Vector3* vertex = mesh.vertices.data();
    Color32* color = mesh.colors32.data();
    // The bounds over the corners: each quad's lowest and highest corner.
    Vector3 mn{0.0f}, mx{0.0f};
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        const Vector3 c = worldSpace ? MultiplyPoint(toLocal, p.position) : p.position;
        const float h = p.size * 0.5f;
        Vector3* corner = vertex + 4 * i;
        corner[0] = {c.x - h, c.y - h, c.z};
        corner[1] = {c.x + h, c.y - h, c.z};
        corner[2] = {c.x - h, c.y + h, c.z};
        corner[3] = {c.x + h, c.y + h, c.z};
        const Vector3 lo = glm::min(corner[0], corner[3]), hi = glm::max(corner[0], corner[3]);
        // The first quad sets the bounds outright; starting from the zeros would always pull the
        // origin into them.
        if (i == 0) {
            mn = lo;
            mx = hi;
        } else {
            mn = glm::min(mn, lo);
            mx = glm::max(mx, hi);
        }
        // A lifetime of 0 counts as fully aged instead of dividing by zero. endColor is read at
        // drawing, so changing it recolours living particles, while a new startColor reaches only
        // those emitted later.
        const float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
        const Color col = endColor ? colors_[i] + (*endColor - colors_[i]) * t : colors_[i];
        const Color32 c32{Channel(col.r), Channel(col.g), Channel(col.b), Channel(col.a)};
        Color32* out = color + 4 * i;
        out[0] = out[1] = out[2] = out[3] = c32;
    }
    Bounds bounds;
    if (n > 0) bounds.SetMinMax(mn, mx);
    mesh.SetBounds(bounds);
    mesh.MarkChanged();
    MeshFilter* filter = filter_.Get();
    if (!filter) {
        filter = gameObject().GetComponent<MeshFilter>();
        if (filter) filter_ = filter;
    }
    if (filter && filter->sharedMesh() != mesh_) filter->SetSharedMesh(mesh_);
}

void ParticleSystem::Load(const ComponentParams& params) {
    startSize = params.Float("startSize", startSize);
    startSpeed = params.Float("startSpeed", startSpeed);
    startColor = params.ColorValue("startColor", startColor);
    if (params.Has("endColor")) endColor = params.ColorValue("endColor", startColor);
    startLifetime = params.Float("startLifetime", startLifetime);
    emissionRate = params.Float("emissionRate", emissionRate);
    emissionEnabled_ = params.Bool("emission", emissionEnabled_);
    burst = params.Int("burst", burst);
    maxParticles = params.Int("maxParticles", maxParticles);
    radius = params.Float("radius", radius);
    duration = params.Float("duration", duration);
    looping = params.Bool("looping", looping);
    playOnAwake = params.Bool("playOnAwake", playOnAwake);
    worldSpace = params.Bool("worldSpace", worldSpace);
    if (params.Has("material")) {
        const std::string name = params.String("material");
        material_ = Material::Load(name);
        if (!material_) params.Fail("material '" + name + "' cannot be loaded");
    }
    if (startLifetime <= 0) params.Fail("'startLifetime' must be above 0");
    if (maxParticles < 0) params.Fail("'maxParticles' must not be negative");
}

}  // namespace mz
