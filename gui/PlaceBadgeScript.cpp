/*
 * Computes a badge colour from a place and the length of the list, then applies it to the
 * background sprite. The first three places come from a fixed table, and later ones are mixed in
 * hue, saturation and brightness before conversion to RGB.
 */
#include "gui/PlaceBadgeScript.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

namespace {
constexpr Color kBackgroundColors[3] = {
    {1.0f, 1.0f, 0.0f, 1},                             // ffff00
    {1.0f, 1.0f, 1.0f, 1},                             // ffffff
    {0xef / 255.0f, 0xa9 / 255.0f, 0x65 / 255.0f, 1},  // efa965
};
constexpr PlaceBadgeScript::Hsb kLerpFrom{0, 0.7f, 0.8f, 1};
constexpr PlaceBadgeScript::Hsb kLerpTo{0.95f, 0.8f, 0.9f, 1};
}  // namespace

PlaceBadgeScript::Hsb PlaceBadgeScript::Lerp(Hsb from, Hsb to, float t) {
    // Black has no meaningful hue or saturation and grey no meaningful hue, so these are borrowed
    // from the other end to avoid a tint that neither colour has.
    if (from.b == 0) {
        from.h = to.h;
        from.s = to.s;
    } else if (to.b == 0) {
        to.h = from.h;
        to.s = from.s;
    }
    if (from.s == 0)
        from.h = to.h;
    else if (to.s == 0)
        to.h = from.h;
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.h, to.h), mix(from.s, to.s), mix(from.b, to.b), mix(from.a, to.a)};
}

Color PlaceBadgeScript::ColorFor(int index, int max) {
    const int i = std::max(0, index);
    // The length is raised to at least 1 and at least the index, which rules out division by zero
    // and a share above 1.
    const int m = std::max(i, std::max(1, max));
    if (i < 3) return kBackgroundColors[i];
    // Place index 5 of 20 gives t = 0.25, hence hue 0.2375, saturation 0.725 and brightness 0.825.
    const float t = std::clamp(static_cast<float>(i) / static_cast<float>(m), 0.0f, 1.0f);
    const Hsb c = Lerp(kLerpFrom, kLerpTo, t);
    Color rgb = Color::HSVToRGB(c.h, c.s, c.b);
    rgb.a = c.a;
    return rgb;
}

void PlaceBadgeScript::Load(const ComponentParams& params) {
    backgroundPath_ = params.String("background");
}

void PlaceBadgeScript::Awake() {
    if (backgroundPath_.empty()) {
        // A background assigned beforehand is kept.
        if (!background) background = gameObject().GetComponent<SpriteBase>();
    } else
        ScenePaths::BindPath(background, gameObject(), backgroundPath_);
}

void PlaceBadgeScript::Init(int index, int max) {
    if (background) background->SetColor(ColorFor(index, max));
}

}  // namespace mz
