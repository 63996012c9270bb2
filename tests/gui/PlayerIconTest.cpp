// Player pictures: fixed pictures, avatars derived from the id alone, social pictures
// downloaded once per address and shown only for the address they were asked for; place
// badge colours.

#include <gtest/gtest.h>

#include <set>

#include "data/Config.h"
#include "data/FriendData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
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
    PlayerIconScript* MakeIcon() {
        GameObject* o = Make("Icon");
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
    static bool StaticImage(PlayerIconScript* icon) { return icon->iconBackground->enabled(); }
    static std::shared_ptr<Texture> Picture(const char* name) { return std::make_shared<Texture>(4, 4, name); }
};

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
        EXPECT_LE(a.creature, 16);
        creatures.insert(a.creature);
        // Pale pastel: brightness 1, low saturation; the second a little stronger.
        EXPECT_FLOAT_EQ(std::max({a.color1.r, a.color1.g, a.color1.b}), 1.0f) << id;
        EXPECT_GE(std::min({a.color1.r, a.color1.g, a.color1.b}), 0.74f) << id;
        EXPECT_LE(std::min({a.color2.r, a.color2.g, a.color2.b}), std::min({a.color1.r, a.color1.g, a.color1.b}));
    }
    EXPECT_GT(creatures.size(), 2u) << "different ids look different";
}

// The digest of "5" (e4da3b7fbbce2345d7772b0674a318d5) fixes every part of the avatar.
TEST_F(PlayerIcon, AvatarComesFromTheDigestBytes) {
    const auto a = PlayerIconScript::AvatarFor(5);
    EXPECT_EQ(a.creature, 0xe4 % 17);
    EXPECT_TRUE(a.facesRight) << "0x3b is odd";
    const Color expected = Color::HSVToRGB(0xda / 255.0f, 0x3b / 255.5f * 0.25f, 1);
    EXPECT_FLOAT_EQ(a.color1.r, expected.r);
    EXPECT_FLOAT_EQ(a.color1.g, expected.g);
    EXPECT_FLOAT_EQ(a.color1.b, expected.b);
}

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
        PlayerIconScript* icon = MakeIcon();
        icon->Init(c.id, "", "");
        ASSERT_NE(Shown(icon), nullptr) << c.id;
        EXPECT_EQ(Shown(icon)->name(), c.texture) << c.id;
        EXPECT_EQ(StaticImage(icon), c.staticImage) << c.id;
        EXPECT_TRUE(gui.pictures->requested.empty()) << "no address, no download";
    }
    PlayerIconScript* kitty = MakeIcon();
    kitty->Init(Constants::USER_TUTORIAL_CHARACTER, "", "");
    EXPECT_EQ(kitty->iconSprite->GetSpriteNameById(kitty->iconSprite->spriteId()), "player_kitty");
    EXPECT_EQ(kitty->iconBackground->material()->GetColor("_Color2"), Color::White());
}

TEST_F(PlayerIcon, SocialIdBecomesAnEscapedPictureAddress) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "1234567890", "");
    ASSERT_EQ(gui.pictures->requested.size(), 1u);
    std::string expected = Config::FACEBOOK_IMAGE_URL();
    expected.replace(expected.find("%s"), 2, "1234567890");
    EXPECT_EQ(gui.pictures->requested[0], expected);
    EXPECT_EQ(gui.pictures->pending.begin()->second.maxBytes, PlayerIconScript::kMaxPictureBytes);

    PlayerIconScript* hostile = MakeIcon();
    hostile->Init(778, "1/../../x?y=1#z", "");
    ASSERT_EQ(gui.pictures->requested.size(), 2u);
    EXPECT_NE(gui.pictures->requested[1].find("1%2F..%2F..%2Fx%3Fy%3D1%23z"), std::string::npos)
        << gui.pictures->requested[1];
}

TEST_F(PlayerIcon, FriendsSocialIdIsUsedWhenNoneIsGiven) {
    FriendData f;
    f.userId = 900;
    f.fbUid = "555";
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
        gui.pictures->requested.clear();
        PlayerIconScript* icon = MakeIcon();
        icon->Init(777, "", c.url);
        EXPECT_EQ(gui.pictures->requested.size(), c.fetched ? 1u : 0u) << c.url;
    }
}

