// Player pictures: fixed pictures, avatars derived from the id alone, social pictures
// downloaded once per address and shown only for the address they were asked for; place
// badge colours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "data/Config.h"
#include "data/FriendData.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteCollection.h"
#include "gui/PlaceBadgeScript.h"
#include "gui/PlayerIconScript.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

class PlayerIcon : public test::MenuFixture {
protected:
    // Gives the icon the three parts it draws with: a picture, a two-colour background and a
    // creature sprite. Each call makes separate materials, so icons share none unless a test
    // assigns one.
    PlayerIconScript* MakeIcon() {
        GameObject* o = Make("Icon");
        // The object stays inactive until its three references are set, so activation finds the
        // icon fully wired.
        o->SetActive(false);
        auto* icon = o->AddComponent<PlayerIconScript>();
        GameObject* pic = Make("Picture", o);
        pic->AddComponent<MeshFilter>();
        auto* r = pic->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored")));
        GameObject* bg = Make("Background", o);
        bg->AddComponent<MeshFilter>();
        auto* b = bg->AddComponent<MeshRenderer>();
        b->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Unlit/Two Colors")));
        auto* creature = Make("Creature", o)->AddComponent<Sprite>();
        creature->SetCollection(SpriteCollection::Load("avatars"));
        icon->iconRenderer = r;
        icon->iconBackground = b;
        icon->iconSprite = creature;
        o->SetActive(true);
        return icon;
    }
    static const Texture* Shown(PlayerIconScript* icon) { return icon->iconRenderer->material()->mainTexture().get(); }
    // The background's enabled flag tells the two looks apart: on while the default picture and a
    // creature stand in, off once a downloaded or random-opponent picture is shown.
    static bool StaticImage(PlayerIconScript* icon) { return icon->iconBackground->enabled(); }
    static std::shared_ptr<Texture> Picture(const char* name) { return std::make_shared<Texture>(4, 4, name); }
};

// Ids are signed 64-bit values, so a negative one and the largest possible one are tried along
// with ordinary ones.
TEST_F(PlayerIcon, SameIdAlwaysGivesTheSameAvatar) {
    // clang-format off
    const std::int64_t ids[] = {5, 123456, 999999999, -42, 9223372036854775807LL};
    // clang-format on
    std::set<int> creatures;
    for (std::int64_t id : ids) {
        const auto a = PlayerIconScript::AvatarFor(id), b = PlayerIconScript::AvatarFor(id);
        EXPECT_EQ(a.creature, b.creature);
        EXPECT_EQ(a.facesRight, b.facesRight);
        EXPECT_EQ(a.color1, b.color1);
        EXPECT_GE(a.creature, 0);
        // The creature is a remainder of division by 17, hence 0 to 16.
        EXPECT_LE(a.creature, 16);
        creatures.insert(a.creature);
        // Pale pastel: brightness 1, low saturation; the second a little stronger.
        EXPECT_FLOAT_EQ(std::max({a.color1.r, a.color1.g, a.color1.b}), 1.0f) << id;
        // At brightness 1 the smallest channel equals 1 minus the saturation. Saturation stays
        // just under 0.25, so the channel stays above 0.75, and 0.74 leaves room for rounding.
        EXPECT_GE(std::min({a.color1.r, a.color1.g, a.color1.b}), 0.74f) << id;
        EXPECT_LE(std::min({a.color2.r, a.color2.g, a.color2.b}), std::min({a.color1.r, a.color1.g, a.color1.b}));
    }
    // Two ids may share a creature, as there are only 17, so the test asks for at least three
    // different ones among the five ids rather than five.
    EXPECT_GT(creatures.size(), 2u) << "different ids look different";
}

// The digest of "5" (e4da3b7fbbce2345d7772b0674a318d5) fixes every part of the avatar.
TEST_F(PlayerIcon, AvatarComesFromTheDigestBytes) {
    // Byte 0 picks the creature: 0xe4 is 228, and 228 % 17 is 7. Byte 1 gives the hue, and byte 2
    // gives both the facing, by its lowest bit, and the saturation.
    const auto a = PlayerIconScript::AvatarFor(5);
    EXPECT_EQ(a.creature, 0xe4 % 17);
    EXPECT_TRUE(a.facesRight) << "0x3b is odd";
    // Hue is 218 / 255, about 0.855, and saturation is 59 / 255.5 * 0.25, about 0.058. The two
    // divisors differ, so using 255 for both would shift the expected colour slightly.
    const Color expected = Color::HSVToRGB(0xda / 255.0f, 0x3b / 255.5f * 0.25f, 1);
    EXPECT_FLOAT_EQ(a.color1.r, expected.r);
    EXPECT_FLOAT_EQ(a.color1.g, expected.g);
    EXPECT_FLOAT_EQ(a.color1.b, expected.b);
}

