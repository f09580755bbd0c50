/*
 * Runs file updates, archive installs and batch downloads against a local HTTP server and a
 * temporary folder. The fixture serves named contents, starts a run and lets the main loop work
 * until it is idle; listeners write progress and outcome into one trace that is compared as text.
 * The server answers on threads of its own, so the contents and the list of requests share a
 * mutex. Resource root, writable path, search paths, application settings and the stored version
 * belong to the whole process, so each test sets them up afresh or puts them back.
 */
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "mlib/c++/TextFormat.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/MFileDownloader.h"
#include "mlib/ccext/android/MFileUtilsAndroid.h"
#include "tests/support/Folders.h"
#include "tests/support/Http.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Zip.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <future>

using namespace mlib;
namespace files = engine::files;
namespace fs = std::filesystem;
using support::zipOf;
using testing::ElementsAre;

namespace {

using Contents = std::vector<std::pair<std::string, std::string>>;

// The first four hexadecimal digits of the MD5 sum; for "abc", whose sum starts with 90015098,
// that is "9001".
std::string signature(const std::string& bytes) {
    return md5_string(bytes).substr(0, 4);
}

std::string listOf(const Contents& contents) {
    std::string list;
    for (const auto& [name, bytes] : contents)
        list += format_text(R"(%s{"name": "%s", "sig": "%s", "capacity": 2})", list.empty() ? "" : ",", name,
                            signature(bytes));
    return "[" + list + "]";
}

class Update : public testing::Test {
protected:
    Update() {
        folder.write("app/ui/a.png", "packaged a");
        folder.write("app/ui/b.png", "packaged b");
        folder.write("app/Info.plist", "<plist><dict><key>CFBundleVersion</key><string>1.0.0</string></dict></plist>");
        files::setResourceRoot(folder.path() / "app");
        files::setWritablePath(folder.path() / "data");
        store.setPathAndSyncFiles({{"ui", "ui"}}, false);
        // The stored version outlives a test, and one left by an earlier install would keep hot
        // fixes from being chosen.
        engine::userDefaults::setString(MFileUtils::KEY_CURRENT_VERSION, "");

        // Announces 4,000,000 bytes, sends half, and holds the connection until the gate opens;
        // returning false then breaks it off. Registered before the pattern below, which matches
        // this path too and would otherwise answer it.
        server->Get("/half", [this](auto&, auto& reply) {
            reply.set_content_provider(4'000'000, "text/plain", [this](auto, auto, httplib::DataSink& sink) {
                sink.write(std::string(2'000'000, 'x').data(), 2'000'000);
                released.wait();
                return false;
            });
        });
        server->Get("/(.*)", [this](auto& request, auto& reply) {
            const std::lock_guard lock(mutex);
            // Recorded before the lookup, so requests that end in 404 are listed as well.
            fetched.push_back(request.matches[1]);
            if (served.contains(request.matches[1]))
                reply.set_content(served[request.matches[1]], "text/plain");
            else
                reply.status = 404;
        });
        server.start();
        app->resBaseUrl(server.url("/"));
        app->version("1.0.1");
        app->isNeedRestart(false);

        store.addEventListener(MFileUtils::EVENT_FILES_UPDATED, [this] { trace += "updated"; });
        store.addEventListener(MFileUtils::EVENT_FILES_UPDATE_FAILED, [this] { trace += "failed"; });
        store.addEventListener(MFileUtils::EVENT_FILE_DOWNLOADED, [this](MEvent* event) {
            unsigned count = 0;
            unsigned current = 0;
            // The event carries the total first and the current number second; the trace shows
            // them the other way round, as in "1/2".
            event->buffer().seekBegin() >> count >> current;
            trace += format_text("%u/%u ", current, count);
        });
    }
    ~Update() override {
        // Replacing the promise abandons the old one, which wakes a handler still waiting at
        // /half. Without this the server could not finish its threads when it is destroyed.
        gate = {};
        files::setResourceRoot(previousRoot);
        files::setWritablePath(previousWritablePath);
        files::setSearchPaths({});
    }

