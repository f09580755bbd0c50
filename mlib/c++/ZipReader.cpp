#include "mlib/c++/ZipReader.h"

#include "engine/base/Log.h"

#include <minizip/unzip.h>
#include <cstdio>
#include <memory>

namespace mlib {
namespace {

constexpr unsigned NAME_BUFFER_SIZE = 512;
constexpr unsigned PIECE_SIZE = 64 * 1024;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

Archive openArchive(const std::string& path) {
    Archive archive(unzOpen64(path.c_str()), unzClose);
    if (!archive) engine::log::error("can not open downloaded zip file %s", path.c_str());
    return archive;
}

bool readEntry(unzFile archive, ZipEntry& entry) {
    unz_file_info64 info{};
    char name[NAME_BUFFER_SIZE];
    if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= sizeof name) {
        engine::log::error("can not read file info");
        return false;
    }
    entry.name.assign(name, info.size_filename);
    entry.size = info.uncompressed_size;
    return true;
}

/// Visits the entries in order, with the archive positioned at each; stops at the first that the visit refuses.
template <class Visit>
bool forEachEntry(unzFile archive, const std::string& path, Visit visit) {
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(archive, &info) != UNZ_OK) {
        engine::log::error("can not read file global info of %s", path.c_str());
        return false;
    }
    for (ZPOS64_T index = 0; index < info.number_entry; ++index) {
        if (index > 0 && unzGoToNextFile(archive) != UNZ_OK) {
            engine::log::error("can not read next file");
            return false;
        }
        ZipEntry entry;
        if (!readEntry(archive, entry) || !visit(entry)) return false;
    }
    return true;
}

/// Never writes more than the entry declares: a piece that would pass it ends the entry as damaged.
bool inflate(unzFile archive, const ZipEntry& entry, std::FILE* file) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        engine::log::error("can not open file %s", entry.name.c_str());
        return false;
    }
    std::string piece(PIECE_SIZE, '\0');
    std::uint64_t written = 0;
    int result = 0;
    bool isWhole = true;
    while (isWhole && (result = unzReadCurrentFile(archive, piece.data(), PIECE_SIZE)) > 0) {
        const auto size = static_cast<std::uint64_t>(result);
        if (size > entry.size - written) {
            engine::log::error("%s inflates to more than its %llu bytes", entry.name.c_str(),
                               static_cast<unsigned long long>(entry.size));
            isWhole = false;
        } else if (std::fwrite(piece.data(), 1, size, file) != size) {
            engine::log::error("can not write %s", entry.name.c_str());
            isWhole = false;
        }
        written += size;
    }
    // Closing is what reports a wrong checksum.
    const int closed = unzCloseCurrentFile(archive);
    const int error = result < 0 ? result : closed;
    if (isWhole && error != UNZ_OK)
        engine::log::error("can not read zip file %s, error code is %d", entry.name.c_str(), error);
    return isWhole && error == UNZ_OK && written == entry.size;
}

}  // namespace

std::optional<std::vector<ZipEntry>> list_zip(const std::string& path) {
    const Archive archive = openArchive(path);
    std::vector<ZipEntry> entries;
    const bool isRead = archive && forEachEntry(archive.get(), path, [&](const ZipEntry& entry) {
                            entries.push_back(entry);
                            return true;
                        });
    return isRead ? std::optional(std::move(entries)) : std::nullopt;
}

bool extract_zip(const std::string& path, const std::function<std::string(const ZipEntry&)>& target) {
    const Archive archive = openArchive(path);
    engine::log::info("start uncompressing");
    return archive && forEachEntry(archive.get(), path, [&](const ZipEntry& entry) {
               if (entry.isFolder()) return true;
               const std::string destination = target(entry);
               File file(std::fopen(destination.c_str(), "wb"), std::fclose);
               if (!file) {
                   engine::log::error("can not open destination file %s", destination.c_str());
                   return false;
               }
               return inflate(archive.get(), entry, file.get()) && std::fflush(file.get()) == 0;
           });
}

}  // namespace mlib
