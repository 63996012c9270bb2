// Small run-time text drawn through the software renderer: every glyph lands on the
// screen texel for texel as the font atlas holds it, on whole pixels wherever the text
// stands.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteFont.h"
#include "engine/toolkit/SpriteText.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

constexpr int kScreen = 200;

// A 200 x 200 screen whose camera maps one world unit to one pixel, black behind.
class SpriteTextPixels : public test::WorldFixture, public ::testing::WithParamInterface<std::tuple<int, float>> {
protected:
    void SetUp() override {
        world.SetScreenSize(kScreen, kScreen);
        GameObject* cam = world.CreateObject("camera");
        cam->transform().SetLocalPosition({kScreen / 2.0f, kScreen / 2.0f, -10});
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = kScreen / 2.0f;
        c->backgroundColor = {0, 0, 0, 1};
    }

    SpriteText* Label(const std::string& text, int pixelSize, Vector3 at) {
        GameObject* o = world.CreateObject("label");
        o->transform().SetLocalPosition(at);
        auto* t = o->AddComponent<SpriteText>();
        t->SetFont("DejaVuSans", pixelSize);
        t->SetAnchor(SpriteBase::Anchor::LowerLeft);
        t->SetText(text);
        return t;
    }

    // The red channel of every pixel, rows from the top.
    std::vector<int> Draw() {
        auto backend = SdlRenderBackend::CreateOffscreen(kScreen, kScreen);
        RenderSystem system(backend.get());
        Step();
        system.Render(world);
        int w = 0, h = 0;
        const auto px = backend->ReadScreenPixels(w, h);
        std::vector<int> red(static_cast<size_t>(w * h));
        for (size_t i = 0; i < red.size(); ++i) red[i] = px[i * 4];
        return red;
    }

    // What the screen should show: each glyph's atlas coverage pasted at its quad, the
    // text's origin on the nearest whole pixel (halves away from zero, rows from the top).
    static std::vector<int> Expected(SpriteText& t, Vector3 at) {
        std::vector<int> out(kScreen * kScreen, 0);
        const Mesh& m = *t.mesh();
        const Texture& atlas = *t.font()->texture();
        const int ox = static_cast<int>(std::lround(at.x)), oyTop = static_cast<int>(std::lround(kScreen - at.y));
        for (size_t q = 0; q + 3 < m.vertices.size(); q += 4) {
            const int x0 = static_cast<int>(m.vertices[q].x), y1 = static_cast<int>(m.vertices[q + 2].y);
            const int w = static_cast<int>(m.vertices[q + 1].x) - x0, h = y1 - static_cast<int>(m.vertices[q].y);
            const int ax = static_cast<int>(std::lround(m.uv[q + 2].x * static_cast<float>(atlas.width())));
            const int ay = static_cast<int>(std::lround((1 - m.uv[q + 2].y) * static_cast<float>(atlas.height())));
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) {
                    const int col = ox + x0 + i, row = oyTop - y1 + j;
                    const size_t src = (static_cast<size_t>(ay + j) * static_cast<size_t>(atlas.width()) +
                                        static_cast<size_t>(ax + i)) *
                                           4 +
                                       3;
                    int& dst = out[static_cast<size_t>(row * kScreen + col)];
                    dst = std::max(dst, static_cast<int>(atlas.pixels()[src]));
                }
        }
        return out;
    }

    // The drawn rows around the text, as characters, for failure messages.
    static std::string Picture(const std::vector<int>& px, int rowTop, int rows) {
        std::string s;
        for (int y = rowTop; y < rowTop + rows; ++y) {
            for (int x = 0; x < 110; ++x) s += " .:-=+*#%@"[std::min(9, px[static_cast<size_t>(y * kScreen + x)] / 26)];
            s += '\n';
        }
        return s;
    }
};

TEST_P(SpriteTextPixels, GlyphsLandTexelForTexelOnWholePixels) {
    const auto [pixelSize, offset] = GetParam();
    const Vector3 at{20 + offset, 100 + offset, 0};
    SpriteText* t = Label("0123456789", pixelSize, at);
    ASSERT_NE(t->font(), nullptr);
    const std::vector<int> drawn = Draw();
    const std::vector<int> expected = Expected(*t, at);
    int worst = 0;
    for (size_t i = 0; i < drawn.size(); ++i) worst = std::max(worst, std::abs(drawn[i] - expected[i]));
    const int top = kScreen - 100 - 2 * pixelSize;
    EXPECT_LE(worst, 1) << "drawn\n"
                        << Picture(drawn, top, 2 * pixelSize) << "expected\n"
                        << Picture(expected, top, 2 * pixelSize);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SmallSizes, SpriteTextPixels, ::testing::Combine(
    ::testing::Values(9, 10, 11, 12, 13, 14, 20),
    ::testing::Values(0.0f, 0.3f, 0.5f, 0.7f)));
// clang-format on

TEST_F(SpriteTextPixels, NeighbouringDigitsNeverShareAColumn) {
    for (int size = 8; size <= 14; ++size) {
        SpriteText* t = Label("56", size, {20, 100, 0});
        const Mesh& m = *t->mesh();
        ASSERT_EQ(m.vertices.size(), 8u);
        EXPECT_LE(m.vertices[1].x, m.vertices[4].x) << "the 5 reaches into the 6 at " << size << " px";
        world.Destroy(&t->gameObject());
    }
}

}  // namespace
}  // namespace mz
