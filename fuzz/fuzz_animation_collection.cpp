// Arbitrary text as an animation collection file: no crash, no sanitizer report, no
// runaway allocation; what is read keeps its promises (frames per second above 0, frame
// counts within the limit) and copies whole.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "animation/vAnimationCollectionFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto collection = mz::vAnimationCollectionFile::Parse(text, "fuzz.json");
    if (!collection) return 0;
    if (collection->fps <= 0) std::abort();
    for (const auto& anim : collection->anims) {
        if (!anim) std::abort();
        if (anim->lengthFrames > mz::vAnimationCollectionFile::kMaxFrames) std::abort();
    }
    mz::vAnimationCollectionDefinition copy;
    copy.CopyFrom(*collection);
    if (copy.anims.size() != collection->anims.size()) std::abort();
    return 0;
}