// With neither a social id nor an address given, the user id alone decides the picture. The random
// opponents have pictures of their own and hide the background; the others show the default
// picture over it.
TEST_F(PlayerIcon, FixedPicturesForThePlayerTheOpponentsAndTheTutorialCharacter) {
    // clang-format off
    struct Case { std::int64_t id; const char* texture; bool staticImage; };
    const Case cases[] = {
        {Constants::USER_RANDOM1, "textures/player_icon_random1.png", false},
        {Constants::USER_RANDOM3, "textures/player_icon_random3.png", false},
        {Constants::USER_TUTORIAL_CHARACTER, "textures/player_icon_default.png", true},
        {777, "textures/player_icon_default.png", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new icon for each case, because an icon that already has an avatar keeps it through a
        // second Init.
        PlayerIconScript* icon = MakeIcon();
        icon->Init(c.id, "", "");
        ASSERT_NE(Shown(icon), nullptr) << c.id;
        EXPECT_EQ(Shown(icon)->name(), c.texture) << c.id;
        EXPECT_EQ(StaticImage(icon), c.staticImage) << c.id;
        EXPECT_TRUE(gui.pictures->requested.empty()) << "no address, no download";
    }
    // The tutorial character shares the default picture with ordinary players, so its own creature
    // and white second colour are what set it apart.
    PlayerIconScript* kitty = MakeIcon();
    kitty->Init(Constants::USER_TUTORIAL_CHARACTER, "", "");
    EXPECT_EQ(kitty->iconSprite->GetSpriteNameById(kitty->iconSprite->spriteId()), "player_kitty");
    EXPECT_EQ(kitty->iconBackground->material()->GetColor("_Color2"), Color::White());
}

// The second argument of Init is a social id, which is put into the configured address in place of
// its %s.
TEST_F(PlayerIcon, SocialIdBecomesAnEscapedPictureAddress) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "1234567890", "");
    ASSERT_EQ(gui.pictures->requested.size(), 1u);
    // The expected address is built from the same setting the icon uses, so the test holds for any
    // address that contains %s. Without that marker, find returns npos and replace throws.
    std::string expected = Config::FACEBOOK_IMAGE_URL();
    expected.replace(expected.find("%s"), 2, "1234567890");
    EXPECT_EQ(gui.pictures->requested[0], expected);
    // The size limit has to travel with the request, since the downloader is what receives the
    // bytes.
    EXPECT_EQ(gui.pictures->pending.begin()->second.maxBytes, PlayerIconScript::kMaxPictureBytes);

    PlayerIconScript* hostile = MakeIcon();
    // Slashes, the question mark, the equals sign and the hash are percent-encoded while dots stay
    // as they are. The whole id therefore remains one path segment and cannot start a query or a
    // fragment.
    hostile->Init(778, "1/../../x?y=1#z", "");
    ASSERT_EQ(gui.pictures->requested.size(), 2u);
    EXPECT_NE(gui.pictures->requested[1].find("1%2F..%2F..%2Fx%3Fy%3D1%23z"), std::string::npos)
        << gui.pictures->requested[1];
}

TEST_F(PlayerIcon, FriendsSocialIdIsUsedWhenNoneIsGiven) {
    FriendData f;
    f.userId = 900;
    f.fbUid = "555";
    // The friends have to be in place before Init, which looks the user id up among them when it
    // is given no social id.
    Gm().SetFriends({f});
    MakeIcon()->Init(900, "", "");
    ASSERT_EQ(gui.pictures->requested.size(), 1u);
    EXPECT_NE(gui.pictures->requested[0].find("/555/"), std::string::npos);
}

