#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// build/<preset>, which holds bin/, resources/ and server/.
std::filesystem::path buildFolder();

/// A file under tests/.
std::filesystem::path fixture(const std::string& relativePath);

std::string readFile(const std::filesystem::path& path);

/// An empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Writes a file, making its folders, and returns its full path.
    std::string write(const std::string& relativePath, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace support
