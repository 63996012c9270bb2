/*
 * Gives tests directories under a random name and small helpers to write, read and list the files
 * in them.
 */
#include "tests/support/TempDir.h"

#include <fstream>
#include <iterator>
#include <random>

namespace mz::test {

std::filesystem::path MakeUniqueTempDir(const char* prefix) {
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() / (std::string(prefix) + std::to_string(rd()));
        // create_directories returns false when the directory was already there, so a name in use
        // leads to another draw. A real failure throws and ends the loop.
        if (std::filesystem::create_directories(p)) return p;
    }
}

TempDir::TempDir() : path_(MakeUniqueTempDir("mz-test-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // rfind from position 0 can match only at the start of the name.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

}  // namespace mz::test
