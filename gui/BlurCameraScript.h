#pragma once
// The blurred backdrop behind a game ("BlurCamera", "Show"/"Hide"): when enabled, the
// object's camera draws the menu once into a screen-size texture, which is blurred on
// the CPU and shown on a full-screen quad in front of the menu; the picture stays
// frozen until the next enable. The quad uses the opaque material at alpha exactly 1 and
// the transparent one otherwise, both tinted by "_Color" and faded by "_Alpha".

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/WindowListener.h"

namespace mz {

class BlurCameraScript : public ComponentOf<BlurCameraScript, WindowListener> {
public:
    Color color = Color::White();
    std::shared_ptr<Material> materialTransparent, materialOpaque;
    float ANIM_TIME_IN_OUT = 0.7f;  // s
    int sectionId = 1;

    // The blur's iteration count for a screen width: width / 500, to the nearest (halves
    // to even).
    static int IterationsFor(int screenWidthPixels);

    float alpha() const { return _alpha; }
    void setAlpha(float v);
    bool Enabled() const { return isEnabled; }
    void setEnabled(bool v);
    bool IsShown() const { return isShown; }
    int iterations() const { return iterations_; }
    // Snapshots taken so far.
    int snapshots() const { return snapshots_; }
    const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }
    const std::shared_ptr<Material>& mat() const { return mat_; }

    void Show(bool animate);
    void Hide(bool animate);

    // Tween receivers.
    void vtuAlpha(float v) { setAlpha(v); }
    void vtcHideAll() { setEnabled(false); }

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: "color", "materialTransparent", "materialOpaque" (material names).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void doRender();

    float _alpha = 1;
    bool isEnabled = false;
    bool isShown = false;
    int iterations_ = 0;
    int snapshots_ = 0;
    std::shared_ptr<RenderTexture> renderTexture_;
    std::shared_ptr<Material> mat_;
    Ref<MeshRenderer> meshRenderer_;
    std::string transparentName_, opaqueName_;
};

}  // namespace mz
