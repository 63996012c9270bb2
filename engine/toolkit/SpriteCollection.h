#pragma once
// A sprite collection: one atlas texture, one material and the sprites cut from it.
//
// assets/sprites/<name>.json:
//   { "name": str,
//     "texture": "sprites/<name>.png",
//     "material": material name (optional; else one made from the texture with
//                 shader "Unlit/Transparent Colored"),
//     "texelSize": local units per atlas pixel (default 1),
//     "sprites": [ { "name": str,
//                    "x", "y", "w", "h": atlas pixel rect, origin top-left,
//                    "pivot": [px, py]   fraction of the untrimmed size from its
//                                        bottom-left (default [0.5, 0.5]),
//                    "border": [left, right, top, bottom]  atlas pixels (default 0),
//                    "untrimmed": [w, h], "trimOffset": [x, y]  optional: the size
//                                        before transparent edges were cut, and where
//                                        the kept rect sits in it from its bottom-left
//                  } ] }
// A sprite's id is its index in "sprites".

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TextHash.h"
#include "engine/toolkit/SpriteDefinition.h"

namespace mz {

class Material;
class Texture;

class SpriteCollection {
public:
    // Loaded once and shared; null (logged, naming the file) when the file, its texture
    // or its data is missing or bad.
    static std::shared_ptr<const SpriteCollection> Load(std::string_view name);
    // Why the last Load that failed failed: the file at fault and the reason.
    static const std::string& LastLoadError();
    // Reads a collection file's text; `texture` is the atlas it names. Null (logged) on bad data.
    static std::shared_ptr<SpriteCollection> Parse(const std::string& text, const std::string& file,
                                                   std::shared_ptr<Texture> texture);
    static void ClearCache();
    // Forgets this collection and its atlas in the caches, so that their memory goes with
    // the last sprite that uses them (the splash screen's, at the end of start-up); a
    // later Load reads them again.
    void UnloadTextures() const;

    const std::string& name() const { return name_; }
    int Count() const { return static_cast<int>(sprites_.size()); }
    const std::vector<SpriteDefinition>& spriteDefinitions() const { return sprites_; }
    // Null for an id outside the collection.
    const SpriteDefinition* Get(int id) const;
    // -1 with an error logged (naming the collection and the sprite) when there is none.
    int GetSpriteIdByName(std::string_view spriteName) const;
    // Same without the error, for callers that try names.
    int FindSpriteId(std::string_view spriteName) const;
    // Empty for an id outside the collection.
    const std::string& GetSpriteNameById(int id) const;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::shared_ptr<Material>& material() const { return material_; }
    float texelSize() const { return texelSize_; }
    // The material blends premultiplied colour: vertex colours are premultiplied too.
    bool premultipliedAlpha() const { return premultipliedAlpha_; }

private:
    // Parse of the text already read as JSON (an object): Load has it parsed for the
    // texture's name.
    static std::shared_ptr<SpriteCollection> Read(const nlohmann::json& j, const std::string& file,
                                                  std::shared_ptr<Texture> texture);
    // A collection file in the plain form its tool writes, read without a tree (Load's
    // quick read); Build makes of it what Read makes of the same text.
    struct Plain;
    // None when the text is not in that form: Load then reads it as it always did.
    static std::optional<Plain> ReadPlain(std::string_view text);
    static std::shared_ptr<SpriteCollection> Build(const Plain& plain, const std::string& file,
                                                   std::shared_ptr<Texture> texture);
    // The material named by the file (null: none named), or one made from the atlas when
    // there is none of that name (logged).
    void UseMaterial(const std::string* name, const std::string& file);
    // The sprite, found by its name unless an earlier one has it (logged).
    void Add(SpriteDefinition d, const std::string& file);

    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Material> material_;
    float texelSize_ = 1.0f;
    bool premultipliedAlpha_ = false;
    std::vector<SpriteDefinition> sprites_;
    TextMap<int> byName_;
};

}  // namespace mz
