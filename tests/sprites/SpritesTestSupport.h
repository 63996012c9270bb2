#pragma once
// Shared fixture of the sprite mesh tests: a stepped world, a collection "frames" on a
// 200 x 200 atlas made in memory (texel size 1), and the log captured.
//
//   0 "square"  x 0,   y 0, 100 x 100, pivot [0, 0]: uvs (0, 0.5) .. (0.5, 1)
//   1 "top"     x 100, y 0, 100 x 100, pivot [0.5, 1]: untrimmed centre (0, -50)
//   2 "dot"     x 0, y 100, 10 x 10, untrimmed [0, 0]: untrimmed bounds of no size
//   3 "bar"     x 100, y 100, 40 x 20, pivot [0, 0]
//   4 "wide"    x 0, y 120, 100 x 60, pivot [0, 0]: uvs (0, 0.1) .. (0.5, 0.4)
//   5 "box40"   x 140, y 100, 40 x 40, pivot [0, 0]
//   6 "mid"     x 100, y 150, 80 x 40, pivot [0, 0]

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/toolkit/SpriteCollection.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

class SpritesFixture : public WorldFixture {
protected:
    LogCapture log;

    SpritesFixture();
    ~SpritesFixture() override;

    const std::shared_ptr<SpriteCollection>& frames() const { return frames_; }
    // Changes a definition of the collection in place (shapes the atlas format cannot
    // describe: fewer corners, another physics engine).
    SpriteDefinition& EditDefinition(int id);
    // A new object with a component of type T that wakes with the collection set, as
    // scene data makes it.
    template <class T>
    T* Make(int spriteId, const std::string& name = "sprite") {
        GameObject* o = world.CreateObject(name);
        o->SetActive(false);
        auto* s = o->AddComponent<T>();
        s->SetCollection(frames_, spriteId);
        o->SetActive(true);
        return s;
    }

private:
    std::shared_ptr<SpriteCollection> frames_;
};

}  // namespace mz::test
