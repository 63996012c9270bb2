// The game's generated art, drawn through the toolkit and the software renderer: what a
// player would see of a few sprites and a text, checked at chosen pixels.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteCollection.h"
#include "engine/toolkit/SpriteText.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

class PackagedArt : public test::WorldFixture {
protected:
    void SetUp() override {
        world.SetScreenSize(400, 400);
        GameObject* cam = world.CreateObject("camera");
        cam->transform().SetLocalPosition({200, 200, -10});
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 200;  // one world unit = one pixel
        c->backgroundColor = {0, 0, 0, 1};
    }

    Sprite* Place(const std::string& collection, const std::string& name, Vector3 at) {
        auto atlas = SpriteCollection::Load(collection);
        EXPECT_NE(atlas, nullptr) << collection;
        GameObject* o = world.CreateObject(name);
        o->transform().SetLocalPosition(at);
        auto* s = o->AddComponent<Sprite>();
        s->SetCollection(atlas);
        EXPECT_TRUE(s->SetSprite(name)) << name;
        return s;
    }

    std::vector<std::uint8_t> Draw() {
        backend_ = SdlRenderBackend::CreateOffscreen(400, 400);
        RenderSystem system(backend_.get());
        Step();
        system.Render(world);
        int w = 0, h = 0;
        return backend_->ReadScreenPixels(w, h);
    }
    static Color32 At(const std::vector<std::uint8_t>& px, int x, int yFromBottom) {
        const size_t i = (static_cast<size_t>(399 - yFromBottom) * 400 + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

private:
    std::unique_ptr<SdlRenderBackend> backend_;
};

TEST_F(PackagedArt, EverySpriteOfTheIndexExistsInItsCollection) {
    auto text = Resources::ReadFile("sprites/index.json");
    ASSERT_TRUE(text) << "the art generator runs as part of the build";
    const auto index = nlohmann::json::parse(*text);
    ASSERT_GT(index.size(), 50u);
    for (auto it = index.begin(); it != index.end(); ++it) {
        auto atlas = SpriteCollection::Load(it.value().get<std::string>());
        ASSERT_NE(atlas, nullptr) << it.value();
        EXPECT_GE(atlas->GetSpriteIdByName(it.key()), 0) << it.key();
    }
}

TEST_F(PackagedArt, GemsAndCellsShowTheirColoursWhereTheyStand) {
    Place("board", "hex_black", {100, 300, 1});
    Place("board", "square1", {300, 300, 0});  // the red gem
    Place("board", "square5", {300, 100, 0});  // the blue gem
    const auto px = Draw();
    const Color32 cell = At(px, 100, 300), red = At(px, 300, 300), blue = At(px, 300, 100);
    EXPECT_GT(cell.b, cell.r) << "a dark blue cell";
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 100);
    EXPECT_GT(blue.b, 150);
    EXPECT_LT(blue.r, 100);
    EXPECT_EQ(At(px, 200, 200), Color32(0, 0, 0, 255)) << "nothing drawn between them";
}

TEST_F(PackagedArt, TextMeshDrawsLightGlyphsOnTheBackground) {
    GameObject* o = world.CreateObject("label");
    o->transform().SetLocalPosition({200, 200, 0});
    auto* t = o->AddComponent<SpriteText>();
    t->SetFont("DejaVuSans-Bold", 48);
    t->SetColor({1, 1, 1, 1});
    t->SetText("MMMM");
    const auto px = Draw();
    int lit = 0;
    for (int x = 100; x < 300; ++x)
        for (int y = 150; y < 250; ++y)
            if (At(px, x, y).r > 200) ++lit;
    EXPECT_GT(lit, 500) << "glyph pixels around the text's anchor";
}

}  // namespace
}  // namespace mz
