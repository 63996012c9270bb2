/*
 * Sorts the screen's aspect into one of three fixed sizes; a height of zero or less counts as
 * aspect 0 and gives 1920 x 1080.
 */
#include "services/CaptureSize.h"

namespace mz {
namespace {
bool Near(float v, float r) {
    // Both bounds are exclusive: for 0.75 the aspect must lie between 0.7125 and 0.7875.
    return 0.95f * r < v && v < 1.05f * r;
}
}  // namespace

CaptureSize CaptureSize::ForScreen(int screenWidth, int screenHeight) {
    const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0.0f;
    if (Near(aspect, 0.75f)) return {3072, 4096};
    if (Near(aspect, 0.5625f)) return {2160, 3840};
    return {1920, 1080};
}

}  // namespace mz
