#pragma once
// A fresh, empty directory, removed again with everything in it on destruction.

#include <filesystem>
#include <string>
#include <vector>

namespace mz::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A new directory under the system's temporary folder whose name starts with prefix.
std::filesystem::path MakeUniqueTempDir(const char* prefix);

void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& file);
// Files in dir whose name starts with prefix.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, const std::string& prefix);

}  // namespace mz::test
