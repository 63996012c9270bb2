// Transforms, parenting and finding objects.

#include <gtest/gtest.h>

#include "engine/World.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Rotations and scales go through float matrices, where the cosine of 90 degrees is not exactly 0,
// so positions and matrix cells are compared within this margin instead of for equality.
constexpr float kEps = 1e-4f;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

class Hierarchy : public test::WorldFixture {};

TEST_F(Hierarchy, WorldPositionComposesParentTranslationRotationAndScale) {
    GameObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = world.CreateObject("child", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    // The parent's scale applies first, then its turn, then its move: (1, 0, 0) doubles to (2, 0,
    // 0), turns to (0, 2, 0) and lands at (10, 2, 0).
    ExpectNear(child->transform().position(), {10, 2, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    // Setting a world position runs the same steps backwards to find the local one: (10, 4, 0)
    // less the parent's position is (0, 4, 0), turned back (4, 0, 0), halved (2, 0, 0).
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {2, 0, 0});
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPlacementWhenAsked) {
    GameObject* a = world.CreateObject("a");
    a->transform().SetLocalPosition({5, 5, 0});
    GameObject* b = world.CreateObject("b");
    b->transform().SetLocalPosition({1, 1, 0});
    // With true the world position stays and the local one is worked out anew: (1, 1) - (5, 5) =
    // (-4, -4).
    b->SetParent(a, true);
    ExpectNear(b->transform().position(), {1, 1, 0});
    ExpectNear(b->transform().localPosition(), {-4, -4, 0});
    // With false the local values stay instead, so without a parent (-4, -4, 0) becomes the world
    // position.
    b->SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {-4, -4, 0});
    EXPECT_EQ(world.RootObjects().size(), 2u);
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* hidden = world.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* o = world.CreateObject("o");
    o->SetParent(hidden);
    EXPECT_FALSE(o->activeInHierarchy());
    // The object's own active flag was not touched by the inactive parent, so leaving that parent
    // is enough to make it active again, with no SetActive call.
    o->SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST_F(Hierarchy, AnObjectCannotBecomeItsOwnDescendant) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b", a);
    // This would close a loop, as b already hangs under a. The call must leave both links as they
    // were: code that climbs parent() until null, such as ComposedFromScratch below, would never
    // end on a loop.
    a->SetParent(b);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(Hierarchy, FindWalksPathsAndSearchesBreadthFirst) {
    GameObject* ui = world.CreateObject("UI");
    // The deeper Panel is created first, so a search in creation order or depth first would return
    // it. Only a search level by level finds the one under Other.
    GameObject* deep = world.CreateObject("Panel", world.CreateObject("Inner", ui));
    GameObject* shallow = world.CreateObject("Panel", world.CreateObject("Other"));
    EXPECT_EQ(world.Find("/UI/Inner/Panel"), deep);
    EXPECT_EQ(world.Find("/Panel"), nullptr) << "a leading slash matches roots only";
    EXPECT_EQ(world.Find("Panel"), shallow) << "breadth first: the shallower one wins";
    // Without a leading slash the path may start at any depth; Inner is not a root.
    EXPECT_EQ(world.Find("Inner/Panel"), deep);
    // Called on a transform, the path starts below that transform, so UI itself is left out of it.
    EXPECT_EQ(ui->transform().Find("Inner/Panel"), &deep->transform());
}

TEST_F(Hierarchy, ComponentsInChildrenSkipInactiveUnlessAsked) {
    struct Tag : Component {};
    GameObject* root = world.CreateObject("root");
    GameObject* off = world.CreateObject("off", root);
    off->AddComponent<Tag>();
    off->SetActive(false);
    world.CreateObject("on", root)->AddComponent<Tag>();
    EXPECT_EQ(root->GetComponentsInChildren<Tag>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(true).size(), 2u);
    // Both children carry a Tag. The inactive one was added under root first and is the one
    // returned, so child order decides.
    EXPECT_EQ(root->GetComponentInChildren<Tag>(true), off->GetComponent<Tag>());
}

TEST_F(Hierarchy, ComponentLookupsFindExactlyTheirTypeFinalOrNot) {
    struct Open : Component {};
    struct Derived : Open {};
    struct Closed final : Component {};
    struct OtherClosed final : Component {};
    GameObject* root = world.CreateObject("root");
    root->AddComponent<Open>();
    root->AddComponent<Derived>();
    Closed* closed = root->AddComponent<Closed>();
    GameObject* child = world.CreateObject("child", root);
    Closed* deeper = child->AddComponent<Closed>();
    EXPECT_EQ(root->GetComponent<Closed>(), closed);
    EXPECT_EQ(root->GetComponent<OtherClosed>(), nullptr) << "another final type is not it";
    EXPECT_EQ(root->GetComponents<Open>().size(), 2u) << "an open type finds its subclasses too";
    EXPECT_EQ(root->GetComponents<Closed>().size(), 1u);
    // The list starts with the object's own component and goes on to the children's; the
    // comparison depends on that order.
    EXPECT_EQ(root->GetComponentsInChildren<Closed>(), (std::vector<Closed*>{closed, deeper}));
    EXPECT_EQ(ComponentCast<Closed>(static_cast<Component*>(closed)), closed);
    // The argument is a real component of another type, so null here comes from the type check and
    // not from a null input, which the next check covers.
    EXPECT_EQ(ComponentCast<Closed>(root->GetComponent<Open>()), nullptr);
    EXPECT_EQ(ComponentCast<Closed>(nullptr), nullptr);
    // The search upwards begins at the object itself, so the child's own component hides the one
    // on root.
    EXPECT_EQ(child->GetComponentInParent<Closed>(), deeper);
    // The component is gone at once, without waiting for a frame, and the same lookup now climbs
    // to root.
    world.DestroyImmediate(deeper);
    EXPECT_EQ(child->GetComponentInParent<Closed>(), closed);
}

// The world matrix composed from scratch, parent by parent, without any cache.
Matrix4x4 ComposedFromScratch(const GameObject& o) {
    Matrix4x4 m(1.0f);
    for (const GameObject* p = &o; p; p = p->parent()) {
        const Transform& t = p->transform();
        // Each ancestor is multiplied on the left, because the loop climbs from the object to its
        // root. For the leaf the product ends as root * middle * leaf, which applies the leaf's
        // own placement to a point first.
        m = TRS(t.localPosition(), t.localRotation(), t.localScale()) * m;
    }
    return m;
}

// The first index is the column, as in glm, so a failure at [3][0] is about the x translation. The
// case's text is printed too, since many cases share this check.
void ExpectSameMatrix(const Matrix4x4& a, const Matrix4x4& b, const char* why) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], kEps) << why << " [" << c << "][" << r << "]";
}