    void serve(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock(mutex);
        served[name] = bytes;
    }
    std::string finish() {
        // Taking the trace also empties it, so each expectation covers one run alone.
        loop.runUntilIdle();
        return std::exchange(trace, "");
    }
    std::string runList(const std::string& list, bool background = false) {
        serve("list", list);
        store.updateFiles(server.url("/list"), server.url("/"), background, !background);
        return finish();
    }
    std::string runPackage(const std::string& name, const std::string& bytes, const std::string& capacity = "") {
        serve(name, bytes);
        // The signature is taken from the bytes as served, so a package that fails here fails for
        // its content and not for its signature.
        MFileUtils::NewVersionFiles entries{{{"name", name}, {"sig", signature(bytes)}}};
        if (!capacity.empty()) entries[0]["capacity"] = capacity;
        store.downLoad(entries, server.url("/"), false, true);
        return finish();
    }
    // The strong reference ends with this function, so from then on only the running batch keeps
    // the downloader alive, and the weak one shows when it is let go.
    engine::Weak<MFileDownloader> download(const std::vector<std::string>& names) {
        const auto downloader = engine::makeRef<MFileDownloader>();
        downloader->addEventListener(MFileDownloader::EVENT_DOWNLOAD_COMPLETE, [this] { trace += "complete"; });
        downloader->addEventListener(MFileDownloader::EVENT_DOWNLOAD_FAILED, [this] { trace += "failed"; });
        downloader->download(names, MFileTypeResources);
        return downloader;
    }
    static std::string found(const std::string& name) { return files::read(name).value_or("missing"); }