TEST_F(PlayerIcon, OnlyHttpsOrLocalAddressesAreFetched) {
    // clang-format off
    struct Case { const char* url; bool fetched; };
    const Case cases[] = {
        {"https://pics.example/a.png", true},
        {"http://127.0.0.1:8080/a.png", true},
        {"http://localhost/a.png", true},
        {"http://[::1]:9/a.png", true},
        {"http://pics.example/a.png", false},
        {"http://127.0.0.1.evil.example/a.png", false},
        {"http://localhost@evil.example/a.png", false},
        {"https://user:pw@pics.example/a.png", false},
        {"file:///etc/passwd", false},
        {"https://pics.example/a b.png", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Emptied for each case so the count below covers this address alone.
        gui.pictures->requested.clear();
        PlayerIconScript* icon = MakeIcon();
        icon->Init(777, "", c.url);
        EXPECT_EQ(gui.pictures->requested.size(), c.fetched ? 1u : 0u) << c.url;
    }
}

// Requests are not merged while under way; only a picture that has arrived is reused. Two icons
// asking early therefore cause two requests, and a third asking later causes none.
TEST_F(PlayerIcon, DownloadIsSharedByAddressOnceItHasArrived) {
    const std::string url = "https://pics.example/p.png";
    PlayerIconScript* a = MakeIcon();
    PlayerIconScript* b = MakeIcon();
    a->Init(777, "", url);
    b->Init(778, "", url);
    EXPECT_EQ(gui.pictures->requested.size(), 2u) << "the first had not arrived yet";
    auto picture = Picture("p");
    // Request numbers start at 1, so this answers icon a. Icon b's request, number 2, stays open.
    gui.pictures->Answer(1, picture);
    EXPECT_EQ(Shown(a), picture.get());
    EXPECT_FALSE(StaticImage(a));
    PlayerIconScript* c = MakeIcon();
    c->Init(779, "", url);
    EXPECT_EQ(gui.pictures->requested.size(), 2u) << "kept: no new request";
    // The same pointer is expected, not just an equal picture: the cache hands out one texture to
    // the icons that share an address.
    EXPECT_EQ(Shown(c), picture.get());
}

// A picture arriving after its icon moved to another address (a transfer too far along to
// be withdrawn) is kept under the address it was asked for and not shown on the icon.
TEST_F(PlayerIcon, LatePictureIsKeptForItsOwnAddressAndNotShown) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "", "https://pics.example/old.png");
    // The callback is copied before the second Init, because that call withdraws request 1 and
    // takes it out of pending. Calling the copy later plays the part of a transfer that could not
    // be stopped.
    const auto lateAnswer = gui.pictures->pending.at(1).callback;
    icon->Init(777, "", "https://pics.example/new.png");
    // Request 2 is still open here, so this is the default picture that the late answer must leave
    // in place.
    const Texture* avatarPicture = Shown(icon);
    lateAnswer(Picture("old"));
    EXPECT_EQ(Shown(icon), avatarPicture);
    EXPECT_TRUE(icon->HasPendingRequest()) << "the late answer is not the one awaited";
    EXPECT_TRUE(StaticImage(icon));
    // The cache is filed by the address each request was made for, not by the icon's present one.
    // Filing the late picture under new.png would show the old picture to later icons asking for
    // the new address.
    const auto& cache = PlayerIconScript::webTextures();
    ASSERT_EQ(cache.count("https://pics.example/old.png"), 1u);
    EXPECT_EQ(cache.at("https://pics.example/old.png")->name(), "old");
    EXPECT_EQ(cache.count("https://pics.example/new.png"), 0u);
    // The awaited answer still gets through after the late one, so the late answer has not ended
    // the wait.
    gui.pictures->Answer(2, Picture("new"));
    EXPECT_EQ(Shown(icon)->name(), "new");
}

// A null texture stands for a failed download. It ends the wait but leaves nothing in the cache,
// so the next Init with the same address sends a second request instead of finding an empty entry.
TEST_F(PlayerIcon, FailedDownloadKeepsTheAvatarAndAsksAgainNextTime) {
    PlayerIconScript* icon = MakeIcon();
    // The sharing test caches a picture under this same address, so running both in one process
    // relies on the cache being emptied in between.
    icon->Init(777, "", "https://pics.example/p.png");
    gui.pictures->Answer(1, nullptr);
    EXPECT_TRUE(StaticImage(icon));
    EXPECT_FALSE(icon->HasPendingRequest());
    icon->Init(777, "", "https://pics.example/p.png");
    EXPECT_EQ(gui.pictures->requested.size(), 2u);
}