// A chain root > middle > leaf, plus a spare root; a change made after the leaf's matrix
// was read once.
struct Chain {
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
    // It stands outside the chain with a move and a turn of its own, so going under it with kept
    // local values really changes the world matrices.
    GameObject* spare;
};
// One change to try on a fresh chain. The lambdas capture nothing, which lets them convert to
// plain function pointers and keeps the table constexpr.
struct CacheCase {
    const char* why;
    void (*change)(Chain&);
};
// clang-format off
constexpr CacheCase kCacheCases[] = {
    {"the leaf moves", [](Chain& c) { c.leaf->transform().SetLocalPosition({3, -2, 1}); }},
    {"the leaf turns", [](Chain& c) { c.leaf->transform().SetLocalEulerAngles({0, 0, 45}); }},
    {"the leaf scales", [](Chain& c) { c.leaf->transform().SetLocalScale({0.5f, 2, 1}); }},
    {"the leaf is placed in world space", [](Chain& c) { c.leaf->transform().SetPosition({-7, 9, 0}); }},
    {"the leaf is turned in world space",
     [](Chain& c) { c.leaf->transform().SetRotation(QuaternionEuler(0, 0, -30)); }},
    {"the middle moves", [](Chain& c) { c.middle->transform().SetLocalPosition({0, 40, 0}); }},
    {"the root turns", [](Chain& c) { c.root->transform().SetLocalEulerAngles({0, 0, 180}); }},
    {"the root scales", [](Chain& c) { c.root->transform().SetLocalScale({3, 3, 3}); }},
    {"the root is placed in world space", [](Chain& c) { c.root->transform().SetPosition({100, 0, 0}); }},
    {"the middle goes under the spare keeping its local values",
     [](Chain& c) { c.middle->SetParent(c.spare, false); }},
    {"the leaf goes under the spare keeping its world placement",
     [](Chain& c) { c.leaf->SetParent(c.spare, true); }},
    {"the middle becomes a root keeping its local values", [](Chain& c) { c.middle->SetParent(nullptr, false); }},
    {"the leaf becomes a root keeping its local values", [](Chain& c) { c.leaf->SetParent(nullptr, false); }},
    {"the middle goes under the spare and the spare moves",
     [](Chain& c) {
         // After this the middle must follow the spare and no longer the root; the move that
         // follows has to reach the leaf through the new link.
         c.middle->SetParent(c.spare, false);
         c.spare->transform().SetLocalPosition({-50, -50, 0});
     }},
    {"the root moves, the leaf is read, the root moves again",
     [](Chain& c) {
         c.root->transform().SetLocalPosition({1, 2, 3});
         (void)c.leaf->transform().localToWorldMatrix();
         // The read in between may have stored a matrix again, so this second change has to make
         // it out of date once more.
         c.root->transform().SetLocalPosition({-4, 0, 0});
     }},
    {"the leaf is read, the middle goes under the spare and the leaf is read before the spare moves",
     [](Chain& c) {
         (void)c.leaf->transform().localToWorldMatrix();
         c.middle->SetParent(c.spare, false);
         (void)c.leaf->transform().localToWorldMatrix();
         // Both reads before this leave the leaf with a matrix that may be cached, first through
         // the root and then through the spare. The scale must still reach it from two levels up.
         c.spare->transform().SetLocalScale({2, 1, 1});
     }},
    {"the root moves and moves back", [](Chain& c) {
         const Vector3 was = c.root->transform().localPosition();
         c.root->transform().SetLocalPosition({1, 1, 1});
         // The local position ends as it began, so the matrices must equal those read before the
         // change, whether or not they are computed anew.
         c.root->transform().SetLocalPosition(was);
     }},
};
// clang-format on

