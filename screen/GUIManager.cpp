#include "screen/GUIManager.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

struct ScreenPixels {
    float width = 0, height = 0, dpi = 0;
};

ScreenPixels MeasureScreen() {
    if (!World::HasCurrent()) return {};
    const World& w = World::Current();
    return {static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight()), w.screenDpi()};
}

}  // namespace

std::unique_ptr<GUIManager> GUIManager::s_Instance;

GUIManager* GUIManager::Instance() {
    if (!s_Instance) {
        s_Instance.reset(new GUIManager());
        s_Instance->init();
    }
    return s_Instance.get();
}

void GUIManager::Clear() {
    s_Instance.reset(new GUIManager());
    s_Instance->init();
}

void GUIManager::init() {
    if (initialized) return;
    _isMobile = true;
    const ScreenPixels screen = MeasureScreen();
    const float a = std::min(screen.width, screen.height), b = std::max(screen.width, screen.height);
    Utils::DebugLog("Screen: %f x %f", a, b);

    const float dpcm = screen.dpi / 2.54f;
    const float diagonal = dpcm > 0.01f ? std::sqrt(a * a + b * b) / dpcm : 0.0f;  // centimetres
    _isTablet = diagonal > 16;
    _isCellphone = diagonal > 0.01f && diagonal < 14;
    Utils::DebugLog("Diagonal in cm: %.1f, dpcm: %.1f", diagonal, dpcm);

    _designWidth = 1280;
    _designHeight = 2272;
    if (a <= 0) {
        // No screen to measure (no world yet, or a window of no size): the design canvas
        // rather than a division by zero.
        _virtualWidth = _designWidth;
        _virtualHeight = _designHeight;
    } else {
        const float aspect = b / a;
        // The lower bound compares in single precision, the upper one widened: an aspect of
        // exactly 1.77 and everything up to 1.78 get the design canvas.
        if (aspect < 1.77f) {
            _virtualHeight = 2272;
            _virtualWidth = 2272 / aspect;
        } else {
            _virtualWidth = 1280;
            _virtualHeight = static_cast<double>(aspect) > 1.78 ? aspect * 1280 : 2272;
        }
    }
    // Our first frame is frame 1: the model stays provisional through it.
    if (World::HasCurrent() && World::Current().frameCount() > 1) initialized = true;
}

float GUIManager::VirtualWidth() {
    init();
    return _virtualWidth;
}
float GUIManager::VirtualHeight() {
    init();
    return _virtualHeight;
}
float GUIManager::DesignWidth() {
    init();
    return _designWidth;
}
float GUIManager::DesignHeight() {
    init();
    return _designHeight;
}
bool GUIManager::IsMobile() {
    init();
    return _isMobile;
}
bool GUIManager::IsTablet() {
    init();
    return _isTablet;
}
bool GUIManager::IsCellphone() {
    init();
    return _isCellphone;
}

float GUIManager::AspectRatio() {
    const ScreenPixels screen = MeasureScreen();
    const float a = std::min(screen.width, screen.height), b = std::max(screen.width, screen.height);
    return a > 0 ? b / a : 1.0f;
}

int GUIManager::GetCursor() {
    const int result = _cursorThisFrame == _cursor ? CURSOR_NO_CHANGE : _cursorThisFrame;
    _cursor = _cursorThisFrame;
    _cursorThisFrame = CURSOR_ARROW;
    return result;
}

}  // namespace mz
