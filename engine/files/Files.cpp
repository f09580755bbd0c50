#include "engine/files/Files.h"

#include "engine/base/Log.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct State {
    std::recursive_mutex mutex;
    std::string resourceRoot;
    std::string writablePath;
    std::string temporaryFolder;
    std::vector<std::string> searchPaths;
    std::unordered_map<std::string, std::string> found;
    /// Found missing by a look-ahead since the last purge; the next find() of one answers so without searching.
    std::unordered_set<std::string> missing;
    /// Counts the purges, so that a look-ahead begun before one does not record what it found.
    unsigned long generation = 0;
};

// Never destroyed: worker threads may still look for files while the process exits.
State& state() {
    static auto* instance = new State;
    return *instance;
}

std::string asFolder(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string absoluteFolder(const std::string& path) {
    std::error_code error;
    return asFolder(fs::absolute(path, error).lexically_normal().string());
}

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string makeTemporaryFolder() {
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "cardbattle-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        log::error("cannot create %s: %s", folder.c_str(), std::strerror(errno));
    }
    if (state().temporaryFolder.empty()) {
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(state().temporaryFolder, ignored);
        });
    }
    return state().temporaryFolder = asFolder(folder);
}

constexpr std::string_view DRAFT_MARK = ".draft";
/// What mkstemp() adds to a draft's name: a dash, then six characters.
constexpr std::size_t UNIQUE_SUFFIX_LENGTH = 7;

/// A name of draftOf(), or one of writeAtomically() with its unique suffix.
bool isDraftName(std::string_view name) {
    const std::size_t mark = name.rfind(DRAFT_MARK);
    if (mark == name.npos || mark == 0) return false;
    const std::string_view rest = name.substr(mark + DRAFT_MARK.size());
    return rest.empty() || (rest.size() == UNIQUE_SUFFIX_LENGTH && rest.front() == '-');
}

bool isInsideStorage(const std::string& folder, std::string& target) {
    std::error_code error;
    target = asFolder(fs::weakly_canonical(folder, error).string());
    const std::string allowed = asFolder(fs::weakly_canonical(writablePath(), error).string());
    return !allowed.empty() && target.starts_with(allowed);
}

/// Which of the folders that a search went through exist, until the next purge: most of the forty or so folders that
/// a first search goes through do not hold the name's own folder, and each would cost a look at the disk for every
/// name. A download or an update that makes a folder purges the cache, as it does for the files it adds.
///
/// The packaged folders, under the resource root, do not change while the game runs, save for what is written through
/// this store: each is listed once, when a search first goes through it, and a name is looked for in its listing. A
/// name in the last packaged folder was looked for on the disk in each one before it.
class Folders {
public:
    static Folders& shared() {
        static auto& folders = *new Folders;
        return folders;
    }

    void forget() {
        std::lock_guard lock(mutex_);
        existing_.clear();
        missing_.clear();
        listings_.clear();
        ++generation_;
    }

    unsigned long generation() {
        std::lock_guard lock(mutex_);
        return generation_;
    }

    /// A file has been written there: the folders on its way exist now.
    void hold(const std::string& path) {
        std::lock_guard lock(mutex_);
        std::erase_if(missing_, [&path](const std::string& folder) { return path.starts_with(folder); });
        list(path);
    }

    /// A file has been written there through this store: a packaged folder that was listed holds it.
    void wrote(const std::string& path) {
        std::lock_guard lock(mutex_);
        list(path);
    }

