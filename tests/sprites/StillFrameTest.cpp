// A frame in which nothing changes rebuilds no sprite mesh: every mesh keeps its version
// through steps and drawing.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "sprites/EdgesSprite.h"
#include "sprites/GradientBuilder.h"
#include "sprites/GradientSprite.h"
#include "sprites/OpaqueSprite.h"
#include "sprites/ReverseSlicedSprite.h"
#include "sprites/SlicedRepeatSprite.h"
#include "sprites/SlicedSpriteEdge.h"
#include "sprites/UIMaskMesh.h"
#include "tests/sprites/SpritesTestSupport.h"
#include "tests/support/RecordingBackend.h"

namespace mz {
namespace {

class StillFrame : public test::SpritesFixture {};

// Puts one of each mesh-building component into a single world, lets it settle, then compares mesh
// versions after ten idle frames.
TEST_F(StillFrame, NothingChangedRebuildsNoMesh) {
    GameObject* cam = world.CreateObject("camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 640;
    // Plain pointers are enough because the objects stay in the fixture's world until the test
    // ends.
    std::vector<const Mesh*> meshes;
    meshes.push_back(Make<SlicedRepeatSprite>(0)->mesh());
    meshes.push_back(Make<EdgesSprite>(4)->mesh());
    meshes.push_back(Make<OpaqueSprite>(4)->mesh());
    meshes.push_back(Make<ReverseSlicedSprite>(0)->mesh());
    meshes.push_back(Make<SlicedSpriteEdge>(5)->mesh());
    meshes.push_back(Make<GradientSprite>(4)->mesh());
    GameObject* strip = world.CreateObject("strip");
    strip->AddComponent<GradientBuilder>();
    meshes.push_back(strip->GetComponent<MeshFilter>()->sharedMesh().get());
    GameObject* mask = world.CreateObject("mask");
    mask->AddComponent<UIMaskMesh>();
    meshes.push_back(mask->GetComponent<MeshFilter>()->sharedMesh().get());

    test::RecordingBackend backend;
    RenderSystem system(&backend);
    // One full frame runs before the versions are noted, so that building left to the first step
    // or the first draw is not counted as a rebuild.
    Step();
    system.Render(world);
    std::vector<std::uint64_t> versions;
    for (const Mesh* m : meshes) {
        // Checked here because the next line and the final loop both dereference the pointer.
        ASSERT_NE(m, nullptr);
        versions.push_back(m->version());
    }
    for (int i = 0; i < 10; ++i) {
        Step();
        system.Render(world);
    }
    // The number in the message is the order of the push_back calls above: 0 is
    // SlicedRepeatSprite, 7 is UIMaskMesh.
    for (size_t i = 0; i < meshes.size(); ++i) EXPECT_EQ(meshes[i]->version(), versions[i]) << "mesh " << i;
}

}  // namespace
}  // namespace mz
