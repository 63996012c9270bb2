#pragma once
// Shared fixtures: a headless world stepped with a fixed frame time, and a throwaway
// assets folder for scene and template files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/World.h"
#include "tests/support/TempDir.h"

namespace mz::test {

// 1/64 s: stored exactly in a float, so sums of frames compare exactly.
constexpr float kFrame = 1.0f / 64.0f;

class WorldFixture : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
};

// A temporary assets folder that Resources reads from while the object lives.
class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes assets/<relative> with the given text.
    void Write(const std::string& relative, const std::string& text);
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

}  // namespace mz::test
