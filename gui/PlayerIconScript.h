#pragma once
// A player's picture: fixed pictures for the player, the generated opponents and the
// tutorial character; for anyone else an avatar built from the id alone (a creature out
// of 17, its facing and a two-colour background, all from the MD5 digest of the id),
// replaced by the player's social picture once it has downloaded. Downloads are kept
// per address for the process.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

class Texture;

class PlayerIconScript : public ComponentOf<PlayerIconScript> {
public:
    // The largest picture accepted from the network.
    static constexpr std::size_t kMaxPictureBytes = 1 << 20;
    static constexpr float kTimeout = 60;  // s

    Ref<MeshRenderer> iconRenderer;    // the picture quad
    Ref<MeshRenderer> iconBackground;  // "_Color" and "_Color2"
    Ref<SpriteBase> iconSprite;        // the generated creature

    std::int64_t UserId() const { return userId; }
    std::int64_t Param() const { return param; }
    void SetParam(std::int64_t p) { param = p; }
    const std::string& Url() const { return url; }
    bool HasPendingRequest() const { return queueId > 0; }

    void Init(std::int64_t userId, const std::string& fbUid, const std::string& url);
    void Deinit() { isInitialized = false; }

    // The avatar's parts for an id: creature index 0..16, facing right, the two colours.
    struct Avatar {
        int creature = 0;
        bool facesRight = true;
        Color color1, color2;
    };
    static Avatar AvatarFor(std::int64_t userId);
    // Whether an address may be downloaded: https with a host, or plain http to this
    // machine (the test server).
    static bool IsFetchable(const std::string& address);
    // Percent-encodes everything but unreserved characters.
    static std::string EscapeComponent(const std::string& text);
    // Test support: forgets every downloaded picture.
    static void ClearCacheForTesting() { webTextures().clear(); }
    static std::map<std::string, std::shared_ptr<Texture>>& webTextures();

    // Parameters: "iconRenderer", "iconBackground", "iconSprite" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void updateStaticImage(bool on);
    void updateIconFromId(std::int64_t id);
    void setTexture(std::shared_ptr<Texture> texture);
    void checkUrl();

    std::string url;
    std::int64_t userId = -1;
    std::int64_t param = -1;
    std::int64_t queueId = 0;
    std::string pendingUrl_;  // the address queueId was asked for
    bool isInitialized = false;
    std::string rendererPath_, backgroundPath_, spritePath_;
};

}  // namespace mz
