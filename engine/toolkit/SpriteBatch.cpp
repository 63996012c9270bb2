/*
 * Merges a list of placed sprites into one mesh drawn with the collection's material. Entries come
 * from Load, AddSprite or direct access to the list, and reach the mesh only when Build runs.
 * Awake calls it if there is a collection and at least one entry; later changes to the entries or
 * the collection need another Build call. SetColor works the other way: it overwrites colours in
 * the finished mesh and leaves the entries alone.
 */
#include "engine/toolkit/SpriteBatch.h"

#include <algorithm>
#include <numeric>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

bool SpriteBatch::AddSprite(std::string_view spriteName, const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale, const Color& color) {
    if (!collection_) {
        Log::Error("sprite batch: no collection to find '" + std::string(spriteName) + "' in");
        return false;
    }
    const int id = collection_->GetSpriteIdByName(spriteName);
    if (id < 0) return false;
    entries_.push_back({id, position, rotation, scale, color});
    return true;
}

void SpriteBatch::Awake() {
    if (collection_ && !entries_.empty()) Build();
}

void SpriteBatch::OnDestroy() {
    // Leaves the filter alone if it has since been given another mesh.
    if (auto* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh() == mesh_)
        filter->SetSharedMesh(nullptr);
    mesh_.reset();
}

void SpriteBatch::Build() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    mesh_->Clear();
    // Sorts indices rather than the entries themselves, so positions in entries() stay valid for
    // callers. Entries at z 1, 5, 1 are drawn in the order 1, 0, 2.
    std::vector<size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries_[a].position.z > entries_[b].position.z; });
    const bool premultiplied = collection_ && collection_->premultipliedAlpha();
    for (size_t k : order) {
        const Entry& e = entries_[k];
        const SpriteDefinition* def = collection_ ? collection_->Get(e.spriteId) : nullptr;
        // An entry whose id has no definition is skipped and adds nothing to the mesh.
        if (!def) continue;
        // The matrix has unit scale because each point is multiplied by the entry's scale before
        // it is rotated and moved.
        const Matrix4x4 m = TRS(e.position, e.rotation, Vector3(1.0f));
        // Taken before this sprite's vertices are added, as its indices count from its own first
        // vertex. After one sprite of 4 vertices, index 2 of the next becomes 6.
        const int base = mesh_->vertexCount();
        for (const Vector3& p : def->positions) mesh_->vertices.push_back(MultiplyPoint(m, p * e.scale));
        mesh_->uv.insert(mesh_->uv.end(), def->uvs.begin(), def->uvs.end());
        mesh_->colors32.insert(mesh_->colors32.end(), def->positions.size(),
                               SpriteBase::ToVertexColor(e.color, premultiplied));
        for (int i : def->indices) mesh_->triangles.push_back(base + i);
    }
    mesh_->RecalculateBounds();
    mesh_->MarkChanged();
    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<MeshFilter>();
    filter->SetSharedMesh(mesh_);
    MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<MeshRenderer>();
    if (collection_ && renderer->sharedMaterial() != collection_->material())
        renderer->SetSharedMaterial(collection_->material());
}

void SpriteBatch::SetColor(const Color& color) {
    if (!mesh_ || mesh_->colors32.empty()) return;
    const bool premultiplied = collection_ && collection_->premultipliedAlpha();
    // The entries keep their own colours, so the next Build brings those back.
    std::fill(mesh_->colors32.begin(), mesh_->colors32.end(), SpriteBase::ToVertexColor(color, premultiplied));
    mesh_->MarkChanged();
}

void SpriteBatch::Load(const ComponentParams& params) {
    if (params.Has("collection")) {
        const std::string name = params.String("collection");
        collection_ = SpriteCollection::Load(name);
        if (!collection_)
            params.Fail("sprite collection '" + name + "' cannot be loaded: " + SpriteCollection::LastLoadError());
    }
    const DataValue* sprites = params.Raw("sprites");
    // A batch without a list is valid; entries can be added later.
    if (!sprites) return;
    if (!sprites->IsArray()) params.Fail("'sprites' must be a list");
    if (!collection_) params.Fail("'sprites' needs a 'collection'");
    for (const DataValue& s : *sprites) {
        if (!s.IsObject()) params.Fail("each of 'sprites' must be an object");
        Entry e;
        std::string name;
        try {
            // Reads one entry with the same typed getters; its failure is caught below and
            // reported through the component's own params.
            ComponentParams one(s, "", "");
            name = one.String("sprite");
            e.position = one.Vec3("position", e.position);
            e.rotation = QuaternionEuler(one.Vec3("rotation", Vector3(0.0f)));
            e.scale = one.Vec3("scale", e.scale);
            e.color = one.ColorValue("color", e.color);
        } catch (const AssetError& error) {
            const std::string what = error.what();
            params.Fail("in 'sprites': " + what.substr(what.find("': ") + 3));  // the entry's own message
        }
        e.spriteId = collection_->GetSpriteIdByName(name);
        // An unknown name fails the load here, whereas AddSprite returns false.
        if (e.spriteId < 0) params.Fail("no sprite '" + name + "' in collection '" + collection_->name() + "'");
        entries_.push_back(e);
    }
}

}  // namespace mz