// The callback belongs to the icon's request, so an icon that goes away has to take its request
// with it.
TEST_F(PlayerIcon, DestroyedIconWithdrawsItsPendingRequest) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "", "https://pics.example/p.png");
    EXPECT_TRUE(icon->HasPendingRequest());
    world.Destroy(&icon->gameObject());
    // The world is stepped before the check, so a destruction completed during the frame is
    // counted.
    Step();
    EXPECT_EQ(gui.pictures->removed, std::vector<std::int64_t>{1});
}

// Each icon has at most one request queued: the one for the address it shows now.
TEST_F(PlayerIcon, ChangingTheAddressWithdrawsTheEarlierRequest) {
    const std::string a = "https://pics.example/a.png", b = "https://pics.example/b.png";
    // The numbers in removed and pending are request numbers, counted from 1 within each case.
    struct Case {
        const char* what;
        std::vector<std::string> addresses;  // given to Init one after the other
        std::vector<std::int64_t> removed, pending;
        bool destroy;
    };
    // In "a, b, then a again", request 1 is withdrawn for b and request 2 for the return to a,
    // which needs request 3 because the first never arrived. Giving the same address twice keeps
    // request 1 running, and an empty address withdraws it without asking for anything new.
    const Case cases[] = {
        {"a then b", {a, b}, {1}, {2}, false},
        {"a, b, then a again", {a, b, a}, {1, 2}, {3}, false},
        {"the same address twice", {a, a}, {}, {1}, false},
        {"a then no address", {a, ""}, {1}, {}, false},
        {"a then a social id", {a, "#1234567890"}, {1}, {2}, false},
        {"a, b, then destroyed", {a, b}, {1, 2}, {}, true},
    };
    for (const Case& c : cases) {
        gui.pictures->pending.clear();
        gui.pictures->removed.clear();
        // The counter holds the last number handed out, so 0 makes the next request number 1, as
        // the table expects.
        gui.pictures->next = 0;
        PlayerIconScript* icon = MakeIcon();
        for (const std::string& address : c.addresses) {
            // A leading # is this table's own mark for a social id. It is cut off before the rest
            // is passed as Init's second argument.
            if (address.starts_with("#"))
                icon->Init(777, address.substr(1), "");
            else
                icon->Init(777, "", address);
        }
        if (c.destroy) {
            world.Destroy(&icon->gameObject());
            Step();
        }
        EXPECT_EQ(gui.pictures->removed, c.removed) << c.what;
        std::vector<std::int64_t> pending;
        for (const auto& [id, request] : gui.pictures->pending) pending.push_back(id);
        EXPECT_EQ(pending, c.pending) << c.what;
        // After a destroying case the icon pointer must not be used again, so only the other cases
        // ask the icon itself.
        if (!c.destroy) {
            EXPECT_EQ(icon->HasPendingRequest(), !c.pending.empty()) << c.what;
            // The icon goes now, before the next case empties the lists; otherwise its withdrawal
            // could turn up among that case's results.
            world.Destroy(&icon->gameObject());
            Step();
        }
    }
}

// The answer to the current request shows the picture and ends the wait, so destroying the
// icon afterwards withdraws nothing.
TEST_F(PlayerIcon, AnsweredRequestLeavesNothingToWithdraw) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "", "https://pics.example/a.png");
    icon->Init(777, "", "https://pics.example/b.png");
    gui.pictures->Answer(2, Picture("b"));
    EXPECT_EQ(Shown(icon)->name(), "b");
    EXPECT_FALSE(icon->HasPendingRequest());
    world.Destroy(&icon->gameObject());
    Step();
    // Request 1 was withdrawn by the change of address. Request 2 was answered, so destroying the
    // icon must not add a 2.
    EXPECT_EQ(gui.pictures->removed, std::vector<std::int64_t>{1}) << "only the change withdrew one";
}