    // These two are read before the constructor body changes the paths, so the destructor can
    // restore them.
    const std::string previousRoot = files::resourceRoot();
    const std::string previousWritablePath = files::writablePath();
    MAppManager* app = MAppManager::sharedManager();
    support::LogCapture log;
    support::TemporaryFolder folder;
    std::mutex mutex;
    std::map<std::string, std::string> served;
    std::vector<std::string> fetched;
    std::string trace;
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
    // Declared after the mutex, the maps and the gate that its handlers use, so it is destroyed
    // before them.
    support::LoopbackServer server;
    support::MainLoop loop;
    MFileUtilsAndroid store;
};

TEST_F(Update, SavedFilesShadowPackagedOnesUntilCleared) {
    EXPECT_EQ(found("a.png"), "packaged a");
    EXPECT_TRUE(store.saveFile("abc", "ui/a.png", MFileTypeResources));
    // The signature is that of the saved "abc", so the saved copy is found before the packaged
    // one. Passing true below deletes the saved files, and the packaged one shows again.
    EXPECT_EQ(store.getFileSignature("a.png"), "9001");
    EXPECT_EQ(store.getFileSignature("none.png"), "");
    store.setPathAndSyncFiles({{"ui", "ui"}}, true);
    EXPECT_EQ(found("a.png"), "packaged a");

    // Two dots within a name are allowed; only ".." as a whole step leads out of the folder.
    EXPECT_TRUE(store.saveFile("x", "a/b/c..png", MFileTypeCache));
    EXPECT_EQ(support::readFile(folder.path() / "data/cache/a/b/c..png"), "x");
    // Refused are an empty name, an absolute one, two that climb out, one that is already a
    // folder, and one that leads through a file as if it were a folder.
    for (const char* name : {"", "/abs", "../out", "a/../../out", "a/b", "a/b/c..png/d/e"})
        EXPECT_FALSE(store.saveFile("x", name, MFileTypeCache)) << name;
    EXPECT_FALSE(fs::exists(folder.path() / "data/out"));
}

TEST_F(Update, NewFoldersHonourTheUmask) {
    // The umask belongs to the process. Restoring it below returns the value in force, which shows
    // that saving has not changed it.
    const mode_t earlier = umask(027);
    EXPECT_TRUE(store.saveFile("x", "new/file", MFileTypeCache));
    EXPECT_EQ(umask(earlier), 027u);
    // 0777 without the bits of 027 leaves 0750.
    EXPECT_EQ(fs::status(folder.path() / "data/cache/new").permissions() & fs::perms::all, fs::perms(0750));
}

TEST_F(Update, FetchesOnlyWhatDiffers) {
    const Contents remote{{"ui/a.png", "new a"}, {"ui/b.png", "packaged b"}, {"3/configs.db", "tables"}};
    for (const auto& [name, bytes] : remote) serve(name, bytes);
    // Only two of the three differ. A number is told for each file when its turn comes, and the
    // last is repeated once everything is in place. A run with nothing to fetch goes straight to
    // "updated".
    EXPECT_EQ(runList(listOf(remote)), "1/2 2/2 2/2 updated");
    EXPECT_EQ(found("a.png") + found("3/configs.db"), "new atables");
    EXPECT_EQ(runList(listOf(remote)), "updated");
    // The list is fetched in both runs, each changed file once, and ui/b.png not at all, because
    // the packaged copy has the listed signature.
    EXPECT_THAT(fetched, ElementsAre("list", "ui/a.png", "3/configs.db", "list"));
}

TEST_F(Update, ABackgroundRunFetchesNoNewFiles) {
    serve("ui/a.png", "new a");
    // ui/new.png has no local copy, so a background run leaves it out and counts one file.
    EXPECT_EQ(runList(listOf({{"ui/new.png", "n"}, {"ui/a.png", "new a"}}), true), "1/1 1/1 updated");
}

TEST_F(Update, ABadRunFailsOnceAndReplacesNothing) {
    serve("ui/a.png", "tampered");
    serve("ui/b.png", "new b");
    serve("blocked/c.png", "c");
    // A file in the place of a folder makes ui files storable but blocked/c.png not.
    store.saveFile("a file, not a folder", "blocked", MFileTypeResources);
    const auto before = [](const std::string& name, const std::string& bytes) {
        return listOf({{name, bytes}, {"ui/b.png", "new b"}});
    };
    // The faulty entry comes first and a good ui/b.png second, to show that the good one is not
    // installed either. "../evil" fails before any progress is told, so nothing is fetched for it.
    // The others fail at their turn: a wrong signature, a missing file, a place that cannot be
    // written. An empty object or an empty list means that there is nothing to do.
    const Contents cases{
        {"{broken", "failed"},
        {before("../evil", "x"), "failed"},
        {before("ui/a.png", "new a"), "1/2 failed"},
        {before("ui/gone.png", "x"), "1/2 failed"},
        {before("blocked/c.png", "c"), "1/2 failed"},
        {"{}", "updated"},
        {"", "updated"},
    };
    for (const auto& [list, expected] : cases) {
        EXPECT_EQ(runList(list), expected) << list;
        EXPECT_EQ(found("a.png") + found("b.png"), "packaged apackaged b") << list;
    }
    store.updateFiles(server.url("/no-list"), "", false, true);
    EXPECT_EQ(finish(), "failed");
}

TEST_F(Update, ReportsProgressAndFailsWhenInterrupted) {
    serve("one", "1");
    store.downLoad({{{"name", "one"}, {"sig", signature("1")}}, {{"name", "half"}}, {{"name", "x"}}, {{"name", "y"}}},
                   server.url("/"), false, true);
    // Waits until the sent half has arrived. One file of four is then complete and the second half
    // done: (1 + 0.5) / 4 = 0.375.
    loop.runUntil([&] { return store.getUpdatedCapacity() == 3; });
    EXPECT_FLOAT_EQ(store.getUpdateProgress(false), 0.375f);
    EXPECT_FLOAT_EQ(store.getUpdateProgress(true), 0.5f);
    // Opens the gate, so the server breaks off. The half file must not be found afterwards, and
    // progress falls back to 0.
    gate = {};
    EXPECT_EQ(finish(), "1/4 2/4 failed");
    EXPECT_EQ(found("half"), "missing");
    EXPECT_EQ(store.getUpdateProgress(false), 0);
}

TEST_F(Update, ANewRunReplacesTheOldOne) {
    serve("ui/a.png", "new a");
    store.resolveFileListData(listOf({{"ui/a.png", "new a"}}), server.url("/"), false, true);
    // The first "1/1" comes from the run started above, which had announced its file before it was
    // replaced. The new run tells its own two and the only outcome, and the file of the old run is
    // not installed.
    EXPECT_EQ(runPackage("plain", "p"), "1/1 1/1 1/1 updated");
    EXPECT_EQ(found("a.png"), "packaged a");
}

TEST_F(Update, AHotFixReplacesTheDownloadedCopies) {
    store.saveFile("stale", "ui/b.png", MFileTypeResources);
    const std::string zip = zipOf({{"ui/a.png", "fixed a"}, {"ui/sub/", ""}, {"ui/sub/c.png", "c"}});
    // Of the two names, only the one that begins with "hotfix" is chosen, and its capacity is
    // handed on as text.
    const std::string list = listOf({{"hotfix.zip", zip}, {"other.zip", "never chosen"}});
    EXPECT_EQ(store.resolveNewVerFileListData(list),
              (MFileUtils::NewVersionFiles{{{"name", "hotfix.zip"}, {"sig", signature(zip)}, {"capacity", "2"}}}));

    EXPECT_EQ(runPackage("hotfix.zip", zip), "1/1 1/1 updated");
    // The stale ui/b.png is gone although the archive does not mention it: the downloaded ui
    // folder is replaced as a whole, so the packaged copy shows through.
    EXPECT_EQ(found("a.png") + found("b.png") + found("sub/c.png"), "fixed apackaged bc");
    EXPECT_FALSE(app->isNeedRestart());
    // The install has stored the application's version as the current one, so a further hot fix
    // for the same version is not chosen.
    EXPECT_THAT(store.resolveNewVerFileListData(listOf({{"hotfix2.zip", "same version"}})), testing::IsEmpty());
}

TEST_F(Update, AnUpdateCutShortResumesWithThePackagesNotYetInstalled) {
    const std::string first = zipOf({{"one.txt", "1"}});
    const std::string second = zipOf({{"two.txt", "2"}});
    const std::string list = listOf({{"hotfix1.zip", first}, {"hotfix2.zip", second}});
    serve("hotfix1.zip", first);
    // The second package is not served yet. The first is installed before the run fails, but the
    // version is stored only when all packages are in.
    store.downLoad(store.resolveNewVerFileListData(list), server.url("/"), false, true);
    EXPECT_EQ(finish(), "1/2 2/2 failed");
    EXPECT_EQ(found("one.txt") + found("two.txt"), "1missing");
    EXPECT_EQ(engine::userDefaults::getString(MFileUtils::KEY_CURRENT_VERSION), "");

    const auto resumed = store.resolveNewVerFileListData(list);
    // Stops here if the size is wrong, since the next line reads the first element.
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].at("name"), "hotfix2.zip");
    serve("hotfix2.zip", second);
    store.downLoad(resumed, server.url("/"), false, true);
    EXPECT_EQ(finish(), "1/1 1/1 updated");
    EXPECT_EQ(found("one.txt") + found("two.txt"), "12");
    EXPECT_EQ(engine::userDefaults::getString(MFileUtils::KEY_CURRENT_VERSION), "1.0.1");
    EXPECT_THAT(store.resolveNewVerFileListData(list), testing::IsEmpty());
    EXPECT_FALSE(fs::exists(folder.path() / "data/resources/hotfix1.zip.draft"));
}

