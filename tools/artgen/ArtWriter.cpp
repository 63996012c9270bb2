/*
 * Turns drawn art into the files of an assets folder in a fixed order: names are checked, folders
 * made, then each collection is packed by a fresh Atlas and saved with its material. The same loop
 * fills the two texture bundles and the material list, which are written afterwards, followed by
 * the plain pictures, the particles and the sprite index. Any failure returns false at once and
 * leaves the files already written in place.
 */
#include "tools/artgen/ArtWriter.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "tools/artgen/Atlas.h"
#include "tools/artgen/PngWriter.h"

namespace mz::artgen {

namespace {

bool WriteJson(const std::filesystem::path& path, const nlohmann::ordered_json& j) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << j.dump(1) << '\n';
    // Closing flushes the buffered text, so a failure such as a full disk shows in the stream
    // state tested below.
    out.close();
    if (!out) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

bool MakeDir(const std::filesystem::path& dir) {
    // The error_code overload reports a failure instead of throwing, and a folder that already
    // exists is not an error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) std::fprintf(stderr, "artgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return !ec;
}

}  // namespace

bool ArtWriter::Write(const std::filesystem::path& assetsDir, const std::vector<ArtCollection>& collections,
                      const std::vector<ArtSprite>& pictures, const std::vector<ArtParticle>& particles) {
    // Names are checked before anything is written, so a clash leaves no half-made set.
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    std::map<std::string, std::string> owner;
    for (const ArtCollection& c : collections) {
        for (const ArtSprite& s : c.sprites) {
            // emplace keeps the first owner, so the message can name both collections. A name
            // repeated within one collection is refused as well, with that collection named twice.
            auto [it, fresh] = owner.emplace(s.name, c.name);
            if (!fresh) {
                std::fprintf(stderr, "artgen: sprite %s is in both %s and %s\n", s.name.c_str(), it->second.c_str(),
                             c.name.c_str());
                return false;
            }
            index[s.name] = c.name;
        }
    }
    const auto spritesDir = assetsDir / "sprites";
    const auto materialsDir = assetsDir / "materials";
    const auto texturesDir = assetsDir / "textures";
    const auto textDir = assetsDir / "text";
    const auto templatesDir = assetsDir / "templates";
    if (!MakeDir(spritesDir) || !MakeDir(spritesDir / "half") || !MakeDir(materialsDir) || !MakeDir(texturesDir) ||
        !MakeDir(textDir) || !MakeDir(templatesDir))
        return false;
    // The texture bundles name each quality's atlas per collection; the quality
    // templates list the collections' materials to give them.
    nlohmann::ordered_json fullBundle = {{"textures", nlohmann::ordered_json::object()}};
    nlohmann::ordered_json halfBundle = fullBundle;
    nlohmann::ordered_json materials = nlohmann::ordered_json::array();
    for (const ArtCollection& c : collections) {
        Atlas atlas;
        if (!atlas.Build(c)) {
            std::fprintf(stderr, "artgen: cannot pack %s\n", c.name.c_str());
            return false;
        }
        if (!PngWriter::Write(spritesDir / (c.name + ".png"), atlas.image())) return false;
        // Only one definition is written per collection, with its rectangles in full-size pixels;
        // the half atlas gets none of its own.
        if (!PngWriter::Write(spritesDir / "half" / (c.name + ".png"), atlas.image().Halved())) return false;
        // The collection draws with its named material, so a quality change of the
        // material's texture reaches every sprite of it.
        nlohmann::ordered_json definition = atlas.ToJson();
        definition["material"] = c.name;
        if (!WriteJson(spritesDir / (c.name + ".json"), definition)) return false;
        const nlohmann::ordered_json material = atlas.MaterialJson();
        if (!WriteJson(materialsDir / (c.name + ".json"), material)) return false;
        // Both bundles are keyed by the collection name, which the material list also gives as
        // colorTextureName. For "board" the paths are sprites/board.png and
        // sprites/half/board.png.
        fullBundle["textures"][c.name] = "sprites/" + c.name + ".png";
        halfBundle["textures"][c.name] = "sprites/half/" + c.name + ".png";
        materials.push_back(
            {{"originalMaterial", c.name}, {"shader", material.value("shader", "")}, {"colorTextureName", c.name}});
    }
    if (!WriteJson(textDir / "TXQBundleFull.json", fullBundle) ||
        !WriteJson(textDir / "TXQBundleHalf.json", halfBundle))
        return false;
    // The two templates share one material list and differ only in name and bundle: "Full" gives
    // TXQChangerFull.json with bundleName TXQBundleFull.
    for (const auto& [quality, bundle] : {std::pair{"Full", "TXQBundleFull"}, std::pair{"Half", "TXQBundleHalf"}}) {
        const nlohmann::ordered_json changer = {
            {"name", std::string("TXQChanger") + quality},
            {"components", {{{"type", "TXQMaterialChanger"}, {"bundleName", bundle}, {"materials", materials}}}}};
        if (!WriteJson(templatesDir / (std::string("TXQChanger") + quality + ".json"), changer)) return false;
    }
    for (const ArtSprite& p : pictures) {
        // Bleeding changes the image in place, so it works on a copy; the caller's pictures are
        // const.
        Image pic = p.image;
        pic.BleedTransparent(Atlas::kBleed);
        if (!PngWriter::Write(texturesDir / (p.name + ".png"), pic)) return false;
    }
    for (const ArtParticle& p : particles) {
        Image pic = p.picture.image;
        pic.BleedTransparent(Atlas::kBleed);
        if (!PngWriter::Write(texturesDir / (p.picture.name + ".png"), pic)) return false;
        nlohmann::ordered_json material;
        // The additive flag affects only the shader; the picture itself is written the same way in
        // both cases.
        material["shader"] = p.additive ? "Unlit/Additive Colored" : "Unlit/Transparent Colored";
        material["textures"] = {{"_MainTex", "textures/" + p.picture.name + ".png"}};
        if (!WriteJson(materialsDir / (p.picture.name + ".json"), material)) return false;
    }
    // Last, so a present index means a complete set.
    return WriteJson(spritesDir / "index.json", index);
}

}  // namespace mz::artgen