TEST_F(Hierarchy, WorldMatricesReadAfterAnyChangeMatchTheChainComposedFromScratch) {
    // Every case builds its own four objects, so no matrix cached by one case can help or spoil
    // the next.
    for (const CacheCase& k : kCacheCases) {
        Chain c;
        c.root = world.CreateObject("root");
        c.root->transform().SetLocalPosition({10, 0, 0});
        c.root->transform().SetLocalEulerAngles({0, 0, 90});
        c.middle = world.CreateObject("middle", c.root);
        c.middle->transform().SetLocalPosition({5, 5, 0});
        c.middle->transform().SetLocalScale({2, 2, 1});
        c.leaf = world.CreateObject("leaf", c.middle);
        // Before any change the leaf is at (5, 7, 0): scaled to (2, 0), moved by the middle to (7,
        // 5), turned by the root to (-5, 7), then moved by 10 in x.
        c.leaf->transform().SetLocalPosition({1, 0, 0});
        c.spare = world.CreateObject("spare");
        c.spare->transform().SetLocalPosition({0, -20, 0});
        c.spare->transform().SetLocalEulerAngles({0, 0, 30});
        // Read every matrix once so that any cache is filled.
        for (GameObject* o : {c.root, c.middle, c.leaf, c.spare}) (void)o->transform().localToWorldMatrix();
        k.change(c);
        // The leaf is read first. Reading its ancestors earlier could refresh their matrices and
        // hide a leaf that fails to notice a change further up.
        for (GameObject* o : {c.leaf, c.middle, c.root, c.spare})
            ExpectSameMatrix(o->transform().localToWorldMatrix(), ComposedFromScratch(*o), k.why);
        // The position must agree with the matrix too: it is where the matrix sends the local
        // origin.
        ExpectNear(c.leaf->transform().position(), MultiplyPoint(ComposedFromScratch(*c.leaf), {0, 0, 0}));
        for (GameObject* o : {c.root, c.spare}) world.DestroyImmediate(o);
    }
}

