// The members the game adds to the base sprite, the text mesh and the static batch.

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteBatch.h"
#include "engine/toolkit/SpriteFont.h"
#include "engine/toolkit/SpriteMeshAnimation.h"
#include "engine/toolkit/SpriteText.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace mz {
namespace {

// Covers sprites and batches that draw from the shared test atlas, in which sprite 0 is "box".
class SpriteAdditionsTest : public test::ToolkitFixture {
protected:
    Sprite* MakeSprite(bool withCollider) {
        GameObject* o = world.CreateObject("s");
        // The collider goes on before the sprite, so it is already there when the collection is
        // set.
        if (withCollider) o->AddComponent<BoxCollider>();
        auto* s = o->AddComponent<Sprite>();
        s->SetCollection(Atlas(), 0);
        return s;
    }
};

TEST_F(SpriteAdditionsTest, EnabledSwitchesRendererAndColliderTogether) {
    Sprite* s = MakeSprite(true);
    auto* collider = s->gameObject().GetComponent<BoxCollider>();
    auto* renderer = s->gameObject().GetComponent<MeshRenderer>();
    EXPECT_TRUE(s->Enabled());
    s->SetEnabledWithColliders(false);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(collider->enabled());
    // Enabled() and enabled() are different switches: the first turns false together with the
    // renderer, the second belongs to the component and stays true.
    EXPECT_FALSE(s->Enabled());
    EXPECT_TRUE(s->enabled()) << "the sprite component's own switch is not touched";
    s->SetEnabledWithColliders(true);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(collider->enabled());
}

TEST_F(SpriteAdditionsTest, EnabledNoCollidersLeavesTheColliderAlone) {
    Sprite* s = MakeSprite(true);
    s->SetEnabledNoColliders(false);
    EXPECT_FALSE(s->Enabled());
    // The collider must stay on while the sprite is hidden, the one difference from
    // SetEnabledWithColliders.
    EXPECT_TRUE(s->gameObject().GetComponent<BoxCollider>()->enabled());
}

TEST_F(SpriteAdditionsTest, EnabledWorksWithoutACollider) {
    Sprite* s = MakeSprite(false);
    // There is no BoxCollider on this object, so the call has to cope with finding none and still
    // switch the renderer.
    s->SetEnabledWithColliders(false);
    EXPECT_FALSE(s->Enabled());
}

TEST_F(SpriteAdditionsTest, AlphaKeepsTheColourAndRebuildsVertexColours) {
    Sprite* s = MakeSprite(false);
    s->SetColor({1, 0, 0, 1});
    s->SetAlpha(0.5f);
    EXPECT_EQ(s->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(s->Alpha(), 0.5f);
    // Half of 255 is 127.5, which is cut to 127, not rounded up. The mesh is read without a Step,
    // so the setters must recolour its four vertices at once.
    EXPECT_EQ(s->mesh()->colors32, std::vector<Color32>(4, Color32(255, 0, 0, 127)));
}

TEST_F(SpriteAdditionsTest, GetSpriteNameByIdReadsTheCollection) {
    Sprite* s = MakeSprite(false);
    EXPECT_EQ(s->GetSpriteNameById(2), "trimmed");
    EXPECT_EQ(s->GetSpriteNameById(s->spriteId()), "box");
    // Id 17 lies past the last sprite, and the bare sprite below has no collection at all; both
    // lookups must return normally.
    EXPECT_EQ(s->GetSpriteNameById(17), "");
    GameObject* o = world.CreateObject("bare");
    EXPECT_EQ(o->AddComponent<Sprite>()->GetSpriteNameById(0), "");
}

TEST_F(SpriteAdditionsTest, SpriteMeshAnimationGivesTheMeshItsFilterDraws) {
    GameObject* o = world.CreateObject("anim");
    auto* s = o->AddComponent<SpriteMeshAnimation>();
    EXPECT_EQ(s->GetMesh(), nullptr);
    s->SetCollection(Atlas(), 0);
    ASSERT_NE(s->GetMesh(), nullptr);
    // The pointers are compared, so GetMesh has to return the very mesh being drawn and not a
    // copy.
    EXPECT_EQ(o->GetComponent<MeshFilter>()->sharedMesh().get(), s->GetMesh());
}

TEST_F(SpriteAdditionsTest, BatchSetColorWithoutAMeshChangesNothing) {
    GameObject* o = world.CreateObject("batch");
    auto* b = o->AddComponent<SpriteBatch>();
    // Build has not run, so there is nothing to paint. The call must neither create a mesh nor add
    // a MeshFilter as a side effect.
    b->SetColor({1, 0, 0, 1});
    EXPECT_EQ(b->mesh(), nullptr);
    EXPECT_EQ(o->GetComponent<MeshFilter>(), nullptr);
}

TEST_F(SpriteAdditionsTest, BatchSetColorPaintsEveryVertexAndKeepsAMeshWithoutColoursBare) {
    GameObject* o = world.CreateObject("batch");
    auto* b = o->AddComponent<SpriteBatch>();
    b->SetCollection(Atlas());
    b->Build();  // no entries: a mesh without vertex colours
    b->SetColor({1, 0, 0, 1});
    EXPECT_TRUE(b->mesh()->colors32.empty());

    ASSERT_TRUE(b->AddSprite("box", {0, 0, 0}, QuaternionIdentity(), Vector3(1), {0, 1, 0, 1}));
    ASSERT_TRUE(b->AddSprite("tile", {100, 0, 0}, QuaternionIdentity(), Vector3(1), {0, 0, 1, 1}));
    b->Build();
    // The version is taken after Build, so only the repainting can raise it.
    const std::uint64_t before = b->mesh()->version();
    b->SetColor({1, 1, 0, 0.5f});
    // Two sprites of four vertices make eight. One colour replaces the green and the blue given to
    // AddSprite, and its alpha of 0.5 is cut to 127.
    EXPECT_EQ(b->mesh()->colors32, std::vector<Color32>(8, Color32(255, 255, 0, 127)));
    EXPECT_GT(b->mesh()->version(), before);
}

TEST_F(SpriteAdditionsTest, BatchMergesSpritesFarthestFirstWithOffsetIndices) {
    GameObject* o = world.CreateObject("batch");
    auto* b = o->AddComponent<SpriteBatch>();
    b->SetCollection(Atlas());
    // Added first but nearer, at z 1, so Build has to put it behind the tile at z 5. The order of
    // the AddSprite calls does not decide.
    b->AddSprite("box", {10, 0, 1}, QuaternionIdentity(), {2, 1, 1}, {1, 0, 0, 1});
    b->AddSprite("tile", {0, 0, 5}, QuaternionEuler(0, 0, 90), Vector3(1));
    // An unknown name is refused and adds nothing, and the batch can still be built: the mesh has
    // 8 vertices, not 12.
    EXPECT_FALSE(b->AddSprite("nope", {}, QuaternionIdentity(), Vector3(1)));
    b->Build();
    const Mesh& m = *b->mesh();
    ASSERT_EQ(m.vertices.size(), 8u);
    // The tile (z 5) comes first; turned a quarter left, its right edge points up.
    EXPECT_NEAR(m.vertices[1].x, 0, 1e-5f);
    // Vertex 1 is the tile's lower right corner. A quarter turn takes (x, y) to (-y, x), so (16,
    // 0) becomes (0, 16). The comparison is loose because the turn is computed in floats.
    EXPECT_NEAR(m.vertices[1].y, 16, 1e-5f);
    EXPECT_EQ(m.vertices[1].z, 5);
    // The box, scaled twice in x, around (10, 0, 1).
    EXPECT_EQ(m.vertices[4], Vector3(-6, -8, 1));
    // The box reaches 8 units each way. Doubled in x that is 10 - 16 = -6 to 10 + 16 = 26, while y
    // keeps -8 to 8.
    EXPECT_EQ(m.vertices[7], Vector3(26, 8, 1));
    // The second sprite's indices are raised by the 4 vertices before it; without that its
    // triangles would draw the tile again.
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 3, 1, 0, 2, 3, 4, 7, 5, 4, 6, 7}));
    // The tile was added without a colour and so gets opaque white.
    EXPECT_EQ(m.colors32[0], Color32(255, 255, 255, 255));
    EXPECT_EQ(m.colors32[4], Color32(255, 0, 0, 255));
    // Scale and position change only the vertices; the uvs are those of the collection's sprite.
    EXPECT_EQ(std::vector<Vector2>(m.uv.begin() + 4, m.uv.end()), Atlas()->Get(0)->uvs);
    EXPECT_EQ(o->GetComponent<MeshRenderer>()->sharedMaterial(), Atlas()->material());
}

