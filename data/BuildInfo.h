#pragma once
// The two build flags, set when the game is built (CMake options MZ_DEBUG and
// MZ_ANDROID_VERSION); nothing changes them at run time.

#include "data/Constants.h"

#ifndef MZ_ANDROID_VERSION
#define MZ_ANDROID_VERSION 0
#endif

namespace mz {

class BuildInfo {
public:
    BuildInfo() = delete;

    // Debug build: logging on, development server, the board's debug tuning.
#if defined(MZ_DEBUG) && MZ_DEBUG
    static constexpr bool IS_DEBUG = true;
#else
    static constexpr bool IS_DEBUG = false;
#endif

    // Store variant: Constants::ANDROID_VERSION_GOOGLE or Constants::ANDROID_VERSION_AMAZON.
    static constexpr int ANDROID_VERSION = MZ_ANDROID_VERSION;
    static_assert(ANDROID_VERSION == Constants::ANDROID_VERSION_GOOGLE ||
                      ANDROID_VERSION == Constants::ANDROID_VERSION_AMAZON,
                  "MZ_ANDROID_VERSION must be 0 (Google Play) or 1 (Amazon)");
};

}  // namespace mz