TEST_F(PlayerIcon, DownloadIsSharedByAddressOnceItHasArrived) {
    const std::string url = "https://pics.example/p.png";
    PlayerIconScript* a = MakeIcon();
    PlayerIconScript* b = MakeIcon();
    a->Init(777, "", url);
    b->Init(778, "", url);
    EXPECT_EQ(gui.pictures->requested.size(), 2u) << "the first had not arrived yet";
    auto picture = Picture("p");
    gui.pictures->Answer(1, picture);
    EXPECT_EQ(Shown(a), picture.get());
    EXPECT_FALSE(StaticImage(a));
    PlayerIconScript* c = MakeIcon();
    c->Init(779, "", url);
    EXPECT_EQ(gui.pictures->requested.size(), 2u) << "kept: no new request";
    EXPECT_EQ(Shown(c), picture.get());
}

// A picture arriving after its icon moved to another address is kept under the address
// it was asked for and not shown on the icon.
TEST_F(PlayerIcon, LatePictureIsKeptForItsOwnAddressAndNotShown) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "", "https://pics.example/old.png");
    icon->Init(777, "", "https://pics.example/new.png");
    const Texture* avatarPicture = Shown(icon);
    gui.pictures->Answer(1, Picture("old"));
    EXPECT_EQ(Shown(icon), avatarPicture);
    EXPECT_TRUE(StaticImage(icon));
    const auto& cache = PlayerIconScript::webTextures();
    ASSERT_EQ(cache.count("https://pics.example/old.png"), 1u);
    EXPECT_EQ(cache.at("https://pics.example/old.png")->name(), "old");
    EXPECT_EQ(cache.count("https://pics.example/new.png"), 0u);
    gui.pictures->Answer(2, Picture("new"));
    EXPECT_EQ(Shown(icon)->name(), "new");
}

TEST_F(PlayerIcon, FailedDownloadKeepsTheAvatarAndAsksAgainNextTime) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "", "https://pics.example/p.png");
    gui.pictures->Answer(1, nullptr);
    EXPECT_TRUE(StaticImage(icon));
    EXPECT_FALSE(icon->HasPendingRequest());
    icon->Init(777, "", "https://pics.example/p.png");
    EXPECT_EQ(gui.pictures->requested.size(), 2u);
}

TEST_F(PlayerIcon, DestroyedIconWithdrawsItsPendingRequest) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "", "https://pics.example/p.png");
    EXPECT_TRUE(icon->HasPendingRequest());
    world.Destroy(&icon->gameObject());
    Step();
    EXPECT_EQ(gui.pictures->removed, std::vector<std::int64_t>{1});
}

TEST_F(PlayerIcon, ReusedIconKeepsItsAvatarUntilDeinit) {
    PlayerIconScript* icon = MakeIcon();
    icon->Init(777, "", "");
    const std::string first = icon->iconSprite->GetSpriteNameById(icon->iconSprite->spriteId());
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
        const Color got = PlaceBadgeScript::ColorFor(c.index, c.max);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.index << " of " << c.max;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.index << " of " << c.max;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.index << " of " << c.max;
    }
}

TEST(PlaceBadge, HueGoesTheLongWayAndGreysTakeTheOthersHue) {
    const auto mid = PlaceBadgeScript::Lerp({0.9f, 0.5f, 1}, {0.1f, 0.5f, 1}, 0.5f);
    EXPECT_FLOAT_EQ(mid.h, 0.5f) << "not through 0";
    const auto fromBlack = PlaceBadgeScript::Lerp({0.3f, 0.9f, 0}, {0.7f, 0.5f, 1}, 0.5f);
    EXPECT_FLOAT_EQ(fromBlack.h, 0.7f);
    EXPECT_FLOAT_EQ(fromBlack.s, 0.5f);
    const auto fromGrey = PlaceBadgeScript::Lerp({0.3f, 0, 0.5f}, {0.7f, 0.5f, 1}, 0.5f);
    EXPECT_FLOAT_EQ(fromGrey.h, 0.7f);
    EXPECT_FLOAT_EQ(fromGrey.s, 0.25f);
}

}  // namespace
}  // namespace mz
