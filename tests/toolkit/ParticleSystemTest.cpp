// Particle emission, lifetime and drawing with a seeded Random and stepped frames.

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/toolkit/ParticleSystem.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace mz {
namespace {

// Each test builds its system with Make, changes further fields, then advances the world with
// Step. Fields set before the first Step are in force from the first frame.
class ParticleSystemTest : public test::ToolkitFixture {
protected:
    // Reseeding before each test keeps the random draws independent of which tests ran earlier.
    void SetUp() override { Random::InitState(1234); }
    // The default lifetime of 10 s is 640 frames, longer than the runs that rely on it, so there
    // the count is simply what was emitted.
    ParticleSystem* Make(float rate, int maxParticles = 100, float lifetime = 10) {
        GameObject* o = world.CreateObject("ps");
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->emissionRate = rate;
        ps->maxParticles = maxParticles;
        ps->startLifetime = lifetime;
        return ps;
    }
};

struct EmissionCase {
    float rate;
    int maxParticles;
    int frames;
    // Whole particles only: rate x frames / 64, rounded down and capped at maxParticles. Rate 10
    // for 6 frames gives 0.94, so 0; rate 64 for 64 frames gives 64, capped to 5 in that case.
    int expected;
};

class ParticleEmission : public ParticleSystemTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, EmitsRateTimesTimeUpToTheMaximum) {
    const EmissionCase& k = GetParam();
    ParticleSystem* ps = Make(k.rate, k.maxParticles);
    Step(k.frames);
    EXPECT_EQ(ps->particleCount(), k.expected);
    // The mesh is dereferenced in the cases that expect 0 as well, so it has to exist before
    // anything is emitted.
    EXPECT_EQ(ps->mesh()->vertexCount(), 4 * k.expected);
    EXPECT_EQ(ps->mesh()->triangles.size(), 6u * static_cast<size_t>(k.expected));
}

// Frames are 1/64 s.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleEmission,
                         ::testing::Values(EmissionCase{10, 100, 64, 10}, EmissionCase{32, 100, 32, 16},
                                           EmissionCase{64, 100, 1, 1}, EmissionCase{10, 100, 6, 0},
                                           EmissionCase{64, 5, 64, 5}, EmissionCase{0, 100, 64, 0}));

