// Pieces that meet at a fraction of a pixel in a real window, drawn by the renderer the
// desktop window gets (on a virtual X display): a plain rectangle beside a mirrored one
// (the tutorial shade beside its highlight's ring), half dark over a white screen. Every
// row and column across the edge is darkened once: no light line where neither drew, no
// darker one where both did. Skipped, saying why, only when Xvfb is missing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/sdl/DesktopShell.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/X11Shell.h"

namespace mz {
namespace {

constexpr Color32 kShade{0, 0, 0, 128};

// A rectangle from (x0, y0) to (x1, y1) in screen pixels from the bottom left; `mirrored`
// runs its picture backwards across it, as a frame's outer ring does.
std::shared_ptr<Mesh> Rectangle(float x0, float y0, float x1, float y1, bool mirrored) {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}};
    const float u0 = mirrored ? 1.0f : 0.0f, u1 = mirrored ? 0.0f : 1.0f;
    m->uv = {{u0, 0}, {u1, 0}, {u0, 1}, {u1, 1}};
    m->colors32.assign(4, kShade);
    m->triangles = {0, 2, 1, 2, 3, 1};
    m->RecalculateBounds();
    return m;
}

class WindowEdges : public test::WorldFixture {
protected:
    void SetUp() override {
        const std::string xvfb = test::FindProgram("Xvfb");
        if (xvfb.empty()) GTEST_SKIP() << "needs Xvfb (Debian package xvfb, see scripts/install-deps.sh)";
        x11_.Open(xvfb);
        if (HasFatalFailure()) return;
        width_ = x11_.shell()->geometry().pixelWidth;
        height_ = x11_.shell()->geometry().pixelHeight;
        world.SetScreenSize(width_, height_);
        // One world unit a pixel, the origin at the bottom left.
        GameObject* cam = world.CreateObject("camera");
        cam->transform().SetLocalPosition({width_ / 2.0f, height_ / 2.0f, -10});
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = height_ / 2.0f;
        c->backgroundColor = {1, 1, 1, 1};
        white_->SetPixel(0, 0, {255, 255, 255, 255});
    }

    void Add(const std::shared_ptr<Mesh>& mesh) {
        GameObject* o = world.CreateObject("piece");
        o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* r = o->AddComponent<MeshRenderer>();
        auto mat = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"));
        mat->SetMainTexture(white_);
        r->SetSharedMaterial(mat);
        pieces_.push_back(o);
    }
    void Clear() {
        for (GameObject* o : pieces_) world.DestroyImmediate(o);
        pieces_.clear();
    }
    // The window's frame: drawn, presented, read back (rows from the top).
    std::vector<std::uint8_t> Draw() {
        SdlRenderBackend backend(x11_.shell()->renderer());
        backend.SetKeepFrames(true);
        RenderSystem system(&backend);
        system.Render(world);
        int w = 0, h = 0;
        auto px = backend.ReadScreenPixels(w, h);
        EXPECT_EQ(w, width_);
        EXPECT_EQ(h, height_);
        return px;
    }
    int Red(const std::vector<std::uint8_t>& px, int x, int yFromBottom) const {
        const int y = height_ - 1 - yFromBottom;
        return px[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    }

    test::IgnoreLeaks ignoreLeaks_;  // first in, last out
    test::X11Shell x11_;
    std::shared_ptr<Texture> white_ = std::make_shared<Texture>(1, 1, "white");
    std::vector<GameObject*> pieces_;
    int width_ = 0, height_ = 0;
};

TEST_F(WindowEdges, APlainAndAMirroredRectangleMeetingAtAFractionDarkenEachPixelOnce) {
    if (!x11_.shell()) return;
    for (float fraction : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        for (bool across : {true, false}) {  // the edge a row (one above the other) or a column
            SCOPED_TRACE(std::string(across ? "a row at " : "a column at ") + std::to_string(200 + fraction));
            const float edge = 200 + fraction;
            if (across) {
                Add(Rectangle(100.3f, edge, 300.6f, 300.4f, false));  // the shade above
                Add(Rectangle(100.3f, 100.2f, 300.6f, edge, true));   // the ring below
            } else {
                Add(Rectangle(100.3f, 100.2f, edge, 300.4f, false));  // the shade on the left
                Add(Rectangle(edge, 100.2f, 300.6f, 300.4f, true));   // the ring on the right
            }
            const auto px = Draw();
            Clear();
            ASSERT_FALSE(px.empty());
            // Half dark over white: about 127 wherever something drew, once.
            for (int t = 190; t < 211; ++t) {
                const int red = across ? Red(px, 200, t) : Red(px, t, 200);
                EXPECT_NEAR(red, 127, 6) << (across ? "row " : "column ") << t << " from the edge's side: " << red;
            }
        }
    }
}

// The same off screen, through the software renderer whose copy takes rectangles at whole
// pixels: two pieces meant to meet at a whole pixel, whose edges come out a hair apart on
// either side of it (their transforms round differently), still meet there.
TEST(SoftwareEdges, PiecesMeetingAtAWholePixelAHairApartDarkenEachPixelOnce) {
    World world{WorldOptions{.steppedClock = true}};
    constexpr int kSize = 400;
    world.SetScreenSize(kSize, kSize);
    GameObject* cam = world.CreateObject("camera");
    cam->transform().SetLocalPosition({kSize / 2.0f, kSize / 2.0f, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = kSize / 2.0f;
    c->backgroundColor = {1, 1, 1, 1};
    auto white = std::make_shared<Texture>(1, 1, "white");
    white->SetPixel(0, 0, {255, 255, 255, 255});
    auto add = [&](const std::shared_ptr<Mesh>& mesh) {
        GameObject* o = world.CreateObject("piece");
        o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* r = o->AddComponent<MeshRenderer>();
        auto mat = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"));
        mat->SetMainTexture(white);
        r->SetSharedMaterial(mat);
        return o;
    };
    auto backend = SdlRenderBackend::CreateOffscreen(kSize, kSize);
    ASSERT_NE(backend, nullptr);
    for (float edge : {200.0f, 151.0f, 263.0f}) {
        for (float hair : {4e-5f, -4e-5f}) {
            for (bool across : {true, false}) {
                SCOPED_TRACE(std::string(across ? "a row at " : "a column at ") + std::to_string(edge) + " split by " +
                             std::to_string(hair));
                std::vector<GameObject*> pieces;
                if (across) {
                    pieces.push_back(add(Rectangle(100.3f, edge + hair, 300.6f, 330.4f, false)));  // above
                    pieces.push_back(add(Rectangle(100.3f, 90.2f, 300.6f, edge - hair, false)));   // below
                } else {
                    pieces.push_back(add(Rectangle(90.3f, 100.2f, edge + hair, 300.4f, false)));   // left
                    pieces.push_back(add(Rectangle(edge - hair, 100.2f, 330.6f, 300.4f, false)));  // right
                }
                RenderSystem system(backend.get());
                system.Render(world);
                for (GameObject* o : pieces) world.DestroyImmediate(o);
                int w = 0, h = 0;
                const auto px = backend->ReadScreenPixels(w, h);
                ASSERT_EQ(w, kSize);
                const int at = static_cast<int>(edge);
                for (int t = at - 3; t <= at + 3; ++t) {
                    // Rows from the top: a world row y is the screen row kSize - 1 - y.
                    const int x = across ? 200 : t, y = across ? kSize - 1 - t : 200;
                    const int red = px[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
                    EXPECT_NEAR(red, 127, 6) << (across ? "row " : "column ") << t << ": " << red;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mz
