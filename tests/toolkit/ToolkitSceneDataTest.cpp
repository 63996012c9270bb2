// Toolkit components made from scene data through the registry, and fonts found by name.

#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponents.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SlicedSprite.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteBatch.h"
#include "engine/toolkit/SpriteFont.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/ToolkitComponents.h"
#include "engine/toolkit/UIScrollableArea.h"
#include "engine/toolkit/UIToggleButton.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace mz {
namespace {

// Writes small JSON scenes, loads them through the component registry and checks that the toolkit
// components come out with the values in the data, or that the load fails with a useful error.
// Sprites and texts must have their meshes as soon as the load returns, since the scene tests do
// not step the world. A second fixture covers fonts: finding them by name, sharing them through a
// cache, and growing a glyph atlas while texts are using it. Font cache and search paths are
// shared state, so that fixture resets them around each test.
class ToolkitSceneDataTest : public test::ToolkitFixture {
protected:
    // The component types must be known before a scene names them. This runs for each test on the
    // same global registry, so registering twice has to be harmless.
    void SetUp() override {
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterToolkitComponents(ComponentRegistry::Global());
    }
    // Takes one or more JSON objects separated by commas and wraps them into a scene. A second
    // call in one test would overwrite the same scene file. On false, world.lastError() holds the
    // reason.
    bool Load(const std::string& objects) {
        assets.Write("scenes/t.json", "{\"objects\": [" + objects + "]}");
        return world.LoadScene("t");
    }
};

TEST_F(ToolkitSceneDataTest, SpritesReadTheirParametersAndBuildOnCreation) {
    ASSERT_TRUE(Load(R"(
      {"name": "s", "components": [
        {"type": "BoxCollider"},
        {"type": "Sprite", "collection": "atlas", "sprite": "trimmed", "color": [1, 0, 0, 0.5],
         "scale": 2, "createBoxCollider": true}]},
      {"name": "frame", "components": [
        {"type": "SlicedSprite", "collection": "atlas", "sprite": "frame", "dimensions": [100, 40],
         "anchor": "MiddleCenter", "border": [0.25, 0.25, 0.25, 0.25], "borderOnly": true}]})"))
        << world.lastError();
    auto* s = world.Find("s")->GetComponent<Sprite>();
    ASSERT_NE(s->mesh(), nullptr);
    EXPECT_EQ(s->spriteId(), 2);
    // The single number 2 scales all axes, doubling the trimmed corner (-4, -6). The collider
    // below uses the untrimmed 16 x 16 instead and becomes 32 x 32.
    EXPECT_EQ(s->mesh()->vertices[0], Vector3(-8, -12, 0));
    EXPECT_EQ(s->mesh()->colors32[0], Color32(255, 0, 0, 127));
    EXPECT_EQ(world.Find("s")->GetComponent<BoxCollider>()->size(), Vector3(32, 32, 1));
    auto* f = world.Find("frame")->GetComponent<SlicedSprite>();
    EXPECT_EQ(f->anchor(), SpriteBase::Anchor::MiddleCenter);
    // Half of 100 x 40, because the anchor is the middle. The 48 indices below are eight border
    // cells of six, the centre being left out.
    EXPECT_EQ(f->mesh()->vertices[0], Vector3(-50, -20, 0));
    EXPECT_EQ(f->mesh()->triangles.size(), 48u);
    EXPECT_EQ(f->borderLeft(), 0.25f);
}

TEST_F(ToolkitSceneDataTest, AnUnknownSpriteNameIsLoggedAndTheFirstSpriteStandsIn) {
    // A wrong sprite name on a Sprite does not fail the load, whereas a missing collection, or an
    // unknown sprite within a SpriteBatch, does.
    ASSERT_TRUE(Load(R"({"name": "s", "components": [{"type": "Sprite", "collection": "atlas", "sprite": "gone"}]})"));
    EXPECT_EQ(world.Find("s")->GetComponent<Sprite>()->spriteId(), 0);
    EXPECT_TRUE(log.Problem("'gone'"));
}

// One scene object that must be refused: why is printed if it loads after all, and message is a
// piece of text the error has to contain.
struct BadData {
    const char* why;
    const char* object;
    const char* message;
};

class ToolkitBadSceneData : public ToolkitSceneDataTest, public ::testing::WithParamInterface<BadData> {};

TEST_P(ToolkitBadSceneData, FailsTheLoadNamingTheProblem) {
    EXPECT_FALSE(Load(GetParam().object)) << GetParam().why;
    EXPECT_NE(world.lastError().find(GetParam().message), std::string::npos) << world.lastError();
}

// Each message is the offending value or the name of the offending field, so that the error leads
// the scene's author to the right place.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolkitBadSceneData,
    ::testing::Values(
        BadData{"missing collection", R"({"name": "s", "components": [{"type": "Sprite", "collection": "nowhere"}]})",
                "nowhere"},
        BadData{"anchor out of range", R"({"name": "s", "components": [{"type": "SlicedSprite", "anchor": 9}]})",
                "anchor"},
        BadData{
            "batch sprite unknown",
            R"({"name": "b", "components": [{"type": "SpriteBatch", "collection": "atlas", "sprites": [{"sprite": "gone"}]}]})",
            "gone"},
        BadData{"scroll direction",
                R"({"name": "a", "components": [{"type": "UIScrollableArea", "direction": "diagonal"}]})", "direction"},
        BadData{"particle lifetime", R"({"name": "p", "components": [{"type": "ParticleSystem", "startLifetime": 0}]})",
                "startLifetime"}));

TEST_F(ToolkitSceneDataTest, BatchesTextsTogglesAreasAndParticlesReadTheirData) {
    // The data mixes the accepted spellings: a colour as a hex string or as an array, and an
    // anchor as a number here but as a name in the sprite test.
    ASSERT_TRUE(Load(R"(
      {"name": "b", "components": [{"type": "SpriteBatch", "collection": "atlas",
        "sprites": [{"sprite": "box", "position": [10, 0, 0], "color": "#ff000080"}, {"sprite": "tile"}]}]},
      {"name": "t", "components": [{"type": "SpriteText", "text": "Hi", "fontSize": 20, "maxChars": 8,
                                     "anchor": 4, "inlineColors": [[0, 1, 0]]}]},
      {"name": "g", "components": [{"type": "UIToggleButton", "isOn": true, "group": 3}]},
      {"name": "a", "components": [{"type": "UIScrollableArea", "direction": "horizontal",
                                     "contentLength": 900, "visibleAreaLength": 300, "value": 0.5}],
       "children": [{"name": "content"}]},
      {"name": "p", "components": [{"type": "ParticleSystem", "emissionRate": 5, "maxParticles": 3,
                                     "startColor": [0, 0, 1], "playOnAwake": false}]})"))
        << world.lastError();
    auto* b = world.Find("b")->GetComponent<SpriteBatch>();
    ASSERT_NE(b->mesh(), nullptr);
    // Two sprites of four vertices each; the second gives neither position nor colour, so both are
    // optional.
    EXPECT_EQ(b->mesh()->vertexCount(), 8);
    auto* t = world.Find("t")->GetComponent<SpriteText>();
    EXPECT_EQ(t->Text(), "Hi");
    EXPECT_EQ(t->fontSize(), 20);
    EXPECT_EQ(t->maxChars(), 8);
    // Four vertices for each of the two letters; the limit of 8 characters does not add any.
    EXPECT_EQ(t->mesh()->vertexCount(), 8);
    EXPECT_EQ(t->inlineColors().size(), 1u);
    auto* g = world.Find("g")->GetComponent<UIToggleButton>();
    EXPECT_TRUE(g->isOn());
    EXPECT_EQ(g->group(), 3);
    auto* a = world.Find("a")->GetComponent<UIScrollableArea>();
    // The component data names no container, so the area has to take it from its child object.
    EXPECT_EQ(a->contentContainer(), world.Find("a/content"));
    // The content can travel 900 - 300 = 600, and value 0.5 places it halfway. It moves to
    // negative x so that its later part comes into view.
    EXPECT_EQ(a->contentContainer()->transform().localPosition().x, -300);  // half of 600, leftwards
    auto* p = world.Find("p")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->maxParticles, 3);
    // A colour of three numbers gets alpha 1.
    EXPECT_EQ(p->startColor, Color(0, 0, 1, 1));
}

TEST_F(ToolkitSceneDataTest, AClonedTextBuildsItsOwnMesh) {
    ASSERT_TRUE(Load(R"({"name": "t", "components": [{"type": "SpriteText", "text": "abc"}]})"));
    GameObject* copy = world.Instantiate(*world.Find("t"));
    auto* a = world.Find("t")->GetComponent<SpriteText>();
    auto* c = copy->GetComponent<SpriteText>();
    ASSERT_NE(c->mesh(), nullptr);
    EXPECT_NE(c->mesh(), a->mesh());
    c->SetText("abcdef");
    // Three letters keep 3 x 4 = 12 vertices in the source while the clone grows to 6 x 4 = 24, so
    // changing one text does not reach the other.
    EXPECT_EQ(a->mesh()->vertexCount(), 12);
    EXPECT_EQ(c->mesh()->vertexCount(), 24);
}

// ---------------------------------------------------------------- fonts

class SpriteFontTest : public test::ToolkitFixture {
protected:
    SpriteFontTest() { SpriteFont::ClearCache(); }  // fresh atlases and error logs
    // The search paths outlive the test that sets them. Resetting them here, which happens even
    // when an assertion ends the test early, keeps a temporary folder from reaching later tests.
    ~SpriteFontTest() override { SpriteFont::SetSearchPaths({}); }
};

TEST_F(SpriteFontTest, TheDejaVuFontsAreFoundByName) {
    EXPECT_TRUE(SpriteFont::FindFontFile("DejaVuSans"));
    EXPECT_TRUE(SpriteFont::FindFontFile("DejaVuSans-Bold"));
    auto font = SpriteFont::Get("DejaVuSans", 24);
    ASSERT_TRUE(font);
    // The same name and size give the same font object, so texts share one atlas; another size is
    // a font of its own.
    EXPECT_EQ(font, SpriteFont::Get("DejaVuSans", 24));
    EXPECT_NE(font, SpriteFont::Get("DejaVuSans", 25));
    const SpriteFont::Glyph& a = font->GetGlyph(U'A');
    EXPECT_TRUE(a.drawn);
    EXPECT_GT(a.advance, 0);
    // A space has nothing to draw but must still move the pen, or words would run together.
    EXPECT_FALSE(font->GetGlyph(U' ').drawn);
    EXPECT_GT(font->GetGlyph(U' ').advance, 0);
}

TEST_F(SpriteFontTest, NamesThatWouldLeaveTheFontFoldersFindNothing) {
    // A font is asked for by its bare name, without folder or extension. The absolute path must
    // fail even on a machine where a font lies there.
    for (const char* name : {"../dejavu/DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans", "", "a/b"})
        EXPECT_FALSE(SpriteFont::FindFontFile(name)) << name;
}

TEST_F(SpriteFontTest, AMissingFontIsLoggedWithTheFoldersAndTheTextStaysEmpty) {
    test::TempDir empty;
    SpriteFont::SetSearchPaths({empty.Path()});
    GameObject* o = world.CreateObject("t");
    auto* t = o->AddComponent<SpriteText>();
    t->SetFont("NoSuchFontAnywhere", 30);
    t->SetText("hello");
    EXPECT_EQ(t->font(), nullptr);
    // Unlike a sprite without a collection, whose mesh is null, a text without a font has a mesh
    // with no vertices.
    ASSERT_NE(t->mesh(), nullptr);
    EXPECT_EQ(t->mesh()->vertexCount(), 0);
    EXPECT_TRUE(log.Problem("NoSuchFontAnywhere.ttf"));
    EXPECT_TRUE(log.Problem(empty.Path().string()));
}

TEST_F(SpriteFontTest, AFullAtlasGrowsAndTextsRebuildTheirUvs) {
    // The cache returns this same object to both texts below, so its generation tells when their
    // common atlas has changed.
    auto font = SpriteFont::Get("DejaVuSans", 64);
    ASSERT_TRUE(font);
    GameObject* o = world.CreateObject("t");
    auto* t = o->AddComponent<SpriteText>();
    t->SetFont("DejaVuSans", 64);
    t->SetText("A");
    // A copy, since the mesh's own uvs are about to be rewritten.
    const Vector2 before = t->mesh()->uv[0];
    const auto generation = font->generation();
    std::string many;
    // Runs through the character codes from B to z, including the punctuation between the two
    // alphabets, to demand many new glyphs at once.
    for (char32_t c = U'B'; c <= U'z'; ++c) many += static_cast<char>(c);
    GameObject* o2 = world.CreateObject("t2");
    o2->AddComponent<SpriteText>()->SetFont("DejaVuSans", 64);
    o2->GetComponent<SpriteText>()->SetText(many);
    ASSERT_GT(font->generation(), generation) << "60 glyphs of 64 px do not fit 256 x 256";
    // Nothing was set on the first text, so it is the step that lets it notice the new atlas and
    // rebuild. Its old uvs were fractions of the smaller atlas and would now point at the wrong
    // texels.
    Step();
    EXPECT_NE(t->mesh()->uv[0], before);
    // The first vertex is the glyph's lower left corner. Atlas rows count from the top, so that
    // corner lies at atlasY plus the height.
    EXPECT_EQ(t->mesh()->uv[0],
              font->Uv(font->GetGlyph(U'A').atlasX, font->GetGlyph(U'A').atlasY + font->GetGlyph(U'A').height));
}

}  // namespace
}  // namespace mz