// A loop far shorter than a frame (a slip in scene data) wraps within the frame instead
// of subtracting its duration billions of times, or forever below the time's precision.
TEST_F(ParticleSystemTest, LoopFarShorterThanAFrameKeepsPlaying) {
    ParticleSystem* ps = Make(0);
    ps->duration = 1e-10f;
    // With a rate of 0 the burst is the only source of particles, so a count of at least 1 shows
    // that a loop started and fired it. How many loops are counted in one frame is left open.
    ps->burst = 1;
    Step(2);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GE(ps->particleCount(), 1);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Make(16, 100, 0.5f);  // one every 4 frames, each living 32 frames
    // 128 frames are four lifetimes, long enough to settle: one birth every 4 frames and 32 frames
    // of life leave 32 / 4 = 8 alive.
    Step(128);
    EXPECT_EQ(ps->particleCount(), 8);
    // The bound is strict: a particle whose age reaches the lifetime must be gone by the end of
    // that same step.
    for (const auto& p : ps->particles()) EXPECT_LT(p.age, 0.5f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheLivingDieOutThenClearEmptiesAtOnce) {
    ParticleSystem* ps = Make(16, 100, 0.5f);
    // Sixteen frames give four particles, the oldest only 12 frames into its 32, so some are
    // surely alive when Stop is called.
    Step(16);
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    const int alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    Step(8);
    EXPECT_LE(ps->particleCount(), alive);
    // Now 40 frames have passed since Stop, more than the 32 a particle lives, so even the
    // youngest has died.
    Step(32);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Step(16);
    ASSERT_GT(ps->particleCount(), 0);
    // No Step follows, so Clear itself has to empty both the particle list and the mesh rather
    // than leave the mesh to the next frame.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->mesh()->vertices.empty());
}

// A system with nothing alive keeps its empty mesh: no new version every frame.
TEST_F(ParticleSystemTest, QuietSystemLeavesItsEmptyMeshUnchanged) {
    ParticleSystem* ps = Make(0);
    Step(2);
    ASSERT_NE(ps->mesh(), nullptr);
    // Read after two frames, so that creating the mesh is not mistaken for a later change.
    const auto version = ps->mesh()->version();
    Step(10);
    EXPECT_EQ(ps->mesh()->version(), version);
    ps->emissionRate = 64;
    Step(4);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_NE(ps->mesh()->version(), version) << "particles are drawn again";
}

TEST_F(ParticleSystemTest, TheMeshEmptiesInTheFrameTheLastParticleDiesAndStaysEmpty) {
    ParticleSystem* ps = Make(16, 100, 0.25f);
    // At one particle every 4 frames this makes two, born 4 frames apart, so with a life of 16
    // frames they also die in different frames.
    Step(8);
    ps->Stop();
    int frames = 0;
    // The limit of 64 frames ends the loop if particles never die; the ASSERT after it then
    // reports the failure instead of the test hanging.
    while (ps->particleCount() > 0 && frames < 64) {
        EXPECT_EQ(ps->mesh()->vertices.size(), 4u * ps->particleCount()) << "frame " << frames;
        Step(1);
        ++frames;
    }
    ASSERT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->mesh()->vertices.empty()) << "the last particle's quad is gone with it";
    Step(4);
    EXPECT_TRUE(ps->mesh()->vertices.empty());
    ps->Play();
    // Four frames are just the time one particle takes at 16 a second.
    Step(4);
    EXPECT_EQ(ps->mesh()->vertices.size(), 4u * ps->particleCount()) << "drawn again once it emits";
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionSwitchKeepsThePlayingSystemQuiet) {
    ParticleSystem* ps = Make(64);
    ps->SetEmissionEnabled(false);
    Step(32);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->SetEmissionEnabled(true);
    // The count must be 32, not 64: time spent with emission off is not saved up and released
    // later. The maximum of 100 would not hide such a backlog.
    Step(32);
    EXPECT_EQ(ps->particleCount(), 32);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationThenStops) {
    ParticleSystem* ps = Make(64);
    ps->looping = false;
    ps->duration = 0.25f;
    ps->burst = 3;
    // Play is called after looping, duration and burst are set, because the burst is emitted
    // inside the call, before any Step.
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 3);  // the burst comes at once
    // The run lasts four times the duration. Emission covers only the first 0.25 s, which is 16
    // particles at 64 a second, and the burst is not repeated.
    Step(64);
    EXPECT_EQ(ps->particleCount(), 3 + 16);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveAtStartSpeedAndAreDrawnAsColouredQuads) {
    ParticleSystem* ps = Make(64);
    ps->startSpeed = 64;
    ps->startSize = 4;
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = Color(1, 0, 0, 0);
    Step(1);
    ASSERT_EQ(ps->particleCount(), 1);
    // The particle was born in the step before and has not moved yet, so these 16 frames are its
    // whole journey.
    Step(16);
    const auto& p = ps->particles().front();
    EXPECT_NEAR(glm::length(p.position), 16.0f, 1e-3f);  // 16 frames at 1 unit a frame
    const Mesh& m = *ps->mesh();
    // Corner 0 is the lower left and corner 3 the upper right, so their difference is startSize in
    // x and y.
    EXPECT_EQ(m.vertices[3] - m.vertices[0], Vector3(4, 4, 0));
    EXPECT_EQ(m.colors32[0].r, 255);
    EXPECT_LT(m.colors32[0].a, 255);  // fading toward the end colour
    EXPECT_EQ(ps->gameObject().GetComponent<MeshFilter>()->sharedMesh().get(), &m);
}

