/*
 * Lays out UTF-8 text as glyph quads in one mesh and puts rebuilds off until a shared queue is
 * applied. Most setters compare, store and then call Queue; ApplyPendingUpdates drains the queue
 * and calls Commit on each text still marked pending. Commit decodes the text into coloured lines,
 * fetches the glyphs from the shared SpriteFont, then emits the quads. It also notes the font's
 * atlas generation, so that LateUpdate can rebuild a text whose uvs went stale because another
 * text made the atlas grow.
 */
#include "engine/toolkit/SpriteText.h"

#include <cmath>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/SpriteFont.h"

namespace mz {
namespace {

// The entries are Refs, and a destroyed text is skipped when its Ref yields null, so nothing has
// to be taken off the queue on destruction.
std::vector<Ref<SpriteText>>& PendingQueue() {
    static std::vector<Ref<SpriteText>> queue;
    return queue;
}

// Next code point of UTF-8 text; malformed bytes read as U+FFFD.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The lead byte gives the number of continuation bytes. For E2 82 AC, extra is 2 and the mask
    // 0x3F >> 2 keeps 0x02; the next two bytes add six bits each, giving U+20AC. A stray
    // continuation byte (0x80 to 0xBF) gets -1.
    int extra = b >= 0xF0 ? 3 : (b >= 0xE0 ? 2 : (b >= 0xC0 ? 1 : -1));
    if (extra < 0 || b >= 0xF8) return 0xFFFD;
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so a character that follows a truncated sequence is
        // still read.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp > 0x10FFFF ? 0xFFFD : cp;
}

// Counts as Commit does: code points from U+10000 up take two units, a surrogate pair in UTF-16.
// SetText relies on the two agreeing, or a long text would be cut.
int Utf16Length(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) n += NextCodePoint(s, i) >= 0x10000 ? 2 : 1;
    return n;
}

struct Char {
    char32_t cp;
    Color32 color;
};

// What the numbers texts show (scores, counts, clocks, bonuses) are made of.
constexpr std::string_view kNumberGlyphs = "0123456789+-x%.,:/ ";

// Called for the side effect: GetGlyph rasterises what the font does not hold yet, and the glyph
// itself is ignored.
void Prepare(SpriteFont& font, std::string_view text) {
    const std::string s(text);
    for (size_t i = 0; i < s.size();) (void)font.GetGlyph(NextCodePoint(s, i));
}

}  // namespace

void SpriteText::PrepareGlyphs(const DataValue& params) {
    if (!params.IsObject()) return;
    std::shared_ptr<SpriteFont> font;
    std::string text;
    try {
        // Read as Load reads them; a text whose data is wrong fails where it is made.
        const ComponentParams p(params, "", "");
        const int size = p.Int("fontSize", kDefaultFontSize);
        if (size < 1) return;
        font = SpriteFont::Get(p.String("font", kDefaultFont), size);
        text = p.String("text");
    } catch (const AssetError&) {
        return;
    }
    if (!font) return;
    Prepare(*font, kNumberGlyphs);
    Prepare(*font, text);
}

// With this single entry "^1" is the only code that changes the colour; "^2" to "^9" give the
// text's own colour until more are set.
SpriteText::SpriteText() : inlineColors_{Color(1.0f, 0.8f, 0.2f, 1.0f)} {}

// Only settings are copied. Mesh, font, pending_ and queued_ keep their initial values, because a
// copied queued_ would claim a queue entry the copy does not have. A new setting must be added to
// this list by hand.
SpriteText::SpriteText(const SpriteText& o)
    : ComponentOf<SpriteText>(o),
      text_(o.text_),
      color_(o.color_),
      maxChars_(o.maxChars_),
      fontName_(o.fontName_),
      fontSize_(o.fontSize_),
      anchor_(o.anchor_),
      scale_(o.scale_),
      lineSpacing_(o.lineSpacing_),
      inlineStyling_(o.inlineStyling_),
      inlineColors_(o.inlineColors_) {}

