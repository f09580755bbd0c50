/*
 * Locates the build folder through the running executable, reads whole files and keeps scratch
 * folders that go with their object. Fixture paths therefore do not depend on the working
 * directory.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

fs::path buildFolder() {
    // For build/debug/bin/tests the first parent is bin and the second build/debug.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path fixture(const std::string& relativePath) {
    return buildFolder() / "test-sources" / relativePath;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "cardbattle-XXXXXX";
    // mkdtemp replaces the six X in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports instead of throwing, which a destructor must not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& relativePath, std::string_view content) const {
    const fs::path file = path_ / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace support