TEST_F(Hierarchy, AClonePlacedUnderAnotherParentHasItsOwnWorldMatrix) {
    GameObject* a = world.CreateObject("a");
    a->transform().SetLocalPosition({10, 0, 0});
    GameObject* b = world.CreateObject("b");
    b->transform().SetLocalPosition({0, 30, 0});
    GameObject* piece = world.CreateObject("piece", a);
    piece->transform().SetLocalPosition({1, 2, 0});
    (void)piece->transform().localToWorldMatrix();
    // The piece's matrix has just been read, so a clone that took over a cached copy would still
    // report a place under a.
    GameObject* copy = world.Instantiate(*piece, b);
    // The local values equal the piece's, so only the parents differ: (1, 2) + (0, 30) gives (1,
    // 32), against (11, 2) for the piece.
    copy->transform().SetLocalPosition({1, 2, 0});
    ExpectNear(copy->transform().TransformPoint({0, 0, 0}), {1, 32, 0});
    ExpectNear(piece->transform().TransformPoint({0, 0, 0}), {11, 2, 0});
}

TEST(MathEuler, EulerAnglesRoundTripThroughQuaternions) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {30, 45, 60}, {10, 200, 350}, {0, 90, 0}, {80, 0, 15}};
    for (const Vector3& e : cases) {
        const Quaternion q = QuaternionEuler(e);
        const Quaternion back = QuaternionEuler(EulerAngles(q));
        // Rotations are compared, not angles, since different angles can describe the same turn. A
        // quaternion and its negative are also the same rotation, so the dot product of two unit
        // quaternions may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
    // The fixed order: z first, then x, then y.
    const Vector3 p = MultiplyVector(glm::mat4_cast(QuaternionEuler(90, 90, 0)), {0, 0, 1});
    // Turning x first sends (0, 0, 1) to (0, -1, 0), which the turn about y leaves alone. The
    // other way round gives (1, 0, 0), so this vector tells the two orders apart. The z angle is 0
    // and plays no part.
    ExpectNear(p, MultiplyVector(glm::mat4_cast(AngleAxis(90, {0, 1, 0}) * AngleAxis(90, {1, 0, 0})), {0, 0, 1}));
}

TEST(MathColor, Color32RoundsAndClamps) {
    // 1.2 is cut to 255 and -0.5 to 0, while 0.5 * 255 = 127.5 rounds up to 128; dropping the
    // fraction would give 127.
    EXPECT_EQ(Color32::From({1.2f, -0.5f, 0.5f, 1.0f}), Color32(255, 0, 128, 255));
}

TEST(MathBounds, TransformedBoundsEncloseTheRotatedBox) {
    // The arguments are centre and full size. A quarter turn about z swaps the x and y sizes, (2,
    // 4) to (4, 2), and the move shifts only the centre.
    Bounds b({0, 0, 0}, {2, 4, 0});
    Bounds r = b.Transformed(TRS({1, 0, 0}, QuaternionEuler(0, 0, 90), Vector3(1)));
    ExpectNear(r.center, {1, 0, 0});
    ExpectNear(r.size(), {4, 2, 0});
}

}  // namespace
}  // namespace mz