SpriteText::~SpriteText() = default;

// ---------------------------------------------------------------- setters

void SpriteText::SetText(std::string text) {
    // The limit only rises here: 20 units with a limit of 16 make it 20, and a shorter text later
    // leaves it at 20.
    const int length = Utf16Length(text);
    if (maxChars_ < length) maxChars_ = length;
    SetTextQueued(std::move(text));
    Queue();  // even when unchanged: the caller expects the mesh to be current
    ApplyPendingUpdates();
}

void SpriteText::SetAlpha(float alpha) {
    SetColor({color_.r, color_.g, color_.b, alpha});
}

void SpriteText::SetRendererEnabled(bool on) {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->SetEnabled(on);
}

void SpriteText::SetTextQueued(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Queue();
}

void SpriteText::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    Queue();
}

void SpriteText::SetMaxChars(int count) {
    // Clamped before the comparison, so a negative count on a text already at 0 queues nothing.
    count = count < 0 ? 0 : count;
    if (count == maxChars_) return;
    maxChars_ = count;
    Queue();
}

void SpriteText::SetFont(std::string name, int pixelSize) {
    if (name == fontName_ && pixelSize == fontSize_) return;
    fontName_ = std::move(name);
    fontSize_ = pixelSize;
    // Both must be reset, or font() would go on returning the earlier result, even a null one.
    font_.reset();
    fontResolved_ = false;
    Queue();
}

void SpriteText::SetAnchor(Anchor a) {
    if (a == anchor_) return;
    anchor_ = a;
    Queue();
}

void SpriteText::SetScale(const Vector3& s) {
    if (s == scale_) return;
    scale_ = s;
    Queue();
}

void SpriteText::SetLineSpacing(int pixels) {
    if (pixels == lineSpacing_) return;
    lineSpacing_ = pixels;
    Queue();
}

void SpriteText::SetInlineStyling(bool on) {
    if (on == inlineStyling_) return;
    inlineStyling_ = on;
    Queue();
}

void SpriteText::SetInlineColors(std::vector<Color> colors) {
    inlineColors_ = std::move(colors);
    Queue();
}

// ---------------------------------------------------------------- queue

void SpriteText::Queue() {
    // Set before the early return. A direct Commit clears pending_ but leaves the queue entry, so
    // a later change has to mark the text again or that entry would be skipped.
    pending_ = true;
    if (queued_) return;  // its entry is still on the queue
    queued_ = true;
    PendingQueue().emplace_back(this);
}

void SpriteText::ApplyPendingUpdates() {
    // Swapped out first: a commit may queue texts again (they wait for the next call).
    std::vector<Ref<SpriteText>> queue;
    queue.swap(PendingQueue());
    for (const auto& ref : queue)
        if (SpriteText* t = ref.Get()) {
            // Cleared before Commit, so that a change made during the commit gets a new entry on
            // the fresh queue.
            t->queued_ = false;
            if (t->pending_) t->Commit();
        }
}

size_t SpriteText::PendingCount() {
    size_t n = 0;
    for (const auto& ref : PendingQueue())
        if (ref && ref->pending_) ++n;
    return n;
}

// ---------------------------------------------------------------- lifecycle

void SpriteText::Awake() {
    if (SpriteFont* f = font()) Prepare(*f, kNumberGlyphs);
    Commit();
}

void SpriteText::LateUpdate() {
    ApplyPendingUpdates();
    // Checked after the queue is applied, since those commits may themselves have grown the atlas
    // this text shares.
    if (font_ && font_->generation() != fontGeneration_) Commit();
}

void SpriteText::OnDestroy() {
    // A mesh that other code put on the filter is left alone.
    if (auto* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh() == mesh_)
        filter->SetSharedMesh(nullptr);
    mesh_.reset();
    pending_ = false;
}

