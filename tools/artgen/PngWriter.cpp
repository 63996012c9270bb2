#include "tools/artgen/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace mz::artgen {

namespace {

// Closes the file on every path out, including libpng's longjmp.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

}  // namespace

bool PngWriter::Write(const std::filesystem::path& path, const Image& image) {
    std::FILE* raw = std::fopen(path.c_str(), "wb");
    if (!raw) {
        std::fprintf(stderr, "artgen: cannot open %s for writing\n", path.c_str());
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(raw);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Row pointers live outside the setjmp scope so nothing with a destructor is
    // skipped by a longjmp.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
    const auto* base = reinterpret_cast<const png_byte*>(image.pixels().data());
    for (int y = 0; y < image.height(); ++y) {
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(base + static_cast<std::size_t>(y) * image.width() * 4);
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fprintf(stderr, "artgen: cannot encode %s\n", path.c_str());
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Written to decode fast, since the game decodes an atlas when it is first drawn (the
    // splash in the first frame): rows unfiltered, as undoing libpng's adaptive filters
    // (Paeth above all) costs as much as inflating, and deflate at level 3, whose long
    // matches inflate faster than those of the lazy levels 4 to 9. The atlases decode in
    // about half the time (the splash in 1.2 ms instead of 3.6 ms) for files at most a
    // fifth larger (the splash's and the texts' smaller).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    // Image data in chunks of 64 KB instead of libpng's 8 KB: a start-up reads an atlas's
    // header and walks its chunks on disk to see the file whole, one read a chunk.
    png_set_compression_buffer_size(png, 64 * 1024);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.get()) == 0;
}

}  // namespace mz::artgen
