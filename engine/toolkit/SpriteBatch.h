#pragma once
// A static batch: many sprites of one collection drawn as one mesh on this object,
// through its MeshFilter and MeshRenderer (added when missing).
//
// Each entry is a sprite placed in the batch object's local space (position, rotation,
// scale) with its own colour. Build merges them back to front (larger z first, entries
// of equal z in the order they were added), since a mesh draws its triangles in order.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/toolkit/SpriteCollection.h"

namespace mz {

class Mesh;

class SpriteBatch : public ComponentOf<SpriteBatch> {
public:
    struct Entry {
        int spriteId = 0;
        Vector3 position{0.0f};  // local units
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1.0f};
        Color color = Color::White();
    };

    SpriteBatch() = default;
    // A copy keeps the entries and builds its own mesh when it wakes.
    SpriteBatch(const SpriteBatch& o) : ComponentOf<SpriteBatch>(o), collection_(o.collection_), entries_(o.entries_) {}

    const std::shared_ptr<const SpriteCollection>& collection() const { return collection_; }
    void SetCollection(std::shared_ptr<const SpriteCollection> c) { collection_ = std::move(c); }

    std::vector<Entry>& entries() { return entries_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // False (logged) for a name the collection lacks; nothing is added then.
    bool AddSprite(std::string_view spriteName, const Vector3& position, const Quaternion& rotation,
                   const Vector3& scale, const Color& color = Color::White());
    void ClearEntries() { entries_.clear(); }

    // Merges the entries into the batch's mesh (made on the first build).
    void Build();
    // Null until the first build.
    Mesh* mesh() const { return mesh_.get(); }

    // Every vertex colour of the mesh becomes `color`; nothing without a mesh, and a
    // mesh without vertex colours keeps none.
    void SetColor(const Color& color);

    // Parameters: "collection", "sprites": [{"sprite": name, "position": [x, y, z],
    // "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z], "color": colour}].
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const SpriteCollection> collection_;
    std::vector<Entry> entries_;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace mz
