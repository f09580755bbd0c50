#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mlib {

struct ZipEntry {
    /// As the archive has it: not to be trusted as a path.
    std::string name;
    std::string bytes;

    bool isFolder() const { return name.ends_with('/'); }
};

/// Every entry of a zip file, in archive order. Nothing, and a line in the log, when any part of it is damaged.
std::optional<std::vector<ZipEntry>> read_zip(const std::string& path);

}  // namespace mlib
