/*
 * Writes the entries in the given order to an archive in a temporary folder and returns that
 * file's bytes.
 */
#include "tests/support/Zip.h"

#include <minizip/zip.h>

#include "tests/support/Folders.h"

namespace support {

std::string zipOf(const std::vector<std::pair<std::string, std::string>>& contents, bool deflates) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "a.zip";
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : contents) {
        // Method 0 stores the bytes unchanged; deflating uses the strongest level.
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, deflates ? Z_DEFLATED : 0,
                            deflates ? Z_BEST_COMPRESSION : 0);
        zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(archive);
    }
    // Closing writes the central directory, without which the file is no readable archive, so
    // reading comes after it.
    zipClose(archive, nullptr);
    return readFile(path);
}

}  // namespace support