// ---------------------------------------------------------------- text mesh

class SpriteTextTest : public test::ToolkitFixture {
protected:
    SpriteText* MakeText(const std::string& text = "", int maxChars = 16) {
        GameObject* o = world.CreateObject("text");
        auto* t = o->AddComponent<SpriteText>();
        t->SetMaxChars(maxChars);
        t->SetTextQueued(text);
        // Commit applies the queued text at once, so a test starts with a current mesh and nothing
        // pending.
        t->Commit();
        return t;
    }
    // Gives -1 when there is no mesh, which keeps that case apart from a mesh with no quads.
    static int Quads(const SpriteText& t) { return t.mesh() ? t.mesh()->vertexCount() / 4 : -1; }
};

TEST_F(SpriteTextTest, TextLongerThanTheLimitRaisesItAndIsInTheMeshAtOnce) {
    SpriteText* t = MakeText("", 30);
    // 26 capitals and the 14 letters a to n, none of them a space, so each character has its own
    // quad.
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    ASSERT_EQ(forty.size(), 40u);
    t->SetText(forty);
    EXPECT_EQ(t->maxChars(), 40);
    EXPECT_EQ(t->Text(), forty);
    EXPECT_EQ(Quads(*t), 40);
    EXPECT_FALSE(t->pending());
}

