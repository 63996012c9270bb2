/*
 * Packs one collection into a single image and describes it as JSON. Build must return true before
 * the other methods are used, since it sets the name, image and entries they read; a failed Build
 * has already replaced the name and cleared the entries.
 */
#include "tools/artgen/Atlas.h"

#include <cstdio>

namespace mz::artgen {

bool Atlas::Build(const ArtCollection& collection) {
    name_ = collection.name;
    entries_.clear();
    std::vector<PackSize> sizes;
    sizes.reserve(collection.sprites.size());
    for (const ArtSprite& s : collection.sprites) {
        if (s.image.empty()) {
            std::fprintf(stderr, "artgen: sprite %s of %s has no picture\n", s.name.c_str(), name_.c_str());
            return false;
        }
        // Rounds odd sizes up to even: 183 becomes 184, while 184 stays 184.
        sizes.push_back(PackSize{(s.image.width() + 1) & ~1, (s.image.height() + 1) & ~1});
    }
    RectPacker packer(RectPacker::SuggestWidth(sizes, kPadding), kPadding);
    std::vector<PackRect> rects;
    if (!packer.Pack(sizes, rects)) return false;
    image_ = Image(packer.atlasWidth(), packer.atlasHeight());
    for (std::size_t i = 0; i < collection.sprites.size(); ++i) {
        const ArtSprite& s = collection.sprites[i];
        Image pic = s.image;
        pic.BleedTransparent(kBleed);
        image_.Blit(pic, rects[i].x, rects[i].y);
        // The packed slot can be a pixel larger than the picture. Keeping the true size here makes
        // the definition cover the picture alone and has Extrude start from the picture's real
        // edge, not from the blank rounding column.
        const PackRect r{rects[i].x, rects[i].y, pic.width(), pic.height()};
        image_.Extrude(r.x, r.y, r.w, r.h, kExtrude);
        entries_.push_back(AtlasEntry{s.name, r, s.pivotX, s.pivotY, s.border});
    }
    return true;
}

nlohmann::ordered_json Atlas::ToJson() const {
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const AtlasEntry& e : entries_) {
        nlohmann::ordered_json s;
        s["name"] = e.name;
        s["x"] = e.rect.x;
        s["y"] = e.rect.y;
        s["w"] = e.rect.w;
        s["h"] = e.rect.h;
        s["pivot"] = {e.pivotX, e.pivotY};
        s["border"] = {e.border[0], e.border[1], e.border[2], e.border[3]};
        sprites.push_back(std::move(s));
    }
    nlohmann::ordered_json j;
    j["name"] = name_;
    j["texture"] = TexturePath();
    j["texelSize"] = 1;
    j["sprites"] = std::move(sprites);
    return j;
}

nlohmann::ordered_json Atlas::MaterialJson() const {
    nlohmann::ordered_json j;
    j["shader"] = "Unlit/Transparent Colored";
    j["textures"] = {{"_MainTex", TexturePath()}};
    return j;
}

}  // namespace mz::artgen