TEST_F(Update, ABadArchiveLeavesTheOldFilesWholeAndCanBeRetried) {
    store.saveFile("old", "ui/a.png", MFileTypeResources);
    store.saveFile("old", "ui/sub/c.png", MFileTypeResources);
    // The good file comes first, so an install that writes as it goes would already have replaced
    // it when the second entry fails.
    const auto after = [](const std::string& name) { return zipOf({{"ui/a.png", "fixed"}, {name, "payload"}}); };
    // In turn: no archive, a path that climbs out, an absolute path, two files whose folders have
    // no entry of their own in the archive, and content that no longer fits its checksum.
    // "damaged" is as long as "payload", so the structure stays valid.
    for (const std::string& zip :
         {std::string("no archive"), after("../evil"), after(folder.path() / "evil"), after("new/file"),
          after("ui/sub/d.png"), string_replace(after("b"), "payload", "damaged")}) {
        EXPECT_EQ(runPackage("hotfix.zip", zip), "1/1 failed");
        // The archive is removed as well, so the next round can fetch the same name again.
        EXPECT_EQ(found("a.png") + found("hotfix.zip"), "oldmissing");
    }
    EXPECT_FALSE(fs::exists(folder.path() / "data/evil") || fs::exists(folder.path() / "evil"));
    EXPECT_EQ(engine::userDefaults::getString(MFileUtils::KEY_CURRENT_VERSION), "");
}

