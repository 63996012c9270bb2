// Packages a scene or template file: its JSON without the whitespace between the tokens.
// The packaged scenes are two thirds indentation, which start-up would read and step
// over on every run.
//
//   mz_packjson SOURCE PACKAGED

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/DataJson.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mz_packjson SOURCE PACKAGED\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mz_packjson: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!mz::AcceptsDataJson(text)) {
        std::fprintf(stderr, "mz_packjson: %s is not JSON\n", argv[1]);
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), ignored);
    // Written beside the target and moved over it: an interrupted build leaves no half file.
    const std::string temporary = std::string(argv[2]) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << mz::CompactedDataJson(text);
        if (!out.flush()) {
            std::fprintf(stderr, "mz_packjson: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "mz_packjson: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
