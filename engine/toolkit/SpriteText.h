#pragma once
// A text mesh: text laid out with a SpriteFont into one mesh on this object, drawn
// through its MeshFilter and MeshRenderer (added when missing).
//
// Changes are queued: the setters mark the text and put it on a process-wide queue,
// and the mesh is rebuilt when the queue is applied (ApplyPendingUpdates, which every
// text's LateUpdate calls, or Commit). SetText is the exception: it commits at once.
//
// Layout, in font pixels times `scale`: lines split at '\n', each line placed by the
// anchor's column (left edge, centre or right edge at x = 0), the block by the anchor's
// row (bottom, middle or top at y = 0); offsets are whole pixels. One quad per drawn
// glyph (bottom-left, bottom-right, top-left, top-right; triangles (0, 3, 1), (0, 2, 3)).
// Only the first maxChars characters (UTF-16 code units) of the text are shown.
//
// Inline colours (when inlineStyling is on): "^1".."^9" switch to that entry of
// inlineColors (times the text's alpha), "^0" back to the text's colour, "^^" is a
// caret; a caret before anything else is dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DataValue.h"
#include "engine/Math.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

class Mesh;
class SpriteFont;

class SpriteText : public ComponentOf<SpriteText> {
public:
    using Anchor = SpriteBase::Anchor;

    SpriteText();
    // A copy keeps the settings and builds its own mesh when it wakes.
    SpriteText(const SpriteText& o);
    ~SpriteText() override;

    // --- as the game uses it ---
    const std::string& Text() const { return text_; }
    // Raises maxChars to the text's length when lower, sets the text, then applies every
    // queued text update at once: the new text is in the mesh when this returns.
    void SetText(std::string text);
    float Alpha() const { return color_.a; }
    // Keeps red, green and blue; goes through SetColor (queued).
    void SetAlpha(float alpha);
    // The text's renderer on or off (not the component's own switch).
    void SetRendererEnabled(bool on);

    // --- the toolkit's setters (queued) ---
    void SetTextQueued(std::string text);
    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    int maxChars() const { return maxChars_; }
    void SetMaxChars(int count);
    const std::string& fontName() const { return fontName_; }
    int fontSize() const { return fontSize_; }  // pixels
    void SetFont(std::string name, int pixelSize);
    Anchor anchor() const { return anchor_; }
    void SetAnchor(Anchor a);
    const Vector3& scale() const { return scale_; }
    void SetScale(const Vector3& s);
    int lineSpacing() const { return lineSpacing_; }  // extra pixels between lines
    void SetLineSpacing(int pixels);
    bool inlineStyling() const { return inlineStyling_; }
    void SetInlineStyling(bool on);
    const std::vector<Color>& inlineColors() const { return inlineColors_; }
    void SetInlineColors(std::vector<Color> colors);

    // --- committing ---
    bool pending() const { return pending_; }
    // Rebuilds the mesh now (and takes the text off the queue).
    void Commit();
    // Commits every queued text that still exists.
    static void ApplyPendingUpdates();
    static size_t PendingCount();

    // Rasterises, ahead of a first use, the glyphs that a text made from these parameters
    // (a "SpriteText" component's data in a scene or template) needs: its own text's and
    // the digits and signs of the numbers texts show, in its font and size. A text does
    // this for itself when it wakes; a game prepares the texts of templates it will make
    // later when its scene loads.
    static void PrepareGlyphs(const DataValue& params);

    // Null before the first commit.
    Mesh* mesh() const { return mesh_.get(); }
    // Null when the font cannot be found (logged once).
    SpriteFont* font();
    // The laid-out text's size in font pixels (before scale), as of the last commit.
    const Vector2& size() const { return size_; }

    // Parameters: "text", "font" (name, default "DejaVuSans"), "fontSize" (pixels, default
    // 32), "color", "anchor" (default UpperLeft), "maxChars" (default 16), "scale" ([x, y, z]
    // or one number), "lineSpacing" (pixels), "inlineStyling" (default true),
    // "inlineColors" (list of colours for ^1..^9).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Queue();

    std::string text_;
    Color color_ = Color::White();
    int maxChars_ = 16;
    static constexpr const char* kDefaultFont = "DejaVuSans";
    static constexpr int kDefaultFontSize = 32;  // pixels
    std::string fontName_ = kDefaultFont;
    int fontSize_ = kDefaultFontSize;
    Anchor anchor_ = Anchor::UpperLeft;
    Vector3 scale_{1.0f};
    int lineSpacing_ = 0;
    bool inlineStyling_ = true;
    std::vector<Color> inlineColors_;

    std::shared_ptr<SpriteFont> font_;
    bool fontResolved_ = false;
    std::uint64_t fontGeneration_ = 0;
    std::shared_ptr<Mesh> mesh_;
    Vector2 size_{0.0f};
    bool pending_ = false;
    bool queued_ = false;  // has an entry on the queue
};

}  // namespace mz