    /// Whether a packaged file is there, by the listing of its folder: none for a folder that is missing.
    bool lists(const std::string& path, unsigned long generation) {
        const std::string folder = folderOf(path);
        const std::string name = path.substr(folder.size());
        {
            std::lock_guard lock(mutex_);
            if (const auto listed = listings_.find(folder); listed != listings_.end())
                return listed->second.contains(name);
        }
        std::unordered_set<std::string> names;
        std::error_code error;
        for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            std::error_code ignored;
            if (entry->is_regular_file(ignored)) names.insert(entry->path().filename().string());
        }
        const bool isThere = names.contains(name);
        // A listing cut short by an error is not kept.
        const bool isWhole = !error || error == std::errc::no_such_file_or_directory;
        std::lock_guard lock(mutex_);
        if (isWhole && generation == generation_) listings_.emplace(folder, std::move(names));
        return isThere;
    }

    /// Whether a file can be there: false only when its folder is known to be missing.
    bool mayHold(const std::string& path) {
        std::lock_guard lock(mutex_);
        return !missing_.contains(folderOf(path));
    }

    /// After a file was not found: whether its folder exists is looked at once, and remembered unless the cache was
    /// purged since `generation`.
    void noteMiss(const std::string& path, unsigned long generation) {
        const std::string folder = folderOf(path);
        {
            std::lock_guard lock(mutex_);
            if (existing_.contains(folder) || missing_.contains(folder)) return;
        }
        std::error_code error;
        const bool exists = fs::is_directory(folder, error);
        std::lock_guard lock(mutex_);
        if (generation != generation_) return;
        (exists ? existing_ : missing_).insert(folder);
    }

private:
    static std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

    /// With the lock held. A listing under way when the file came is not kept.
    void list(const std::string& path) {
        const std::string folder = folderOf(path);
        if (const auto listed = listings_.find(folder); listed != listings_.end())
            listed->second.insert(path.substr(folder.size()));
        ++generation_;
    }

    std::mutex mutex_;
    std::unordered_set<std::string> existing_, missing_;
    /// The files of each packaged folder listed so far.
    std::unordered_map<std::string, std::unordered_set<std::string>> listings_;
    unsigned long generation_ = 0;
};

std::string search(const std::string& name, const std::string& root, const std::vector<std::string>& folders) {
    Folders& known = Folders::shared();
    const unsigned long generation = known.generation();
    const auto isThere = [&](const std::string& path, bool isPackaged) {
        if (isPackaged) return known.lists(path, generation);
        if (!known.mayHold(path)) return false;
        if (isFile(path)) return true;
        known.noteMiss(path, generation);
        return false;
    };
    for (const auto& folder : folders) {
        const bool isPackaged = !isAbsolute(folder);
        std::string path = (isPackaged ? root : "") + asFolder(folder) + name;
        if (isThere(path, isPackaged)) {
            return path;
        }
    }
    return isThere(root + name, true) ? root + name : "";
}

std::string search(const std::string& name) {
    return search(name, resourceRoot(), state().searchPaths);
}

/// Where a name was found, or "" when a look-ahead found it missing a moment ago: the next question searches again,
/// for a file that arrives later. Nothing when it has to be searched for.
std::optional<std::string> answered(const std::string& name) {
    std::lock_guard lock(state().mutex);
    if (auto known = state().found.find(name); known != state().found.end()) {
        return known->second;
    }
    if (state().missing.erase(name) > 0) {
        return "";
    }
    return std::nullopt;
}

/// Whether anything has been looked up ahead: only then may a search have to wait for the thread that does it.
std::atomic<bool> isLookingAhead = false;

/// Looks names up, one after another, on a thread that lives as long as the process. It searches without holding the
/// state's lock, so that the rendering thread's own look-ups need not wait for it.
class LookAhead {
public:
    static LookAhead& shared() {
        static auto& lookAhead = *new LookAhead;
        return lookAhead;
    }

    void add(std::vector<std::string> names) {
        {
            std::lock_guard lock(mutex_);
            for (std::string& name : names)
                if (pending_.insert(name).second) queue_.push_back(std::move(name));
        }
        queued_.notify_one();
    }

