/*
 * Shows a frozen, blurred picture of what the object's camera sees, on a quad that can fade in and
 * out. Awake fixes the blur strength, then Start builds the texture, quad and two materials and
 * leaves the quad switched off. Show enables it, which takes one snapshot, blurs it and puts it
 * back into the texture that both materials share. Fades run as tweens that call back by message
 * name, and an animated Hide switches the quad off only when its fade ends.
 */
#include "gui/BlurCameraScript.h"

#include <cmath>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/ImageBlur.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"
#include "screen/GUIManager.h"

namespace mz {

using Ease = vEasing::EaseType;

namespace {

// Each quad material is the renderer's own copy: the texture and alpha are set on it.
std::shared_ptr<Material> OwnCopy(const std::string& name, const char* fallbackShader) {
    if (!name.empty())
        if (auto m = Material::Load(name)) return std::make_shared<Material>(*m);
    return std::make_shared<Material>(Shader::Find(fallbackShader), name);
}

}  // namespace

// For example 1920 pixels give 3.84, so 4 passes; 1250 give 2.5, so 2; and 200 give 0.4, so none.
int BlurCameraScript::IterationsFor(int screenWidthPixels) {
    return static_cast<int>(std::nearbyint(static_cast<float>(screenWidthPixels) / 500.0f));
}

void BlurCameraScript::Load(const ComponentParams& params) {
    color = params.ColorValue("color", color);
    transparentName_ = params.String("materialTransparent");
    opaqueName_ = params.String("materialOpaque");
}

void BlurCameraScript::Awake() {
    SafeEventListener::Awake();
    iterations_ = IterationsFor(gameObject().world().screenWidth());
    ListenToWindowEvents();
}

void BlurCameraScript::Start() {
    World& w = gameObject().world();
    renderTexture_ = std::make_shared<RenderTexture>(w.screenWidth(), w.screenHeight(), "BlurCamera");
    GUIManager& gm = *GUIManager::Instance();
    const float hw = gm.VirtualWidth() / 2, hh = gm.VirtualHeight() / 2;
    auto mesh = std::make_shared<Mesh>();
    // The quad is centred on the origin and spans the virtual screen, while the texture above is
    // sized in real pixels; the uv corners stretch one over the other.
    mesh->vertices = {{-hw, -hh, -100}, {hw, -hh, -100}, {-hw, hh, -100}, {hw, hh, -100}};
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    mesh->triangles = {0, 3, 1, 2, 3, 0};
    mesh->RecalculateBounds();
    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<MeshFilter>();
    filter->SetSharedMesh(mesh);
    MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<MeshRenderer>();
    meshRenderer_ = renderer;
    materialTransparent = OwnCopy(transparentName_, "Unlit/Transparent");
    materialOpaque = OwnCopy(opaqueName_, "Unlit/Texture");
    for (const auto& m : {materialTransparent, materialOpaque}) {
        m->SetMainTexture(renderTexture_);
        m->SetColor("_Color", color);
    }
    // Both calls come last because they act on the materials and the renderer set up above.
    setAlpha(1);
    setEnabled(false);
}

const MessageTable* BlurCameraScript::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<BlurCameraScript>({
        MessageTable::Entry<BlurCameraScript>("vtuAlpha", &BlurCameraScript::vtuAlpha),
        MessageTable::Entry<BlurCameraScript>("vtcHideAll", &BlurCameraScript::vtcHideAll),
    });
    return &table;
}

void BlurCameraScript::setAlpha(float v) {
    _alpha = v;
    // The comparison is exact: 0.999 still takes the transparent material. Before Start there is
    // no material, and only the alpha value is remembered.
    mat_ = v == 1 ? materialOpaque : materialTransparent;
    if (!mat_) return;
    mat_->SetFloat("_Alpha", v);
    if (meshRenderer_) meshRenderer_->SetSharedMaterial(mat_);
}

void BlurCameraScript::setEnabled(bool v) {
    isEnabled = v;
    if (meshRenderer_) meshRenderer_->SetEnabled(v);
    // Every enable takes a new snapshot, even if the quad was already on; disabling leaves the
    // last picture in the texture.
    if (v) doRender();
}

void BlurCameraScript::doRender() {
    Camera* cam = gameObject().GetComponent<Camera>();
    RenderSystem* system = RenderSystem::Active();
    // With no camera, texture or active render system, or when the drawing fails, the earlier
    // picture stays and the snapshot count does not move.
    if (!cam || !renderTexture_ || !system) return;
    if (!system->RenderInto(gameObject().world(), {cam}, renderTexture_)) return;
    const Texture::Pixels& shot = renderTexture_->pixels();
    // The blur works in place on a copy, which then replaces the texture's pixels.
    std::vector<std::uint8_t> px(shot.begin(), shot.end());
    ImageBlur::Blur(px, renderTexture_->width(), renderTexture_->height(), iterations_);
    renderTexture_->SetPixels(std::move(px));
    ++snapshots_;
}

const WindowVerbs* BlurCameraScript::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<BlurCameraScript>({
        {"Show", &BlurCameraScript::Show},
        {"Hide", &BlurCameraScript::Hide},
    });
    return &verbs;
}

void BlurCameraScript::Show(bool animate) {
    // A second Show while shown changes nothing, so the picture is not taken again.
    if (isShown) return;
    // A hide's fade still running would end by switching the backdrop off.
    vTween::Stop(&gameObject());
    setEnabled(true);
    isShown = true;
    if (!animate) {
        setAlpha(1);
        return;
    }
    Utils::DebugLog("ANIMATING");
    // The fade starts from nothing, whatever alpha an earlier fade left behind.
    setAlpha(0);
    vTween::AddTween(&gameObject(), vTweenParams::BuildF(0, 1, ANIM_TIME_IN_OUT, Ease::easeOutSine, "vtuAlpha"));
}

void BlurCameraScript::Hide(bool animate) {
    if (!isShown) return;
    // Cleared at once, not at the end of the fade, so a Show during the fade is accepted and takes
    // a fresh snapshot.
    isShown = false;
    vTween::Stop(&gameObject());
    if (!animate) {
        setEnabled(false);
        return;
    }
    setAlpha(0);
    vTween::AddTween(&gameObject(),
                     vTweenParams::BuildF(1, 0, ANIM_TIME_IN_OUT, Ease::easeOutSine, "vtuAlpha", "vtcHideAll"));
}

}  // namespace mz