// Two generated avatars in one frame, their backgrounds drawn with the one packaged
// two-colour material: each shows its own colours, the first at its top edge fading to the
// second at its bottom, with its creature in front.
TEST_F(PlayerIcon, GeneratedAvatarsDrawTheirOwnTwoColourBackgrounds) {
    constexpr int kW = 720, kH = 1280;  // the fixture's screen
    auto backend = SdlRenderBackend::CreateOffscreen(kW, kH);
    RenderSystem renderer(backend.get());
    GameObject* cam = Make("Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    // The orthographic size is half the visible height: 640 units each way cover the 1280 pixels.
    cam->AddComponent<Camera>()->orthographicSize = kH / 2.0f;  // one world unit a pixel

    const auto material = Material::Load("avatar_background");
    ASSERT_NE(material, nullptr);
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{-80, -80, 0}, {80, -80, 0}, {-80, 80, 0}, {80, 80, 0}};
    quad->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Both triangles run clockwise as seen from the camera, which looks along positive z. The
    // corners with v = 1 are the top ones.
    quad->triangles = {0, 2, 1, 2, 3, 1};
    // The bounds are worked out from the vertices, so this follows filling them in.
    quad->RecalculateBounds();

    const std::int64_t ids[2] = {5, 123456};
    PlayerIconScript* icons[2];
    for (int i = 0; i < 2; ++i) {
        icons[i] = MakeIcon();
        icons[i]->transform().SetLocalPosition({i == 0 ? -100.0f : 100.0f, 0, 0});
        // Both icons get the same material object in place of the separate ones from MakeIcon. If
        // Init wrote its colours into the shared object, the second icon's colours would replace
        // the first's.
        icons[i]->iconBackground->SetSharedMaterial(material);
        icons[i]->iconBackground->gameObject().GetComponent<MeshFilter>()->SetSharedMesh(quad);
        // The camera sits at z = -10, so z = 1 puts the background behind the creature at z = 0.
        icons[i]->iconBackground->transform().SetLocalPosition({0, 0, 1});
        icons[i]->Init(ids[i], "", "");
    }
    // The two ids must differ in colour, or the drawing could not reveal one icon using the
    // other's.
    ASSERT_NE(PlayerIconScript::AvatarFor(5).color1, PlayerIconScript::AvatarFor(123456).color1);
    renderer.Render(world);
    int w = 0, h = 0;
    const auto px = backend->ReadScreenPixels(w, h);
    ASSERT_EQ(w, kW);
    // The picture is written out for viewing only when the variable is set; the checks do not
    // depend on it.
    if (const char* dir = std::getenv("MZ_SHOT_DIR")) WritePng(std::string(dir) + "/avatars.png", px, w, h);
    const auto at = [&](int x, int y) {  // pixels from the top-left
        // Four bytes a pixel, rows from the top: (1, 2) starts at byte (2 * 720 + 1) * 4 = 5764.
        // Coordinates are not checked, so callers must stay on the screen.
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return Color32(px[i], px[i + 1], px[i + 2], px[i + 3]);
    };
    // Allows 6 of 255 levels a channel for rounding and for sampling slightly inside the fade;
    // alpha is not compared.
    const auto near = [](Color32 got, Color want) {
        const Color32 w32 = Color32::From(want);
        return std::abs(got.r - w32.r) <= 6 && std::abs(got.g - w32.g) <= 6 && std::abs(got.b - w32.b) <= 6;
    };
    for (int i = 0; i < 2; ++i) {
        const auto avatar = PlayerIconScript::AvatarFor(ids[i]);
        const int cx = kW / 2 + (i == 0 ? -100 : 100);
        // Near the quad's top and bottom edges, left of the creature.
        const auto show = [](Color32 c) {
            return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
                   std::to_string(c.a);
        };
        // For the first icon cx is 260, so its quad covers x 180 to 340 and y 560 to 720. The
        // samples at (185, 562) and (185, 718) lie two pixels inside the top and bottom edges,
        // where the fade has hardly begun or is almost done.
        const Color32 top = at(cx - 75, kH / 2 - 78), bottom = at(cx - 75, kH / 2 + 78);
        EXPECT_TRUE(near(top, avatar.color1)) << ids[i] << ": the first colour at the top, not " << show(top)
                                              << " (want " << show(Color32::From(avatar.color1)) << ")";
        EXPECT_TRUE(near(bottom, avatar.color2)) << ids[i] << ": the second at the bottom, not " << show(bottom)
                                                 << " (want " << show(Color32::From(avatar.color2)) << ")";
        int creature = 0;
        for (int y = kH / 2 - 40; y < kH / 2 + 40; ++y)
            for (int x = cx - 40; x < cx + 40; ++x) {
                const Color32 c = at(x, y);
                // Adds 1 for a pixel that is strongly coloured or dark. For id 5 the first
                // colour's channels lie within about 15 levels of each other, so that pale colour
                // meets neither condition.
                creature += std::abs(c.r - c.g) + std::abs(c.g - c.b) > 60 || c.r + c.g + c.b < 450;
            }
        // The searched square holds 80 * 80 = 6400 pixels, so about 3 percent of them must belong
        // to the creature.
        EXPECT_GT(creature, 200) << ids[i] << ": the creature is drawn over the pale background";
    }
    // Each icon's colours have to live outside the shared material, which other users would
    // otherwise see tinted.
    EXPECT_EQ(material->GetColor("_Color"), Color::White()) << "the packaged material itself is left as it is";
}

