// Arbitrary bytes as a downloaded picture: no crash, no sanitizer report, no hang. A
// picture decodes only at the size its header declares, within the side limit, with a
// pixel for every cell; one that does not decode says why.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/http/ImageDecoder.h"
#include "fuzz/FuzzSupport.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_image: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    int width = 0;
    int height = 0;
    const bool declared = mz::ImageDecoder::ReadDeclaredSize(bytes, width, height);
    std::string why;
    const auto texture = mz::ImageDecoder::Decode(bytes, "fuzz", why);
    if (!texture) {
        if (why.empty()) Fail("a refused picture without a reason");
        return 0;
    }
    if (!declared) Fail("a picture decoded without a header the decoder reads");
    if (width > mz::ImageDecoder::kMaxSide || height > mz::ImageDecoder::kMaxSide)
        Fail("a picture past the side limit decoded");
    if (texture->width() != width || texture->height() != height) Fail("the picture is not the size it declared");
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (texture->pixels().size() != cells * 4) Fail("the pixels do not cover the picture");
    return 0;
}
