#include "engine/toolkit/ParticleSystem.h"

#include <cmath>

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
    if (material_)
        renderer->SetSharedMaterial(material_);
    else if (!renderer->sharedMaterial())
        renderer->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"), "particles"));
    BuildMesh();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDestroy() {
    if (auto* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh() == mesh_)
        filter->SetSharedMesh(nullptr);
    mesh_.reset();
}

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
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.position += p.velocity * dt;
        particles_[kept] = p;
        colors_[kept] = colors_[i];
        ++kept;
    }
    particles_.resize(kept);
    colors_.resize(kept);

    if (playing_) {
        float emitTime = dt;
        time_ += dt;
        if (time_ >= duration) {
            if (looping && duration > 0) {
                // A loop far shorter than the step: the remainder at once (subtracting
                // would take that many steps, or never end below the time's precision).
                if (time_ >= 64.0f * duration) time_ = std::fmod(time_, duration);
                while (time_ >= duration) time_ -= duration;
                Emit(burst);
            } else {
                emitTime -= time_ - duration;  // only the part of the step before the end emits
                if (emitTime < 0) emitTime = 0;
                playing_ = false;
            }
        }
        if (emissionEnabled_ && emissionRate > 0) {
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
    for (int k = 0; k < count && static_cast<int>(particles_.size()) < maxParticles; ++k) {
        const float angle = Random::Range(0.0f, 360.0f) * kDeg2Rad;
        const Vector3 dir{std::cos(angle), std::sin(angle), 0.0f};
        Particle p;
        p.position = radius > 0 ? dir * Random::Range(0.0f, radius) : Vector3(0.0f);
        p.velocity = dir * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        if (worldSpace) {
            p.position = MultiplyPoint(toWorld, p.position);
            p.velocity = MultiplyVector(toWorld, p.velocity);
        }
        particles_.push_back(p);
        colors_.push_back(startColor);
    }
}

void ParticleSystem::BuildMesh() {
    // Nothing alive now and nothing drawn before: the empty mesh stands (most systems,
    // most frames: glitter that waits for a frenzy, bursts that have faded).
    if (mesh_ && particles_.empty() && mesh_->vertexCount() == 0) return;
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    const Matrix4x4 toLocal = worldSpace ? gameObject().transform().worldToLocalMatrix() : Matrix4x4(1.0f);
    const size_t n = particles_.size();
    // Four corners and two triangles each, written over last frame's arrays (only what
    // they grow by is made); the bounds grow over the corners in the order they stand,
    // as RecalculateBounds would take them.
    mesh_->normals.clear();
    mesh_->tangents.clear();
    mesh_->vertices.resize(4 * n);
    mesh_->uv.resize(4 * n);
    mesh_->colors32.resize(4 * n);
    mesh_->triangles.resize(6 * n);
    Vector3* vertex = mesh_->vertices.data();
    Vector2* uv = mesh_->uv.data();
    Color32* color = mesh_->colors32.data();
    int* triangle = mesh_->triangles.data();
    Vector3 mn{0.0f}, mx{0.0f};
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        const Vector3 c = worldSpace ? MultiplyPoint(toLocal, p.position) : p.position;
        const float h = p.size * 0.5f;
        const int base = static_cast<int>(4 * i);
        const Vector3 corners[4] = {
            {c.x - h, c.y - h, c.z}, {c.x + h, c.y - h, c.z}, {c.x - h, c.y + h, c.z}, {c.x + h, c.y + h, c.z}};
        if (i == 0) mn = mx = corners[0];
        for (int k = 0; k < 4; ++k) {
            vertex[base + k] = corners[k];
            mn = glm::min(mn, corners[k]);
            mx = glm::max(mx, corners[k]);
        }
        uv[base] = {0, 0};
        uv[base + 1] = {1, 0};
        uv[base + 2] = {0, 1};
        uv[base + 3] = {1, 1};
        const float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
        const Color col = endColor ? colors_[i] + (*endColor - colors_[i]) * t : colors_[i];
        const Color32 c32 = SpriteBase::ToVertexColor(col, false);
        for (int k = 0; k < 4; ++k) color[base + k] = c32;
        int* tri = triangle + 6 * i;
        tri[0] = base;
        tri[1] = base + 3;
        tri[2] = base + 1;
        tri[3] = base;
        tri[4] = base + 2;
        tri[5] = base + 3;
    }
    Bounds bounds;
    if (n > 0) bounds.SetMinMax(mn, mx);
    mesh_->SetBounds(bounds);
    mesh_->MarkChanged();
    if (auto* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh() != mesh_)
        filter->SetSharedMesh(mesh_);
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