// A second Init with another id leaves the creature alone; Deinit is what lets the next Init
// choose again. Code that reuses an icon for another player must call it first.
TEST_F(PlayerIcon, ReusedIconKeepsItsAvatarUntilDeinit) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "", "");
    const std::string first = icon->iconSprite->GetSpriteNameById(icon->iconSprite->spriteId());
    // Neighbouring ids can share a creature, so the search goes on until one differs; otherwise
    // the last check could fail by coincidence.
    int other = 778;
    while (PlayerIconScript::AvatarFor(other).creature == PlayerIconScript::AvatarFor(777).creature) ++other;
    icon->Init(other, "", "");
    EXPECT_EQ(icon->iconSprite->GetSpriteNameById(icon->iconSprite->spriteId()), first);
    icon->Deinit();
    icon->Init(other, "", "");
    EXPECT_NE(icon->iconSprite->GetSpriteNameById(icon->iconSprite->spriteId()), first);
}

TEST(PlaceBadge, ColoursByPlace) {
    // clang-format off
    struct Case { int index, max; Color expected; };
    // The first three places have their own colours, and a negative index counts as the first.
    // Index 20 of 10 lies past the end and 3 of 0 has no range to divide by; both give the end
    // colour.
    const Case cases[] = {
        {0, 10, {1, 1, 0, 1}},
        {1, 10, {1, 1, 1, 1}},
        {2, 10, {0xef / 255.0f, 0xa9 / 255.0f, 0x65 / 255.0f, 1}},
        {-3, 10, {1, 1, 0, 1}},
        {5, 10, Color::HSVToRGB(0.475f, 0.75f, 0.85f)},
        {20, 10, Color::HSVToRGB(0.95f, 0.8f, 0.9f)},
        {3, 0, Color::HSVToRGB(0.95f, 0.8f, 0.9f)},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Index comes first, then the maximum. Alpha is not compared below.
        const Color got = PlaceBadgeScript::ColorFor(c.index, c.max);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.index << " of " << c.max;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.index << " of " << c.max;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.index << " of " << c.max;
    }
}

TEST(PlaceBadge, HueGoesTheLongWayAndGreysTakeTheOthersHue) {
    // The hue is blended as a plain number: (0.9 + 0.1) / 2 = 0.5. The shorter way round the
    // colour circle would pass through 0.
    const auto mid = PlaceBadgeScript::Lerp({0.9f, 0.5f, 1}, {0.1f, 0.5f, 1}, 0.5f);
    EXPECT_FLOAT_EQ(mid.h, 0.5f) << "not through 0";
    // Black has no meaningful hue or saturation, so both come from the other colour. Blending them
    // would give 0.5 and 0.7 instead of 0.7 and 0.5.
    const auto fromBlack = PlaceBadgeScript::Lerp({0.3f, 0.9f, 0}, {0.7f, 0.5f, 1}, 0.5f);
    EXPECT_FLOAT_EQ(fromBlack.h, 0.7f);
    EXPECT_FLOAT_EQ(fromBlack.s, 0.5f);
    // Grey has a brightness but no hue, so only the hue is borrowed. Saturation is still blended:
    // (0 + 0.5) / 2 = 0.25.
    const auto fromGrey = PlaceBadgeScript::Lerp({0.3f, 0, 0.5f}, {0.7f, 0.5f, 1}, 0.5f);
    EXPECT_FLOAT_EQ(fromGrey.h, 0.7f);
    EXPECT_FLOAT_EQ(fromGrey.s, 0.25f);
}

}  // namespace
}  // namespace mz
