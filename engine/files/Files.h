#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where files are found and kept. Safe to call from any thread. Every folder returned ends in "/".
namespace engine::files {

/// The folder of the running program.
std::string programFolder();

/// The packaged resources: "resources" beside the program's own folder, unless set.
std::string resourceRoot();
void setResourceRoot(const std::string& folder);

/// The app's private storage. Until the host sets one it is a temporary folder that goes away at exit.
std::string writablePath();
void setWritablePath(const std::string& folder);

/// Folders searched in order; a relative one lies under the resource root, which is itself searched last.
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);

/// Forgets where names were found, so that a newly added file can shadow the one found before, and which folders were
/// found missing, so that one made since is searched.
void purgeCache();
/// A file has just been written at this absolute path: only the names that may now find it are looked up again, the
/// name under each search folder that holds it. A path under none of them purges the whole cache.
void forgetFile(const std::string& path);

/// The absolute path of the first file of that name on the search paths, or "". An absolute name stands for itself.
std::string find(const std::string& name);
/// Looks the names up on a thread of its own, ahead of their use, as a phone's other processor would: a name found is
/// remembered as find() remembers it, and the next find() of one found missing answers so at once, a single time.
void lookAhead(std::vector<std::string> names);
/// Waits until the names asked for have been looked up.
void awaitLookAhead();
/// Like find(), but a missing file yields the place it would have under the resource root.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);

/// All bytes of the file that find() yields; nothing when it is missing or unreadable. Logs nothing.
std::optional<std::string> read(const std::string& name);

/// Replaces the file at an absolute path in one step, readable by its owner only. Creates missing folders.
/// The bytes go to a draft first, which a process killed in the middle leaves behind.
bool writeAtomically(const std::string& path, std::string_view data);

/// The name under which a file is put together before it takes its own name.
std::string draftOf(const std::string& path);
/// Deletes every draft inside a folder of the writable path: what killed writers left. Only while nothing writes.
void removeDrafts(const std::string& folder);

/// Deletes everything inside a folder of the writable path; refuses any other folder.
bool clearFolder(const std::string& folder);

}  // namespace engine::files
