// The texture quality choice and the quality templates' material changes from texture
// bundles.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "screen/GUIManager.h"
#include "sprites/SpritesComponents.h"
#include "sprites/TXQMaterialSelector.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// A screen size in pixels, whether the device is a phone, and the expected answer: true for
// half-size textures.
struct QualityCase {
    int width, height;
    bool phone, half;
};

// The smaller side decides, whichever way the screen is turned: 999 gives half and 1000 gives
// full. A phone gets half even at 1440 x 2560.
TEST(TXQMaterialSelector, PhonesAndSmallScreensGetHalfSizeTextures) {
    // clang-format off
    const QualityCase cases[] = {
        {1536, 2048, false, false},  // tablet: full
        {2048, 1536, false, false},  // the same, landscape
        {720, 1280, false, true},    // smaller side below 1000
        {1440, 2560, true, true},    // a phone whatever its size
        {1000, 1600, false, false},  // exactly 1000: full
        {999, 1600, false, true},
    };
    // clang-format on
    for (const QualityCase& c : cases)
        EXPECT_EQ(TXQMaterialSelector::UseHalf(c.width, c.height, c.phone), c.half) << c.width << "x" << c.height;
}

// These caches are static and outlive a test. The tests change cached materials and write
// different files under the same names, so leftovers would decide the next result.
void ClearCaches() {
    Material::ClearCache();
    Texture::ClearCache();
    SpriteCollection::ClearCache();
}

// Works on real files in a temporary asset folder. A test writes bundles and quality templates,
// calls Select(), and then reads the materials back by name; the change is visible because loading
// returns the cached material that the selector altered.
class TextureQuality : public ::testing::Test {
protected:
    test::TempAssets assets;
    test::LogCapture log;

    // The caches are emptied before any file is written. Full-size images are 8 x 8 and half-size
    // ones 4 x 4, so a texture's width tells which set it came from. Material "c" has no image of
    // its own and starts with the texture of "a".
    void SetUp() override {
        ClearCaches();
        RegisterSpritesComponents(ComponentRegistry::Global());
        Png("sprites/a.png", 8, 8);
        Png("sprites/b.png", 8, 8);
        Png("sprites/half/a.png", 4, 4);
        Png("sprites/half/b.png", 4, 4);
        Png("sprites/half/b_alpha.png", 4, 4);
        for (const char* m : {"a", "b", "c"})
            assets.Write(std::string("materials/") + m + ".json",
                         std::string(R"({"shader": "Unlit/Transparent Colored", "textures": {"_MainTex": "sprites/)") +
                             (m[0] == 'c' ? "a" : m) + R"(.png"}})");
    }
    void TearDown() override { ClearCaches(); }
    // Four bytes per pixel, all 200. The parent folder is created first because the half-size
    // images lie one level deeper.
    void Png(const std::string& path, int w, int h) {
        std::vector<std::uint8_t> px(static_cast<size_t>(w * h) * 4, 200);
        std::filesystem::create_directories((assets.root() / path).parent_path());
        ASSERT_TRUE(WritePng((assets.root() / path).string(), px, w, h));
    }
    // The name becomes part of the template's file name, "Half" or "Full" in these tests. The
    // materials text is pasted between the brackets as it is, so several entries must be JSON
    // objects separated by commas.
    void Quality(const std::string& name, const std::string& bundle, const std::string& materials) {
        assets.Write("templates/TXQChanger" + name + ".json",
                     R"({"name": "q", "components": [{"type": "TXQMaterialChanger", "bundleName": ")" + bundle +
                         R"(", "materials": [)" + materials + "]}]}");
    }
    // A world of that screen with the selector woken in it.
    void Select(int width, int height) {
        // The world lives just for this call, while the changed materials stay in the cache for
        // the checks afterwards. One frame is stepped before quitting, so work left to the first
        // step is done too.
        World world(WorldOptions{.steppedClock = true, .screenWidth = width, .screenHeight = height});
        GUIManager::Clear();
        world.CreateObject("quality")->AddComponent<TXQMaterialSelector>();
        world.Step(test::kFrame);
        world.Quit();
    }
    // Expects a material that has a main texture; the result is its asset path, which tells full
    // from half.
    static std::string MainTexture(const char* material) { return Material::Load(material)->mainTexture()->name(); }
    bool Warned(const std::string& part) const { return log.Contains(LogLevel::Warning, part); }
};

