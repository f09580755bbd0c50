/*
 * Maps names to paths in the file store, sets the order in which folders are searched, and writes
 * files and archives into the store. saveFile and unpack follow the same path: refuse names that
 * could leave the folder, make the parent folders, put the file in place, then purge the lookup
 * cache so that the next search finds it. unpack does all its checking and inflating first, and
 * only then clears folders and moves the new files in.
 */
#include "mlib/ccext/MFileUtils.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/ZipReader.h"
#include "mlib/c++/mlib_utils.h"

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>

namespace mlib {
namespace {

constexpr std::size_t SIGNATURE_LENGTH = 4;

bool isDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// The folder that holds a file or folder, ending in "/".
std::string parentOf(const std::string& path) {
    // The search skips a closing slash, so "a/b" and "a/b/" both give "a/"; a name without a
    // folder gives an empty string.
    return path.substr(0, path.rfind('/', path.size() - 2) + 1);
}

/// Whether a folder will still be there after the contents of `cleared` have gone.
bool survives(const std::string& folder, const std::vector<std::string>& cleared) {
    return isDirectory(folder) && std::none_of(cleared.begin(), cleared.end(), [&](const std::string& each) {
               // Compares the parent because a cleared folder itself remains: clearing "r/x" keeps
               // "r/x/" but not "r/x/y/".
               return parentOf(folder).starts_with(each + "/");
           });
}

/// An archive has to list a new folder before what is in it.
bool hasPlaceForEach(const std::vector<ZipEntry>& entries, const std::string& root,
                     const std::vector<std::string>& cleared) {
    std::set<std::string> listed;
    for (const ZipEntry& entry : entries) {
        const std::string path = root + entry.name;
        // Folder entries end in "/", as parentOf's results do, so only a listed folder can match
        // here, never a file of the same name.
        if (!listed.contains(parentOf(path)) && !survives(parentOf(path), cleared)) {
            if (entry.isFolder())
                engine::log::error("can not create directory %s", path.c_str());
            else
                engine::log::error("can not open destination file %s", path.c_str());
            return false;
        }
        listed.insert(path);
    }
    return true;
}

/// What the entries declare, all together. Each is held to its own declaration as it is inflated.
bool fitsIn(const std::vector<ZipEntry>& entries, std::uint64_t capacity) {
    std::uint64_t total = 0;
    for (const ZipEntry& entry : entries) {
        // total never exceeds capacity, so the subtraction cannot wrap, as adding a huge declared
        // size to total could. With a capacity of 100 and 70 taken, an entry of 40 is refused
        // because only 30 are left.
        if (entry.size > capacity - total) {
            engine::log::error("the archive takes more than the %llu bytes that it may",
                               static_cast<unsigned long long>(capacity));
            return false;
        }
        total += entry.size;
    }
    return true;
}

}  // namespace

MFileUtils::~MFileUtils() {
    abandonRun();
}

bool MFileUtils::setPathAndSyncFiles(const Folders& folders, bool clear) {
    const std::string resources = getAbsPath(MFileTypeResources);
    std::vector<std::string> searchPaths{resources};
    for (const auto& [packaged, copy] : folders) {
        if (clear) clearDirectories(MFileTypeResources, {packaged});
        // The downloaded copy goes before the packaged folder, so a file present in both is found
        // in the copy; the resources folder itself comes before them all.
        searchPaths.insert(searchPaths.end(), {resources + copy, packaged});
        downloadedFolders_.push_back(resources + copy);
    }
    engine::files::setSearchPaths(searchPaths);
    return true;
}

void MFileUtils::clearDirectories(MFileType_t kind, const std::vector<std::string>& names) {
    for (const std::string& name : names) clearDirectory(getFullPath(name, kind));
}

std::string MFileUtils::getFullPath(const std::string& name) {
    return engine::files::fullPath(name);
}

std::string MFileUtils::getFullPath(const std::string& name, MFileType_t kind) {
    // Joined without a separator, so the folder must already end in "/". Unlike the overload
    // without a kind, this does not search.
    return getAbsPath(kind) + name;
}

bool MFileUtils::isFileExist(const std::string& name) {
    return engine::files::exists(name);
}

std::string MFileUtils::getFileSignature(const std::string& name) {
    const auto bytes = engine::files::read(name);
    // A file that cannot be read has an empty signature.
    return bytes ? signatureOf(*bytes) : "";
}

std::string MFileUtils::signatureOf(const std::string& bytes) {
    return md5_string(bytes).substr(0, SIGNATURE_LENGTH);
}

/// Names come from the server and from archives, and must stay inside the folder they are appended to.
bool MFileUtils::isSafeName(const std::string& name) {
    const auto parts = split_string(name, "/");
    // An empty first part means an empty name or a leading slash. Only a whole part ".." is
    // refused, so "a/../b" fails and "a..b" passes. A null character would cut the path short in
    // the C calls.
    const bool isSafe = !parts.front().empty() && name.find('\0') == name.npos &&
                        std::find(parts.begin(), parts.end(), "..") == parts.end();
    if (!isSafe) logError("refusing the file name " + name);
    return isSafe;
}

bool MFileUtils::saveFile(const std::string& data, const std::string& name, MFileType_t kind) {
    const std::string path = getFullPath(name, kind);
    // The name is checked first, so a refused one creates no folders.
    if (!isSafeName(name) || !createParentDirectories(path)) return false;
    if (!engine::files::writeAtomically(path, data)) {
        // Copied before logging, which may itself change errno.
        const int error = errno;
        logInfo("saveFile error No.: %d", error);
        return false;
    }
    // The search may remember the packaged file that this one now shadows.
    engine::files::purgeCache();
    return true;
}

bool MFileUtils::createParentDirectories(const std::string& path) {
    // Starts at 1 to pass over a leading slash and makes only what stands before a slash:
    // "/a/b/c.txt" creates "/a" and "/a/b", while "/a/b/" creates the same two.
    for (std::size_t slash = path.find('/', 1); slash != path.npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (!isDirectory(folder) && !createDirectory(folder.c_str())) {
            const int error = errno;
            logError("mkdir %s error No. %d  ret: -1", folder, error);
            return false;
        }
    }
    return true;
}

bool MFileUtils::createDirectory(const char* path) {
    // A folder that exists already counts as success, also when another thread made it just after
    // the caller looked.
    return mkdir(path, 0777) == 0 || errno == EEXIST;
}

bool MFileUtils::uncompress(const std::string& zipName, MFileType_t kind) {
    return unpack(zipName, kind, {}, ARCHIVE_CEILING);
}

/// Inflates the whole archive beside the installed files before it touches one, so that a bad one, or one that would
/// take more than `capacity` bytes, leaves them as they were. Entries go to the disk piece by piece.
bool MFileUtils::unpack(const std::string& zipName, MFileType_t kind, const std::vector<std::string>& foldersToClear,
                        std::uint64_t capacity) {
    const std::string root = getAbsPath(kind);
    const auto entries = list_zip(root + zipName);
    // These checks need only the archive's listing, so a refusal here has written nothing. The
    // names are checked first, before any path is built from them.
    if (!entries ||
        !std::all_of(entries->begin(), entries->end(), [](const auto& each) { return isSafeName(each.name); }) ||
        !hasPlaceForEach(*entries, root, foldersToClear) || !fitsIn(*entries, std::min(capacity, ARCHIVE_CEILING)))
        return false;

    // Kept under the same root because std::rename, used below, cannot move a file to another file
    // system.
    const std::string staging = engine::files::draftOf(root + zipName + "-files") + "/";
    std::error_code ignored;
    // Removes what an interrupted run may have left, so that no old file mixes with the new ones.
    std::filesystem::remove_all(staging, ignored);
    const bool isInflated = extract_zip(root + zipName, [&](const ZipEntry& entry) {
        const std::string path = staging + entry.name;
        // For a folder entry the path ends in "/", so this creates the folder itself too.
        createParentDirectories(path);
        return path;
    });
    if (!isInflated) {
        std::filesystem::remove_all(staging, ignored);
        return false;
    }

    // The first step that touches installed files; it waits until the whole archive has been
    // inflated.
    for (const std::string& folder : foldersToClear) {
        if (isDirectory(folder)) clearDirectory(folder);
    }
    bool isInstalled = true;
    // Goes in the archive's order, so a folder is made before its contents arrive. The first
    // failure ends the loop, and files moved before it stay.
    for (const ZipEntry& entry : *entries) {
        const std::string path = root + entry.name;
        if (entry.isFolder() && !createDirectory(path.c_str())) {
            engine::log::error("can not create directory %s", path.c_str());
            isInstalled = false;
        } else if (!entry.isFolder() &&
                   (!createParentDirectories(path) || std::rename((staging + entry.name).c_str(), path.c_str()) != 0)) {
            engine::log::error("can not open destination file %s", path.c_str());
            isInstalled = false;
        }
        if (!isInstalled) break;
    }
    std::filesystem::remove_all(staging, ignored);
    // Needed after a failure too, since some files may already have been replaced.
    engine::files::purgeCache();
    if (isInstalled) engine::log::info("end uncompressing");
    return isInstalled;
}

}  // namespace mlib
