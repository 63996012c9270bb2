/*
 * Gives a player icon an immediate look and replaces it with a web picture once one is available.
 * Init picks a fixed texture or an avatar derived from the id, works out the picture address and
 * hands over to checkUrl, which uses the shared cache or sends a request. The request id and
 * pending address describe the one request an icon waits for, and are set and cleared together.
 * Answers may come late, at once or after the icon is gone, so the callback checks all of these
 * before touching it.
 */
#include "gui/PlayerIconScript.h"

#include <cctype>

#include "data/Config.h"
#include "data/Constants.h"
#include "data/FriendData.h"
#include "data/GameManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Md5.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/Sprintf.h"
#include "foundation/Utils.h"
#include "gui/GuiHooks.h"

namespace mz {

std::map<std::string, std::shared_ptr<Texture>>& PlayerIconScript::webTextures() {
    // One cache for all icons, keyed by address, so a picture fetched for one is reused by the
    // others. Its shared pointers keep the textures alive.
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    return cache;
}

void PlayerIconScript::Load(const ComponentParams& params) {
    rendererPath_ = params.String("iconRenderer");
    backgroundPath_ = params.String("iconBackground");
    spritePath_ = params.String("iconSprite");
}

void PlayerIconScript::Awake() {
    GameObject& self = gameObject();
    ScenePaths::BindPath(iconRenderer, self, rendererPath_);
    ScenePaths::BindPath(iconBackground, self, backgroundPath_);
    ScenePaths::BindPath(iconSprite, self, spritePath_);
}

void PlayerIconScript::OnDestroy() {
    // Withdraws the outstanding request, so it is not left waiting for an icon that no longer
    // exists.
    if (queueId > 0) GuiHooks::Pictures().Remove(queueId);
    queueId = 0;
    pendingUrl_.clear();
}

// Derives everything from a hash of the decimal id, so a player looks the same every time without
// anything being stored. A first byte of 40 gives creature 40 % 17 = 6, in a range of 0 to 16.
// Saturation stays below 0.25 and the second colour adds 0.1 at the same hue, which keeps both
// pale.
PlayerIconScript::Avatar PlayerIconScript::AvatarFor(std::int64_t id) {
    const Md5::Digest d = Md5::Of(std::to_string(id));
    Avatar a;
    a.creature = d[0] % 17;
    a.facesRight = (d[3] & 1) != 0;
    const float hue = static_cast<float>(d[1]) / 255.0f;
    const float saturation = static_cast<float>(d[2]) / 255.5f * 0.25f;
    a.color1 = Color::HSVToRGB(hue, saturation, 1);
    a.color2 = Color::HSVToRGB(hue, saturation + 0.1f, 1);
    return a;
}

// Accepts https with a non-empty host, and plain http only for the local machine. The scheme is
// compared case-sensitively, and a host part containing '@' is refused because the real host would
// follow that sign.
bool PlayerIconScript::IsFetchable(const std::string& address) {
    // Cuts at the first slash, question mark or hash, so a port or user part is still included.
    auto hostOf = [&](size_t start) {
        const size_t end = address.find_first_of("/?#", start);
        return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    };
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    if (address.rfind("https://", 0) == 0) {
        const std::string host = hostOf(8);
        return !host.empty() && host.find('@') == std::string::npos;
    }
    if (address.rfind("http://", 0) == 0) {
        std::string host = hostOf(7);
        if (host.find('@') != std::string::npos) return false;
        // Has to come before the port is cut off, as the first colon of this form lies inside the
        // brackets.
        if (host.rfind("[::1]", 0) == 0) return true;
        // Drops the port, so "localhost:8080" compares as "localhost".
        host = host.substr(0, host.find(':'));
        if (host == "localhost") return true;
        // 127.a.b.c, digits only: a name that merely starts with 127. is somewhere else.
        int parts = 1;
        for (char c : host) {
            if (c == '.')
                ++parts;
            else if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
        }
        // Shortened numeric forms with fewer than four parts are refused.
        return parts == 4 && host.rfind("127.", 0) == 0;
    }
    return false;
}

std::string PlayerIconScript::EscapeComponent(const std::string& text) {
    std::string out;
    // Works on bytes, so a UTF-8 character becomes several escapes: a space gives %20 and é gives
    // %C3%A9. The unsigned type keeps bytes above 0x7f from turning negative in isalnum and in the
    // hex output.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out.push_back(static_cast<char>(c));
        else
            out += Sprintf::s("%%%02X", static_cast<int>(c));
    }
    return out;
}

// On shows the layers of the generated avatar, off hides them in favour of the renderer's texture.
void PlayerIconScript::updateStaticImage(bool on) {
    if (iconBackground) iconBackground->SetEnabled(on);
    if (iconSprite) iconSprite->SetEnabledWithColliders(on);
}

void PlayerIconScript::setTexture(std::shared_ptr<Texture> texture) {
    if (iconRenderer) iconRenderer->material()->SetMainTexture(std::move(texture));
}