// The mesh is written over last frame's arrays: through a count that rises, falls and
// rises again, each quad is what its particle alone would give (corners, uvs, its own
// two triangles) and the bounds are those of the corners.
TEST_F(ParticleSystemTest, EveryFrameEachQuadIsItsParticlesAsTheCountRisesAndFalls) {
    ParticleSystem* ps = Make(32, 100, 0.2f);  // about 6 alive, and a burst every loop
    ps->burst = 9;
    // A loop lasts about 19 frames and a particle about 13, so each burst dies before the next one
    // comes. That makes the count fall and rise several times in 96 frames.
    ps->duration = 0.3f;
    ps->radius = 20;
    ps->startSize = 6;
    ps->Play();
    int fell = 0, rose = 0, last = 0;
    for (int frame = 0; frame < 96; ++frame) {
        Step(1);
        const int n = ps->particleCount();
        fell += n < last;
        // The test on last leaves out the first rise from an empty system, which would not prove a
        // rise after a fall.
        rose += n > last && last > 0;
        last = n;
        const Mesh& m = *ps->mesh();
        // Exact sizes matter: after a fall, quads left from a fuller frame would still be drawn if
        // the arrays were not cut.
        ASSERT_EQ(m.vertices.size(), 4u * n);
        ASSERT_EQ(m.uv.size(), 4u * n);
        ASSERT_EQ(m.triangles.size(), 6u * n);
        for (int i = 0; i < n; ++i) {
            const Vector3 c = ps->particles()[static_cast<size_t>(i)].position;
            const float h = ps->startSize / 2;
            const Vector3 corners[4] = {
                {c.x - h, c.y - h, c.z}, {c.x + h, c.y - h, c.z}, {c.x - h, c.y + h, c.z}, {c.x + h, c.y + h, c.z}};
            const Vector2 uvs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(m.vertices[4 * i + k], corners[k]) << "frame " << frame << " quad " << i;
                EXPECT_EQ(m.uv[4 * i + k], uvs[k]) << "frame " << frame << " quad " << i;
            }
            const int b = 4 * i;
            const std::vector<int> tris(m.triangles.begin() + 6 * i, m.triangles.begin() + 6 * i + 6);
            // Indices start at the quad's own first vertex. Quad 2 has b = 8 and so uses 8, 11, 9
            // and 8, 10, 11.
            EXPECT_EQ(tris, (std::vector<int>{b, b + 3, b + 1, b, b + 2, b + 3})) << "frame " << frame;
        }
        Mesh fromScratch;
        fromScratch.vertices = m.vertices;
        fromScratch.RecalculateBounds();
        EXPECT_EQ(m.bounds().min(), fromScratch.bounds().min()) << "frame " << frame;
        EXPECT_EQ(m.bounds().max(), fromScratch.bounds().max()) << "frame " << frame;
    }
    EXPECT_GT(fell, 0);
    EXPECT_GT(rose, 0) << "the count rises again after falling";
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&] {
        Random::InitState(99);
        ParticleSystem* ps = Make(64);
        ps->radius = 5;
        Step(20);
        std::vector<Vector3> v = ps->mesh()->vertices;
        // A system left alive would also emit during the second run and draw from the same
        // generator, which would change that run's numbers.
        world.DestroyImmediate(&ps->gameObject());
        return v;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    ASSERT_GE(first.size(), 8u);
    // Vertices 0 and 4 are the first corners of the first two particles, so this rules out a
    // generator that repeats one value.
    EXPECT_NE(first[0], first[4]) << "particles go different ways";
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem* ps = Make(64);
    ps->worldSpace = true;
    // Without speed a particle stays where it was born, so its position records where the emitter
    // stood in that frame.
    ps->startSpeed = 0;
    Step(1);
    ps->transform().SetLocalPosition({100, 0, 0});
    Step(1);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_EQ(ps->particles()[0].position, Vector3(0, 0, 0));
    EXPECT_EQ(ps->particles()[1].position, Vector3(100, 0, 0));
    // The particle at world x 0 lies at -100 as seen from the emitter at 100, and its left corner
    // half a size further left.
    EXPECT_EQ(ps->mesh()->vertices[0].x, -100 - ps->startSize / 2);  // drawn in local space
}

}  // namespace
}  // namespace mz