/// The archive of one entry, with the size that it inflates to declared as another.
std::string declaring(std::uint32_t size, const std::string& bytes) {
    std::string zip = zipOf({{"ui/a.png", bytes}});
    const auto put = [&](const std::string& mark, std::size_t offset) {
        // The mark must occur in the archive; the offset counts from its first byte.
        const std::size_t at = zip.find(mark) + offset;
        // Writes the size lowest byte first, as the ZIP format has it: 3 becomes 03 00 00 00.
        for (int shift = 0; shift < 32; shift += 8) zip[at + shift / 8] = static_cast<char>(size >> shift & 0xff);
    };
    // The uncompressed size stands at byte 22 of an entry's local header and at byte 24 of its
    // record in the central directory. Both are changed so that they agree.
    put("PK\x03\x04", 22);
    put("PK\x01\x02", 24);
    return zip;
}

TEST_F(Update, AnArchiveStopsAtWhatItsListAndItsEntriesDeclare) {
    store.saveFile("old", "ui/a.png", MFileTypeResources);
    const std::string bomb = zipOf({{"ui/a.png", "fixed"}, {"ui/b.png", std::string(40'000'000, '\0')}}, true);
    // The archive is small enough to pass for harmless by its own size; only unpacking it takes
    // 40,000,000 bytes.
    ASSERT_LT(bomb.size(), 1'000'000u);
    // A capacity counts millions of bytes, so "2" allows 2,000,000. Without one, or with a larger
    // one, the ceiling of 512,000,000 applies. In the last case the declared 3 bytes fit, but 7
    // come out, so the limit has to be watched during unpacking too.
    const std::tuple<const char*, std::string, std::string, const char*> cases[] = {
        {"more than the list declares", bomb, "2", "takes more than the 2000000 bytes"},
        {"nothing declared, more than the ceiling", declaring(600'000'000, "payload"), "", "512000000 bytes"},
        {"more than the ceiling, whatever is declared", declaring(600'000'000, "payload"), "9999", "512000000 bytes"},
        {"an entry that inflates to more than it declares", declaring(3, "payload"), "2", "a.png"},
    };
    for (const auto& [what, zip, capacity, logged] : cases) {
        EXPECT_EQ(runPackage("hotfix.zip", zip, capacity), "1/1 failed") << what;
        EXPECT_EQ(found("a.png"), "old") << what;
        EXPECT_FALSE(fs::exists(folder.path() / "data/resources/ui/b.png")) << what;
        EXPECT_FALSE(fs::exists(folder.path() / "data/resources/hotfix.zip")) << what;
        EXPECT_THAT(log.text(), testing::HasSubstr(logged)) << what;
        const auto left = fs::directory_iterator(folder.path() / "data/resources");
        // Neither the archive nor a half-unpacked folder may remain beside ui.
        EXPECT_EQ(std::distance(fs::begin(left), fs::end(left)), 1) << what << ": only ui/ is there";
    }
    // 41,000,000 bytes are enough for 40,000,000 and the five of "fixed", so the same archive now
    // goes through.
    EXPECT_EQ(runPackage("hotfix.zip", bomb, "41"), "1/1 1/1 updated") << "what fits its declaration is installed";
    EXPECT_EQ(found("a.png"), "fixed");
    EXPECT_EQ(fs::file_size(folder.path() / "data/resources/ui/b.png"), 40'000'000u);
}