    void awaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_.empty(); });
    }

    /// Lists the packaged folders before the searches that go through them.
    void listFolders() {
        {
            std::lock_guard lock(mutex_);
            isListing_ = true;
        }
        queued_.notify_one();
    }

    /// Waits for the answer about a name that is queued or being looked up, which goes first if it still waits.
    /// Whether it was. The caller must not hold the state's lock, which the answer needs.
    bool awaitIfPending(const std::string& name) {
        std::unique_lock lock(mutex_);
        if (!pending_.contains(name)) return false;
        if (const auto queued = std::find(queue_.begin(), queue_.end(), name); queued != queue_.end()) {
            queue_.erase(queued);
            queue_.push_front(name);
        }
        idle_.wait(lock, [&] { return !pending_.contains(name); });
        return true;
    }

private:
    /// Beyond it, the names found missing that nobody asked for again are forgotten.
    static constexpr std::size_t MOST_MISSING = 4096;

    LookAhead() {
        std::thread([this] { work(); }).detach();
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            queued_.wait(lock, [this] { return !queue_.empty() || isListing_; });
            if (std::exchange(isListing_, false)) {
                lock.unlock();
                listPackagedFolders();
                lock.lock();
                continue;
            }
            const std::string name = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            lookUp(name);
            lock.lock();
            pending_.erase(name);
            idle_.notify_all();
        }
    }

    static void listPackagedFolders() {
        std::string root;
        std::vector<std::string> folders;
        {
            std::lock_guard lock(state().mutex);
            root = resourceRoot();
            folders = state().searchPaths;
        }
        Folders& known = Folders::shared();
        const unsigned long generation = known.generation();
        for (const std::string& folder : folders)
            if (!isAbsolute(folder)) known.lists(root + asFolder(folder), generation);
        known.lists(root, generation);
    }

    static void lookUp(const std::string& name) {
        if (name.empty() || isAbsolute(name)) return;
        std::string root;
        std::vector<std::string> folders;
        unsigned long generation = 0;
        {
            std::lock_guard lock(state().mutex);
            if (state().found.contains(name) || state().missing.contains(name)) return;
            root = resourceRoot();
            folders = state().searchPaths;
            generation = state().generation;
        }
        std::string path = search(name, root, folders);
        std::lock_guard lock(state().mutex);
        if (state().generation != generation) return;
        if (!path.empty()) {
            state().found.emplace(name, std::move(path));
            return;
        }
        if (state().missing.size() >= MOST_MISSING) state().missing.clear();
        state().missing.insert(name);
    }

    std::mutex mutex_;
    std::condition_variable queued_, idle_;
    std::deque<std::string> queue_;
    /// Queued or being looked up.
    std::unordered_set<std::string> pending_;
    bool isListing_ = false;
};