SpriteFont* SpriteText::font() {
    // The flag records the attempt, not its success: a missing font stays null without a new
    // search at each commit, until SetFont.
    if (!fontResolved_) {
        font_ = SpriteFont::Get(fontName_, fontSize_);
        fontResolved_ = true;
    }
    return font_.get();
}

// ---------------------------------------------------------------- layout

void SpriteText::Commit() {
    pending_ = false;
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    // The same mesh object is cleared and refilled, so the filter's pointer to it stays valid
    // across commits.
    mesh_->Clear();
    size_ = Vector2(0.0f);
    SpriteFont* f = font();

    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<MeshFilter>();
    if (filter->sharedMesh() != mesh_) filter->SetSharedMesh(mesh_);
    MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<MeshRenderer>();
    // Without a font the emptied mesh is still published, so the old text disappears and size() is
    // zero.
    if (!f) {
        mesh_->MarkChanged();
        return;
    }
    if (renderer->sharedMaterial() != f->material()) renderer->SetSharedMaterial(f->material());

    // Characters per line, with their colours, cut at maxChars UTF-16 units.
    const Color32 base = SpriteBase::ToVertexColor(color_, false);
    Color32 current = base;
    std::vector<std::vector<Char>> lines(1);
    int units = 0;
    for (size_t i = 0; i < text_.size();) {
        const char32_t cp = NextCodePoint(text_, i);
        // Units count the raw text, colour codes and line breaks included: "^1AB" with a limit of
        // 3 shows only "A". A two-unit character with one unit left is dropped whole.
        units += cp >= 0x10000 ? 2 : 1;
        if (units > maxChars_) break;
        if (cp == U'^' && inlineStyling_) {
            if (i >= text_.size()) break;
            const size_t at = i;
            const char32_t next = NextCodePoint(text_, i);
            units += 1;
            if (next >= U'0' && next <= U'9') {
                const int k = static_cast<int>(next - U'0');
                // "^1" is entry 0 of the list. A digit past its end acts like "^0".
                if (k == 0 || k > static_cast<int>(inlineColors_.size())) {
                    current = base;
                } else {
                    Color c = inlineColors_[static_cast<size_t>(k - 1)];
                    // Multiplying by the text's alpha makes inline colours fade along with the
                    // rest.
                    c.a *= color_.a;
                    current = SpriteBase::ToVertexColor(c, false);
                }
                continue;
            }
            // A second caret passes this test and falls through, so that one caret is added to the
            // line.
            if (next != U'^') {
                units -= 1;
                i = at;  // a stray caret is dropped; what follows is read as usual
                continue;
            }
        }
        if (cp == U'\n') {
            // A trailing line break leaves an empty last line, which still counts in the block
            // height.
            lines.emplace_back();
            continue;
        }
        // Dropped so that "\r\n" breaks the line once.
        if (cp == U'\r') continue;
        lines.back().push_back({cp, current});
    }

    // Glyphs first: rasterising may grow the atlas and move every uv.
    std::vector<std::vector<SpriteFont::Glyph>> glyphs(lines.size());
    std::vector<int> widths(lines.size(), 0);
    for (size_t l = 0; l < lines.size(); ++l) {
        char32_t previous = 0;
        int pen = 0;
        for (const Char& c : lines[l]) {
            pen += f->Kerning(previous, c.cp);
            glyphs[l].push_back(f->GetGlyph(c.cp));
            pen += glyphs[l].back().advance;
            previous = c.cp;
        }
        widths[l] = pen;
    }
    // Read only after every glyph is in; an earlier value would make LateUpdate rebuild again if
    // this text grew the atlas.
    fontGeneration_ = f->generation();

    const int lineHeight = f->lineSkip() + lineSpacing_;
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    const Vector2 fa = SpriteBase::AnchorFraction(anchor_);
    // Truncation keeps offsets whole: a block of 37 pixels with fraction 0.5 gives 37 - 18 = 19,
    // so it spans -18 to 19.
    const int top = blockHeight - static_cast<int>(std::trunc(static_cast<float>(blockHeight) * fa.y));
    int maxWidth = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        maxWidth = std::max(maxWidth, widths[l]);
        const int baseline = top - f->ascent() - static_cast<int>(l) * lineHeight;
        int pen = -static_cast<int>(std::trunc(static_cast<float>(widths[l]) * fa.x));
        char32_t previous = 0;
        for (size_t k = 0; k < lines[l].size(); ++k) {
            // The pen must advance exactly as in the measuring pass above, or the widths used for
            // alignment would be off.
            pen += f->Kerning(previous, lines[l][k].cp);
            previous = lines[l][k].cp;
            const SpriteFont::Glyph& g = glyphs[l][k];
            if (g.drawn) {
                const float x0 = static_cast<float>(pen + g.left), x1 = x0 + static_cast<float>(g.width);
                const float y0 = static_cast<float>(baseline + g.bottom), y1 = y0 + static_cast<float>(g.height);
                const int first = mesh_->vertexCount();
                for (const float y : {y0, y1})
                    for (const float x : {x0, x1}) mesh_->vertices.push_back(Vector3(x, y, 0.0f) * scale_);
                // Atlas rows count downwards, so the quad's bottom edge takes atlasY + height. The
                // uv order has to match the vertices: bottom pair first.
                mesh_->uv.push_back(f->Uv(g.atlasX, g.atlasY + g.height));
                mesh_->uv.push_back(f->Uv(g.atlasX + g.width, g.atlasY + g.height));
                mesh_->uv.push_back(f->Uv(g.atlasX, g.atlasY));
                mesh_->uv.push_back(f->Uv(g.atlasX + g.width, g.atlasY));
                mesh_->colors32.insert(mesh_->colors32.end(), 4, lines[l][k].color);
                mesh_->triangles.insert(mesh_->triangles.end(),
                                        {first, first + 3, first + 1, first, first + 2, first + 3});
            }
            pen += g.advance;
        }
    }
    // The width is the longest pen travel, not the glyphs' outlines, and the height includes
    // lineSpacing_ after the last line too.
    size_ = {static_cast<float>(maxWidth), static_cast<float>(blockHeight)};
    mesh_->RecalculateBounds();
    mesh_->MarkChanged();
}

