#include "mlib/c++/ZipReader.h"

#include "engine/base/Log.h"

#include <minizip/unzip.h>
#include <memory>

namespace mlib {
namespace {

constexpr unsigned NAME_BUFFER_SIZE = 512;
constexpr unsigned PIECE_SIZE = 8192;

bool readName(unzFile archive, ZipEntry& entry) {
    unz_file_info info{};
    char name[NAME_BUFFER_SIZE];
    if (unzGetCurrentFileInfo(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= sizeof name) {
        engine::log::error("can not read file info");
        return false;
    }
    entry.name.assign(name, info.size_filename);
    return true;
}

bool readBytes(unzFile archive, ZipEntry& entry) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        engine::log::error("can not open file %s", entry.name.c_str());
        return false;
    }
    char piece[PIECE_SIZE];
    int result = 0;
    while ((result = unzReadCurrentFile(archive, piece, sizeof piece)) > 0)
        entry.bytes.append(piece, static_cast<std::size_t>(result));

    // Closing is what reports a wrong checksum.
    const int closed = unzCloseCurrentFile(archive);
    const int error = result < 0 ? result : closed;
    if (error != UNZ_OK) engine::log::error("can not read zip file %s, error code is %d", entry.name.c_str(), error);
    return error == UNZ_OK;
}

}  // namespace

std::optional<std::vector<ZipEntry>> read_zip(const std::string& path) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(path.c_str()), unzClose);
    if (!archive) {
        engine::log::error("can not open downloaded zip file %s", path.c_str());
        return std::nullopt;
    }
    unz_global_info info{};
    if (unzGetGlobalInfo(archive.get(), &info) != UNZ_OK) {
        engine::log::error("can not read file global info of %s", path.c_str());
        return std::nullopt;
    }

    engine::log::info("start uncompressing");
    std::vector<ZipEntry> entries;
    while (entries.size() < info.number_entry) {
        if (!entries.empty() && unzGoToNextFile(archive.get()) != UNZ_OK) {
            engine::log::error("can not read next file");
            return std::nullopt;
        }
        ZipEntry& entry = entries.emplace_back();
        if (!readName(archive.get(), entry) || (!entry.isFolder() && !readBytes(archive.get(), entry)))
            return std::nullopt;
    }
    return entries;
}

}  // namespace mlib