TEST_F(SpriteTextTest, TheLimitCountsUtf16UnitsAndIsNotLowered) {
    SpriteText* t = MakeText("", 30);
    t->SetText("\xC3\xA9t\xC3\xA9");  // "été": 3 units in 5 bytes
    // SetText raises the limit when a text needs it but does not bring it down to fit a shorter
    // one.
    EXPECT_EQ(t->maxChars(), 30);
    EXPECT_EQ(Quads(*t), 3);
    // An explicit call does lower the limit, here from 30 to 2. The next text needs 2 + 1 = 3
    // units and so raises it to 3.
    t->SetMaxChars(2);
    // The literal is split because a hex escape takes in as many hex digits as follow, and 'a' is
    // one: written together, \x80a would be a single escape.
    t->SetText(
        "\xF0\x9F\x98\x80"
        "a");  // one character outside the BMP (2 units) and 'a'
    EXPECT_EQ(t->maxChars(), 3);
}

TEST_F(SpriteTextTest, QueuedChangesWaitForTheQueueToBeApplied) {
    SpriteText* t = MakeText("AB");
    t->SetColor({1, 0, 0, 1});
    t->SetTextQueued("ABC");
    EXPECT_TRUE(t->pending());
    // Two changes to one text count as one entry. The count is shared by all texts, so this also
    // relies on no other text being queued.
    EXPECT_EQ(SpriteText::PendingCount(), 1u);
    EXPECT_EQ(Quads(*t), 2);
    // Until the queue is applied the mesh keeps its old colour as well as its old quads.
    EXPECT_EQ(t->mesh()->colors32[0], Color32(255, 255, 255, 255));
    SpriteText::ApplyPendingUpdates();
    EXPECT_EQ(Quads(*t), 3);
    EXPECT_EQ(t->mesh()->colors32[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(SpriteText::PendingCount(), 0u);
}

TEST_F(SpriteTextTest, SetTextAppliesOtherQueuedTextsToo) {
    SpriteText* a = MakeText("A");
    SpriteText* b = MakeText("B");
    a->SetTextQueued("AAA");
    b->SetText("BB");
    // Only b was set directly, yet a shows its three letters: SetText works through the whole
    // queue and not just its own entry.
    EXPECT_EQ(Quads(*a), 3);
    EXPECT_EQ(Quads(*b), 2);
}

TEST_F(SpriteTextTest, TheFrameCommitsQueuedTexts) {
    SpriteText* t = MakeText("A");
    t->SetTextQueued("AAAA");
    // No call to Commit or ApplyPendingUpdates is made here; the frame itself applies the queue.
    Step();
    EXPECT_EQ(Quads(*t), 4);
}

TEST_F(SpriteTextTest, AlphaKeepsTheColour) {
    SpriteText* t = MakeText("A");
    t->SetColor({0, 1, 0, 1});
    t->SetAlpha(0.5f);
    EXPECT_EQ(t->color(), Color(0, 1, 0, 0.5f));
    // The colour and alpha read back at once, but the vertices change only when the queue is
    // applied.
    SpriteText::ApplyPendingUpdates();
    EXPECT_EQ(t->mesh()->colors32[0], Color32(0, 255, 0, 127));
}

TEST_F(SpriteTextTest, RendererEnabledSwitchesOnlyTheRenderer) {
    SpriteText* t = MakeText("A");
    t->SetRendererEnabled(false);
    EXPECT_FALSE(t->gameObject().GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(t->enabled());
}

TEST_F(SpriteTextTest, OnlyTheFirstMaxCharsAreShownAndSpacesDrawNothing) {
    // MakeText goes through SetTextQueued, which leaves the limit at 5 and so shows "Hello";
    // SetText would have raised the limit instead.
    EXPECT_EQ(Quads(*MakeText("Hello World", 5)), 5);
    EXPECT_EQ(Quads(*MakeText("a b", 16)), 2);
    // The line break takes no quad either, so five characters give four.
    EXPECT_EQ(Quads(*MakeText("ab\ncd", 16)), 4);
}

TEST_F(SpriteTextTest, CaretCodesSwitchInlineColoursAndDrawNothing) {
    SpriteText* t = MakeText("");
    t->SetInlineColors({{0, 0, 1, 1}});
    t->SetColor({1, 1, 1, 0.5f});
    // ^1 picks the first inline colour, ^0 returns to the text's own, ^^ draws one caret, and ^x,
    // which names no colour, draws just the x.
    t->SetText("a^1b^0c^^d^x");
    const auto& c = t->mesh()->colors32;
    ASSERT_EQ(Quads(*t), 6);  // a b c ^ d x
    // Four colours belong to each glyph, so indices 0, 4 and 8 are the first corners of a, b and
    // c.
    EXPECT_EQ(c[0], Color32(255, 255, 255, 127));
    EXPECT_EQ(c[4], Color32(0, 0, 255, 127));  // the palette colour at the text's alpha
    EXPECT_EQ(c[8], Color32(255, 255, 255, 127));
    t->SetInlineStyling(false);
    t->SetText("a^1b");
    // With styling off the caret and the digit are ordinary characters, so all four are drawn.
    EXPECT_EQ(Quads(*t), 4);
}

TEST_F(SpriteTextTest, LinesStackDownwardsAndTheAnchorPlacesTheBlock) {
    SpriteText* t = MakeText("");
    t->SetText("AB\nAB");
    const Bounds one = t->mesh()->bounds();
    EXPECT_LE(one.max().y, 0.0f);   // UpperLeft: everything below the origin
    EXPECT_GE(one.min().x, -2.0f);  // and to its right (a glyph may overhang a pixel)
    const auto& v = t->mesh()->vertices;
    EXPECT_LT(v[8].y, v[0].y);  // the second line is lower
    // Vertex 8 begins the third quad, the A of the second line. Both lines start with the same
    // letter, so their left edges must match exactly.
    EXPECT_EQ(v[8].x, v[0].x);  // and starts at the same x

    t->SetAnchor(SpriteBase::Anchor::LowerRight);
    // The same text is set again to rebuild the mesh with the new anchor before its bounds are
    // read.
    t->SetText("AB\nAB");
    EXPECT_GE(t->mesh()->bounds().min().y, -12.0f);  // only descenders below the origin
    EXPECT_LE(t->mesh()->bounds().max().x, 2.0f);

    t->SetAnchor(SpriteBase::Anchor::MiddleCenter);
    t->SetScale({2, 2, 1});
    t->SetText("AB\nAB");
    // The tolerance allows for glyphs that do not fill the block evenly, so their bounds need not
    // be centred exactly.
    EXPECT_NEAR(t->mesh()->bounds().center.x, 0, 4);
    EXPECT_EQ(t->size().y, 2.0f * t->font()->lineSkip());
}

TEST_F(SpriteTextTest, UvsLieInsideTheFontAtlasAndTheMaterialIsTheFonts) {
    SpriteText* t = MakeText("Wg");
    ASSERT_NE(t->font(), nullptr);
    // A uv outside 0 to 1 would point beyond the font's picture.
    for (const Vector2& uv : t->mesh()->uv) {
        EXPECT_GE(uv.x, 0);
        EXPECT_LE(uv.x, 1);
        EXPECT_GE(uv.y, 0);
        EXPECT_LE(uv.y, 1);
    }
    EXPECT_EQ(t->gameObject().GetComponent<MeshRenderer>()->sharedMaterial(), t->font()->material());
}

}  // namespace
}  // namespace mz