// An absent key keeps the member's current value. Nothing is queued here; the Commit in Awake
// picks the values up.
void SpriteText::Load(const ComponentParams& params) {
    text_ = params.String("text", text_);
    fontName_ = params.String("font", fontName_);
    fontSize_ = params.Int("fontSize", fontSize_);
    if (fontSize_ < 1) params.Fail("'fontSize' must be at least 1");
    color_ = params.ColorValue("color", color_);
    anchor_ = SpriteBase::ReadAnchor(params, "anchor", anchor_);
    maxChars_ = params.Int("maxChars", maxChars_);
    if (maxChars_ < 0) params.Fail("'maxChars' must not be negative");
    // One number scales all three axes: 2 becomes (2, 2, 2).
    if (const DataValue* s = params.Raw("scale"); s && s->IsNumber())
        scale_ = Vector3(s->AsFloat());
    else
        scale_ = params.Vec3("scale", scale_);
    lineSpacing_ = params.Int("lineSpacing", lineSpacing_);
    inlineStyling_ = params.Bool("inlineStyling", inlineStyling_);
    if (const DataValue* list = params.Raw("inlineColors")) {
        if (!list->IsArray()) params.Fail("'inlineColors' must be a list of colours");
        // A given list replaces the default colour rather than adding to it.
        inlineColors_.clear();
        for (const DataValue& c : *list) {
            const std::optional<Color> color = ComponentParams::ColorOf(c);
            if (!color) params.Fail("'inlineColors' must hold colours ([r, g, b], [r, g, b, a] or \"#rrggbb\")");
            inlineColors_.push_back(*color);
        }
    }
}

}  // namespace mz