TEST_F(TextureQuality, TheChosenQualityGivesEveryListedMaterialItsTextures) {
    assets.Write(
        "text/BundleHalf.json",
        R"({"textures": {"a": "sprites/half/a.png", "b": "sprites/half/b.png", "b_alpha": "sprites/half/b_alpha.png"}})");
    assets.Write("text/BundleFull.json", R"({"textures": {"a": "sprites/a.png", "b": "sprites/b.png"}})");
    Quality("Half", "BundleHalf",
            R"({"originalMaterial": "a", "shader": "Unlit/Transparent", "colorTextureName": "a",
                "additionalMaterial": "c", "additionalShader": "Unlit/Texture"},
               {"originalMaterial": "b", "colorTextureName": "b", "alphaTextureName": "b_alpha"})");
    Quality("Full", "BundleFull", R"({"originalMaterial": "a", "colorTextureName": "a"})");

    // The smaller side is 720, below 1000, so the "Half" template is applied.
    Select(720, 1280);
    EXPECT_EQ(MainTexture("a"), "sprites/half/a.png");
    EXPECT_EQ(Material::Load("a")->mainTexture()->width(), 4);
    EXPECT_EQ(Material::Load("a")->shader(), Shader::Find("Unlit/Transparent"));
    EXPECT_EQ(MainTexture("c"), "sprites/half/a.png") << "the additional material gets the same texture";
    EXPECT_EQ(Material::Load("c")->shader(), Shader::Find("Unlit/Texture"));
    EXPECT_NE(Material::Load("b")->GetTexture("_AlphaTex"), nullptr);
    EXPECT_EQ(Material::Load("b")->GetTexture("_AlphaTex")->name(), "sprites/half/b_alpha.png");
    EXPECT_EQ(Material::Load("b")->shader(), Shader::Find("Unlit/Transparent Colored")) << "no shader: kept";
    EXPECT_EQ(Material::Load("a")->GetTexture("_AlphaTex"), nullptr) << "no alpha name: main texture only";

    // Drops the materials changed by the first run, so the second selector starts from the
    // material files again. With 1536 as the smaller side it applies "Full".
    ClearCaches();
    Select(1536, 2048);
    EXPECT_EQ(MainTexture("a"), "sprites/a.png");
    // Covers both runs, since the log is not cleared in between.
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(TextureQuality, ATextureTheBundleLacksStopsTheChangeThere) {
    assets.Write("text/BundleHalf.json", R"({"textures": {"a": "sprites/half/a.png", "b": "sprites/half/b.png"}})");
    // The order of the entries is the point of the test: "a" comes before the failing entry and is
    // changed, "b" comes after it. The bundle does hold "b", so its old texture can only mean that
    // the change stopped.
    Quality("Half", "BundleHalf",
            R"({"originalMaterial": "a", "colorTextureName": "a"},
               {"originalMaterial": "c", "colorTextureName": "missing"},
               {"originalMaterial": "b", "colorTextureName": "b"})");
    Select(720, 1280);
    EXPECT_EQ(MainTexture("a"), "sprites/half/a.png");
    // The failing entry keeps the texture from its material file.
    EXPECT_EQ(MainTexture("c"), "sprites/a.png");
    EXPECT_EQ(MainTexture("b"), "sprites/b.png") << "after the failure nothing more changes";
    EXPECT_TRUE(Warned("holds no texture 'missing'"));
}

// "Nowhere" names a bundle with no file and "Broken" one whose JSON breaks off; both must leave
// the material alone and log a warning.
TEST_F(TextureQuality, AMissingOrBadBundleChangesNothing) {
    for (const char* bundle : {"Nowhere", "Broken"}) {
        assets.Write("text/Broken.json", "[1, 2");
        Quality("Half", bundle, R"({"originalMaterial": "a", "colorTextureName": "a"})");
        // Without this the warning of the first bundle would also satisfy the check for the
        // second.
        log.Clear();
        Select(720, 1280);
        EXPECT_EQ(MainTexture("a"), "sprites/a.png") << bundle;
        EXPECT_TRUE(Warned("texture bundle")) << bundle;
        ClearCaches();
    }
}

// No template is written here, so the selector finds nothing to apply and the material keeps the
// texture named in its file.
TEST_F(TextureQuality, NoQualityTemplateLeavesTheMaterialsAlone) {
    Select(720, 1280);
    EXPECT_EQ(MainTexture("a"), "sprites/a.png");
}

}  // namespace
}  // namespace mz
