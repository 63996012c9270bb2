#pragma once
// The picture size of the capture tools, chosen from the screen's aspect: near 3:4
// gives 3072 x 4096, near 9:16 gives 2160 x 3840, anything else 1920 x 1080
// ("near": within 5 % either way).

namespace mz {

struct CaptureSize {
    int width;
    int height;
    static CaptureSize ForScreen(int screenWidth, int screenHeight);
};

}  // namespace mz