bool writeAll(int file, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(file, data.data(), data.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        data.remove_prefix(written < 0 ? 0 : static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::string programFolder() {
    std::error_code error;
    return asFolder(fs::read_symlink("/proc/self/exe", error).parent_path().string());
}

std::string resourceRoot() {
    std::lock_guard lock(state().mutex);
    if (state().resourceRoot.empty()) {
        state().resourceRoot = absoluteFolder(programFolder() + "../resources");
    }
    return state().resourceRoot;
}

void setResourceRoot(const std::string& folder) {
    std::lock_guard lock(state().mutex);
    state().resourceRoot = absoluteFolder(folder);
    purgeCache();
}

std::string writablePath() {
    std::lock_guard lock(state().mutex);
    if (state().writablePath.empty()) {
        state().writablePath = makeTemporaryFolder();
    }
    return state().writablePath;
}

void setWritablePath(const std::string& folder) {
    std::lock_guard lock(state().mutex);
    state().writablePath = absoluteFolder(folder);
    std::error_code error;
    fs::create_directories(state().writablePath, error);
    if (error) {
        log::error("cannot create %s: %s", folder.c_str(), error.message().c_str());
    }
}

std::vector<std::string> searchPaths() {
    std::lock_guard lock(state().mutex);
    return state().searchPaths;
}

void setSearchPaths(std::vector<std::string> folders) {
    std::lock_guard lock(state().mutex);
    state().searchPaths = std::move(folders);
    purgeCache();
    LookAhead::shared().listFolders();
}

void purgeCache() {
    std::lock_guard lock(state().mutex);
    state().found.clear();
    state().missing.clear();
    ++state().generation;
    Folders::shared().forget();
}

void forgetFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    const std::string root = resourceRoot();
    bool isUnderAFolder = false;
    const auto forgetUnder = [&](const std::string& folder) {
        if (folder.empty() || !path.starts_with(folder) || path.size() == folder.size()) return;
        const std::string name = path.substr(folder.size());
        state().found.erase(name);
        state().missing.erase(name);
        isUnderAFolder = true;
    };
    for (const auto& folder : state().searchPaths) forgetUnder((isAbsolute(folder) ? "" : root) + asFolder(folder));
    forgetUnder(root);
    if (!isUnderAFolder) return purgeCache();
    Folders::shared().hold(path);
    // A look-ahead under way may have searched before the file was there.
    ++state().generation;
}

void lookAhead(std::vector<std::string> names) {
    isLookingAhead = true;
    LookAhead::shared().add(std::move(names));
}

void awaitLookAhead() {
    LookAhead::shared().awaitIdle();
}

std::string find(const std::string& name) {
    if (name.empty() || isAbsolute(name)) {
        return isFile(name) ? name : "";
    }
    if (auto known = answered(name)) {
        return *known;
    }
    // Its answer is a moment away.
    if (isLookingAhead && LookAhead::shared().awaitIfPending(name)) {
        if (auto known = answered(name)) {
            return *known;
        }
    }
    std::lock_guard lock(state().mutex);
    std::string path = search(name);
    if (!path.empty()) {
        state().found.emplace(name, path);
    }
    return path;
}

std::string fullPath(const std::string& name) {
    if (name.empty() || isAbsolute(name)) {
        return name;
    }
    const std::string path = find(name);
    return path.empty() ? resourceRoot() + name : path;
}

bool exists(const std::string& name) {
    return !find(name).empty();
}

std::optional<std::string> read(const std::string& name) {
    std::FILE* file = std::fopen(find(name).c_str(), "rbe");
    if (!file) {
        return std::nullopt;
    }
    std::string data;
    char chunk[32 * 1024];
    while (const size_t size = std::fread(chunk, 1, sizeof chunk, file)) {
        data.append(chunk, size);
    }
    const bool failed = std::ferror(file);
    std::fclose(file);
    return failed ? std::nullopt : std::optional(std::move(data));
}

bool writeAtomically(const std::string& path, std::string_view data) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    std::string draft = draftOf(path) + "-XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) {
        log::error("cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = writeAll(file, data) && fdatasync(file) == 0;
    if (close(file) != 0 || !written || std::rename(draft.c_str(), path.c_str()) != 0) {
        log::error("cannot write %s: %s", path.c_str(), std::strerror(errno));
        fs::remove(draft, ignored);
        return false;
    }
    Folders::shared().wrote(path);
    return true;
}

std::string draftOf(const std::string& path) {
    return path + std::string(DRAFT_MARK);
}

void removeDrafts(const std::string& folder) {
    std::string target;
    if (!isInsideStorage(folder, target)) {
        log::error("refusing to clean %s: it is outside the app's storage", folder.c_str());
        return;
    }
    std::error_code error;
    std::vector<fs::path> drafts;
    for (auto entry = fs::recursive_directory_iterator(target, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error) && isDraftName(entry->path().filename().native()))
            drafts.push_back(entry->path());
    }
    for (const fs::path& draft : drafts) {
        log::info("removing the draft %s", draft.c_str());
        fs::remove(draft, error);
    }
}

bool clearFolder(const std::string& folder) {
    std::error_code error;
    std::string target;
    if (!isInsideStorage(folder, target)) {
        log::error("refusing to clear %s: it is outside the app's storage", folder.c_str());
        return false;
    }
    const std::vector<fs::path> entries(fs::directory_iterator(target, error), fs::directory_iterator());
    bool cleared = true;
    for (const auto& entry : entries) {
        fs::remove_all(entry, error);
        cleared = cleared && !error;
    }
    purgeCache();
    return cleared;
}

}  // namespace engine::files
