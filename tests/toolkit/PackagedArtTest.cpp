// The game's generated art, drawn through the toolkit and the software renderer: what a
// player would see of a few sprites and a text, checked at chosen pixels.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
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

    // Each packaged scene and template, parsed, with its path under the assets.
    static void ForEachPackagedScene(const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
        for (const char* folder : {"scenes", "templates"}) {
            const std::filesystem::path root = Resources::AssetRoot() / folder;
            if (!std::filesystem::exists(root)) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                if (entry.path().extension() != ".json") continue;
                const auto rel = std::filesystem::relative(entry.path(), Resources::AssetRoot()).string();
                auto text = Resources::ReadFile(rel);
                ASSERT_TRUE(text) << rel;
                visit(nlohmann::json::parse(*text), rel);
            }
        }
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

// Every sprite named by the packaged scenes and templates is one the art draws, in the
// collection the scene names beside it.
TEST_F(PackagedArt, EverySpriteTheScenesAndTemplatesNameIsDrawn) {
    auto indexText = Resources::ReadFile("sprites/index.json");
    ASSERT_TRUE(indexText);
    const auto index = nlohmann::json::parse(*indexText);
    // Keys that name a sprite of the collection of their own component or batch.
    const std::set<std::string> spriteKeys{"normalSprite", "pressedSprite", "hoverSprite",
                                           "spriteOn",     "spriteOff",     "selectedSpriteName"};
    int named = 0;
    std::vector<std::string> problems;
    std::function<void(const nlohmann::json&, const std::string&, const std::string&)> walk =
        [&](const nlohmann::json& j, const std::string& collection, const std::string& file) {
            if (j.is_array()) {
                for (const auto& e : j) walk(e, collection, file);
                return;
            }
            if (!j.is_object()) return;
            const std::string own = j.contains("collection") && j["collection"].is_string()
                                        ? j["collection"].get<std::string>()
                                        : collection;
            for (auto it = j.begin(); it != j.end(); ++it) {
                const bool names = (it.key() == "sprite" && !own.empty()) || spriteKeys.count(it.key()) > 0;
                if (names && it.value().is_string()) {
                    ++named;
                    const std::string sprite = it.value();
                    if (!index.contains(sprite)) {
                        problems.push_back(file + ": no sprite " + sprite);
                    } else if (it.key() == "sprite" && index[sprite] != own) {
                        problems.push_back(file + ": " + sprite + " is in " + index[sprite].get<std::string>() +
                                           ", not " + own);
                    }
                }
                walk(it.value(), own, file);
            }
        };
    ForEachPackagedScene([&](const nlohmann::json& j, const std::string& file) { walk(j, "", file); });
    EXPECT_GT(named, 0) << "the start-up scene shows the logo";
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// Particle systems draw their material's whole texture: each particle material loads a
// picture that is visible in its middle and clear at its rim.
TEST_F(PackagedArt, ParticleMaterialsLoadRoundPicturesClearAtTheRim) {
    for (const char* name : {"particle_glow", "particle_spark", "particle_fire", "particle_star", "particle_smoke",
                             "particle_bubble", "particle_shard"}) {
        SCOPED_TRACE(name);
        auto material = Material::Load(name);
        ASSERT_NE(material, nullptr);
        auto texture = material->GetTexture("_MainTex");
        ASSERT_NE(texture, nullptr);
        const int w = texture->width(), h = texture->height();
        int rim = 0;
        for (int x = 0; x < w; ++x) rim = std::max({rim, +texture->GetPixel(x, 0).a, +texture->GetPixel(x, h - 1).a});
        for (int y = 0; y < h; ++y) rim = std::max({rim, +texture->GetPixel(0, y).a, +texture->GetPixel(w - 1, y).a});
        EXPECT_LE(rim, 2);
        int seen = 0;
        for (int y = h / 4; y < 3 * h / 4; ++y)
            for (int x = w / 4; x < 3 * w / 4; ++x) seen = std::max(seen, +texture->GetPixel(x, y).a);
        EXPECT_GT(seen, 100);
    }
}

// A particle system without a material draws each particle as a solid square (the hub's
// lit Play button once showed a cloud of yellow squares): every one the scenes and
// templates hold names one of the round particle pictures above.
TEST_F(PackagedArt, EveryPackagedParticleSystemDrawsAParticlePicture) {
    int systems = 0;
    std::vector<std::string> problems;
    std::function<void(const nlohmann::json&, const std::string&, const std::string&)> walk =
        [&](const nlohmann::json& j, const std::string& object, const std::string& file) {
            if (j.is_array()) {
                for (const auto& e : j) walk(e, object, file);
                return;
            }
            if (!j.is_object()) return;
            const std::string name =
                j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : object;
            if (j.value("type", "") == "ParticleSystem") {
                ++systems;
                const std::string material = j.value("material", "");
                if (material.rfind("particle_", 0) != 0)
                    problems.push_back(file + ": " + name + " draws with '" + material + "'");
            }
            for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), name, file);
        };
    ForEachPackagedScene([&](const nlohmann::json& j, const std::string& file) { walk(j, "", file); });
    EXPECT_GT(systems, 0) << "the board's bursts, the hub's lit Play button";
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// The bomb booster over a dark cell, as the board draws it: its rim stays light where it
// meets the cell, and the cell shows round it.
TEST_F(PackagedArt, BombKeepsALightRimOverADarkCell) {
    Place("board", "hex_black", {200, 200, 1});
    Place("board", "booster_bomb", {200, 200, 0});
    const auto px = Draw();
    // The sphere's centre lies 6 px left of and 10 px below the sprite's; its light
    // outline runs from 44 to 49 px out.
    const Color32 rim = At(px, 200 - 6 - 47, 200 - 10), cell = At(px, 200 - 6 - 60, 200 - 10);
    EXPECT_GT(rim.r, 200);
    EXPECT_GT(rim.g, 200);
    EXPECT_GT(rim.b, 200);
    EXPECT_LT(cell.r, 80) << "the dark cell round the bomb";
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
