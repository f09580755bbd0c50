#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mlib {

struct ZipEntry {
    /// As the archive has it: not to be trusted as a path.
    std::string name;
    /// What the archive says that the entry inflates to; it is held to that.
    std::uint64_t size = 0;

    bool isFolder() const { return name.ends_with('/'); }
};

/// Every entry of a zip file, in archive order, as its directory lists them; nothing is inflated. Nothing, and a line
/// in the log, when the directory is damaged.
std::optional<std::vector<ZipEntry>> list_zip(const std::string& path);

/// Inflates each file entry, in archive order, into the file that `target` names for it, piece by piece, so that no
/// entry is ever held whole. An entry that is damaged, that inflates to more or less than it declares, or whose file
/// cannot be written fails the whole, with a line in the log; what was written before stays.
bool extract_zip(const std::string& path, const std::function<std::string(const ZipEntry&)>& target);

}  // namespace mlib