void PlayerIconScript::updateIconFromId(std::int64_t id) {
    updateStaticImage(true);
    const Avatar a = AvatarFor(id);
    if (iconBackground) {
        iconBackground->material()->SetColor("_Color", a.color1);
        iconBackground->material()->SetColor("_Color2", a.color2);
    }
    if (SpriteBase* s = iconSprite.Get()) {
        s->SetSprite("random_player" + std::to_string(a.creature));
        // The width is taken from the height with a sign for the direction, so repeated calls do
        // not flip the figure back.
        const float sy = s->scale().y;
        s->SetScale({a.facesRight ? sy : -sy, sy, 1});
    }
}

void PlayerIconScript::Init(std::int64_t id, const std::string& fbUid, const std::string& address) {
    userId = id;
    GameManager& gm = GameManager::Instance();
    // The initial look is chosen on the first call only, while the address below is worked out on
    // each call. A repeated Init can therefore bring in a picture that was unknown before.
    if (!isInitialized) {
        std::string picture = "player_icon_default";
        bool fixed = true;
        if (id == gm.UserId())
            picture = "player_icon_self";
        else if (id == Constants::USER_RANDOM1)
            picture = "player_icon_random1";
        else if (id == Constants::USER_RANDOM2)
            picture = "player_icon_random2";
        else if (id == Constants::USER_RANDOM3)
            picture = "player_icon_random3";
        else
            fixed = false;
        setTexture(Texture::Load("textures/" + picture + ".png"));
        if (fixed) {
            updateStaticImage(false);
        } else if (id == Constants::USER_TUTORIAL_CHARACTER) {
            updateStaticImage(true);
            if (iconBackground) {
                iconBackground->material()->SetColor("_Color", Color::White());
                iconBackground->material()->SetColor("_Color2", Color::White());
            }
            if (iconSprite) {
                iconSprite->SetColor(Color::White());
                iconSprite->SetSprite("player_kitty");
            }
        } else {
            updateIconFromId(id);
        }
        isInitialized = true;
    }

    std::string socialId = fbUid;
    // An id of at most one character counts as none, and the friend list is then asked for a
    // better one.
    if (socialId.size() <= 1 && id != Constants::USER_NONE && id != Constants::USER_UNKNOWN)
        if (const FriendData* f = gm.GetFriendById(id); f && f->fbUid && f->fbUid->size() > 1) socialId = *f->fbUid;

    // An explicit address wins over the social picture. With neither, url ends up empty and
    // checkUrl requests nothing.
    if (!address.empty() || socialId.size() <= 1)
        url = address;
    else
        url = Sprintf::s(Config::FACEBOOK_IMAGE_URL(), EscapeComponent(socialId));
    checkUrl();
}

void PlayerIconScript::checkUrl() {
    // A request for an earlier address is withdrawn; one for this address is still coming.
    if (queueId > 0) {
        if (pendingUrl_ == url) return;
        GuiHooks::Pictures().Remove(queueId);
        queueId = 0;
        pendingUrl_.clear();
    }
    // Comes after the withdrawal above, so clearing the address also cancels a request that is
    // under way.
    if (url.size() <= 1) return;
    auto& cache = webTextures();
    if (auto it = cache.find(url); it != cache.end() && it->second) {
        setTexture(it->second);
        updateStaticImage(false);
        return;
    }
    if (!IsFetchable(url)) {
        Log::Warning("PlayerIconScript: a picture address that is neither https nor local was not fetched");
        return;
    }
    // A copy, because url may have changed by the time the answer arrives.
    const std::string requested = url;
    Ref<PlayerIconScript> self(this);
    // Shared with the callback, which may run before RequestTexture returns. Without the flag a
    // finished request would be recorded as pending, and later calls for the same address would
    // return early and wait for nothing.
    auto answered = std::make_shared<bool>(false);
    const std::int64_t id = GuiHooks::Pictures().RequestTexture(
        requested, kTimeout, kMaxPictureBytes, [self, requested, answered](std::shared_ptr<Texture> texture) {
            *answered = true;
            PlayerIconScript* icon = self.Get();
            // Only the current request's answer ends the wait; a late one is not it.
            if (icon && icon->queueId > 0 && icon->pendingUrl_ == requested) {
                icon->queueId = 0;
                icon->pendingUrl_.clear();
            }
            // A failure is not cached and leaves the current look in place, so a later call can
            // ask again.
            if (!texture) {
                Utils::DebugLog("PlayerIconScript: no picture");
                return;
            }
            // Kept under the address it was asked for; shown only while still current.
            webTextures()[requested] = texture;
            if (icon && icon->url == requested) {
                icon->setTexture(texture);
                icon->updateStaticImage(false);
            }
        });
    // An answer given inside the request leaves nothing pending.
    if (!*answered) {
        queueId = id;
        pendingUrl_ = requested;
    }
}

}  // namespace mz