TEST_F(Update, ALibraryIsChosenByItsOriginalAndAsksForARestart) {
    const auto listFor = [](const std::string& original) {
        return format_text(R"([{"name": "libgame.so", "orgin_name": "a.png", "orgin_sig": "%s"}])",
                           signature(original));
    };
    // The entry is chosen when the local file named as its original has another signature. a.png
    // holds "packaged a", so the first list yields nothing and the second one entry.
    EXPECT_EQ(store.resolveNewVerFileListData(listFor("packaged a")).size(), 0u);
    EXPECT_EQ(store.resolveNewVerFileListData(listFor("other")).size(), 1u);
    EXPECT_EQ(runPackage("libgame.so", "code"), "1/1 1/1 updated");
    // Unlike the archive of resources above, an installed library sets the restart flag.
    EXPECT_TRUE(app->isNeedRestart());
}

TEST(Versions, CompareByThreeNumericFields) {
    // The result is 1 when the second version is newer. Missing fields count as 0, so "" equals
    // "0", and a fourth field is not looked at.
    for (const auto& [a, b, expected] :
         {std::tuple{"1.9", "1.10", 1}, {"1.10", "1.9", -1}, {"", "0", 0}, {"1.2.3.9", "1.2.3", 0}})
        EXPECT_EQ(MFileUtils::compareVersion(a, b), expected) << a;
    // The first two fields are read as one decimal number.
    for (const auto& [version, expected] : {std::pair{"1.2.3", 1.2f}, {"1", 1.f}, {"", 0.f}})
        EXPECT_FLOAT_EQ(MFileUtils::getBigVersion(version), expected);
}

TEST_F(Update, ADownloaderStoresNamesAndUrls) {
    serve("card.json", "card");
    serve("x/y.txt", "y");
    // A plain name is fetched from the base address of the application, a full address as it is.
    const auto downloader = download({"card.json", server.url("/x/y.txt")});
    // Has no effect while the batch runs: the trace below shows one "complete" and no failure.
    downloader->download({"refused while the batch runs"}, MFileTypeResources);
    EXPECT_EQ(finish(), "complete");
    EXPECT_FALSE(downloader);
    EXPECT_EQ(found("card.json"), "card");
    EXPECT_TRUE(MFileDownloader::isFileExist(server.url("/x/y.txt")));
    // An address is stored under http/, for https too, with its slashes turned into underscores.
    EXPECT_EQ(MFileDownloader::getLocalFilePath("https://host/x/y.png"), "http/host_x_y.png");
}

TEST_F(Update, ADownloaderFailsOnceOrIsCancelledInSilence) {
    serve("card.png", "card");
    serve("blocked/c.png", "c");
    store.saveFile("a file, not a folder", "blocked", MFileTypeResources);
    // Two missing files still give one "failed". The other batches fail because the place cannot
    // be written and because the name climbs out.
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"gone", "gone too"}, {"blocked/c.png"}, {"../card.png"}}) {
        const auto downloader = download(names);
        EXPECT_EQ(finish(), "failed") << names[0];
        EXPECT_FALSE(downloader) << names[0];
    }
    const auto cancelled = download({"card.png"});
    // Cancelled before the loop has run: neither event is sent, the downloader is let go all the
    // same, and nothing is stored.
    cancelled->cancel();
    EXPECT_EQ(finish(), "");
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(found("card.png"), "missing");
}

}  // namespace
