#pragma once
// A fast reader for the PNGs the art tool writes (8-bit RGBA, not interlaced, no chunk but
// the header, the image data and the end): libdeflate inflates about three times as fast
// as zlib, which is most of decoding an atlas. It reads only what it is sure of, pixel for
// pixel what libpng's simplified reader gives for RGBA; any other file, or any doubt (a
// bad checksum, any other chunk, a stream that does not end where the image does), it
// leaves to libpng, which decodes it or names what is wrong.

#include <cstddef>
#include <cstdint>
#include <span>

namespace mz {

class RgbaPngReader {
public:
    // False where the game is built without libdeflate (the browser): libpng reads all.
    static bool Available();
    // Bytes `Decode` needs at `out`: the image's rows with their filter bytes.
    static std::size_t WorkBytes(int width, int height);
    // Decodes the whole PNG `file`, whose header declares width x height pixels, into
    // out[0, width * height * 4) as RGBA rows from the top; `out` holds WorkBytes. False
    // when it leaves the file to libpng (out's bytes are then anything).
    static bool Decode(std::span<const std::uint8_t> file, int width, int height, std::uint8_t* out);
};

}  // namespace mz
