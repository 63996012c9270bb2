#pragma once
// A soft blur of RGBA8 pixels on the CPU, for frozen backdrops: the picture is reduced
// to a quarter of its size, blurred there with `iterations` passes of a separable box
// filter whose reach grows by one pixel per pass, and stretched back with bilinear
// filtering. More iterations give a softer picture; 0 still softens by the reduction.

#include <cstdint>
#include <vector>

namespace mz {

class ImageBlur {
public:
    // Rows from the top, 4 bytes per pixel; the size must be width * height * 4 (other
    // sizes are left unchanged). Negative iterations count as 0.
    static void Blur(std::vector<std::uint8_t>& rgba, int width, int height, int iterations);
};

}  // namespace mz
