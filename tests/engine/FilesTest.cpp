/*
 * Checks finding and storing files, the stores kept in the writable folder, and the readers for
 * property lists, XML and compressed data. Each test of the Files fixture works in a sandbox, with
 * a storage folder for what is written at run time and a package folder as the resource root. A
 * name is looked up in the search paths in order and the answer is remembered, so a change on disk
 * may stay unseen until purgeCache or forgetFile. The readers are tested on plain strings without
 * the fixture.
 */
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Inflate.h"
#include "engine/files/KeyStore.h"
#include "engine/files/Plist.h"
#include "engine/files/SaxReader.h"
#include "engine/files/UserDefaults.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

/// Gives each test its own storage and resource root.
class Files : public testing::Test {
protected:
    void SetUp() override {
        files::setWritablePath(storage);
        files::setResourceRoot(package);
    }

    void TearDown() override {
        // These settings are global to the process, so later tests need the former ones back.
        files::setSearchPaths(formerSearchPaths);
        files::setResourceRoot(formerRoot);
        files::setWritablePath(formerStorage);
        std::filesystem::remove_all(sandbox);
    }

    /// What a new process would see: the stores are read again when the storage changes.
    void reopenStorage() {
        files::setWritablePath(sandbox + "elsewhere");
        // This access makes the store load from the other folder; without it the change there and
        // back could go unnoticed and the old values stay in memory.
        userDefaults::has("");
        files::setWritablePath(storage);
    }

    // Taken before SetUp changes anything. The order matters too: members are initialised as
    // declared, and sandbox, storage and package build on those above them.
    const std::vector<std::string> formerSearchPaths = files::searchPaths();
    const std::string formerRoot = files::resourceRoot();
    const std::string formerStorage = files::writablePath();
    const std::string sandbox = formerStorage + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    const std::string storage = sandbox + "storage/";
    const std::string package = sandbox + "package/";
};

TEST_F(Files, EarlierSearchPathShadowsLaterOnesOnceTheCacheIsPurged) {
    files::writeAtomically(package + "a.txt", "root");
    EXPECT_EQ(files::read("a.txt"), "root");

    files::writeAtomically(package + "ui/a.txt", "packaged");
    // An absolute path is used as it is, while ui is taken below the resource root. Setting the
    // paths also drops what was remembered, or a.txt would still read root.
    files::setSearchPaths({storage + "downloads", "ui"});
    EXPECT_EQ(files::read("a.txt"), "packaged");

    files::writeAtomically(storage + "downloads/a.txt", "downloaded");
    EXPECT_EQ(files::read("a.txt"), "packaged");
    files::purgeCache();
    EXPECT_EQ(files::read("a.txt"), "downloaded");

    EXPECT_FALSE(files::exists("ui"));
    EXPECT_FALSE(files::read("b.txt"));
    EXPECT_EQ(files::fullPath("b.txt"), package + "b.txt");
}

TEST_F(Files, AFileWrittenIsFoundAtOnceByItsNamesAndTheOthersStayRemembered) {
    files::writeAtomically(package + "ui/a.txt", "packaged");
    files::writeAtomically(package + "ui/kept.txt", "kept");
    files::setSearchPaths({storage + "downloads", "ui"});
    EXPECT_EQ(files::read("a.txt"), "packaged");
    EXPECT_EQ(files::read("kept.txt"), "kept");
    // Remembers new/b.txt as missing, so the loop covers both a name found elsewhere and one known
    // to be absent.
    files::lookAhead({"new/b.txt"});
    files::awaitLookAhead();

    for (const char* name : {"a.txt", "new/b.txt"}) {
        files::writeAtomically(storage + "downloads/" + name, "downloaded");
        files::forgetFile(storage + "downloads/" + name);
        EXPECT_EQ(files::read(name), "downloaded") << name;
    }
    // Gone behind the store's back: where it was found is still remembered, so nothing was searched again.
    std::filesystem::remove(package + "ui/kept.txt");
    EXPECT_EQ(files::find("kept.txt"), package + "ui/kept.txt");

    // Outside every search folder, the whole cache goes.
    files::forgetFile(sandbox + "elsewhere.txt");
    // kept.txt was deleted above, so an empty answer shows that it was searched for again.
    EXPECT_EQ(files::find("kept.txt"), "");
}

TEST_F(Files, AFolderFoundMissingIsNotSearchedAgainUntilThePurge) {
    files::writeAtomically(package + "ui/a.txt", "packaged");
    files::setSearchPaths({storage + "downloads", "ui"});
    EXPECT_EQ(files::read("a.txt"), "packaged");
    // This search finds the downloads folder missing and remembers that, so later names are not
    // looked for there.
    EXPECT_FALSE(files::exists("b.txt"));

    // Made behind the store's back, as nothing in the game does: the purge that every download and update makes
    // finds it.
    files::writeAtomically(storage + "downloads/b.txt", "downloaded");
    EXPECT_FALSE(files::exists("b.txt"));
    files::purgeCache();
    EXPECT_EQ(files::read("b.txt"), "downloaded");

    // A file added to a folder that exists is found at once, as before, and a name of several folders too.
    files::writeAtomically(package + "ui/c.txt", "late");
    EXPECT_EQ(files::read("c.txt"), "late");
    EXPECT_FALSE(files::exists("deep/d.txt"));
    files::writeAtomically(package + "ui/deep/d.txt", "deep");
    files::purgeCache();
    EXPECT_EQ(files::read("deep/d.txt"), "deep");

    // Put in a packaged folder by another hand, as nothing in the game does: each is listed once, until the purge.
    EXPECT_EQ(files::read("a.txt"), "packaged");
    // The plain stream goes round the store, which has already listed ui while finding a.txt. The
    // temporary closes the file at the end of the statement.
    std::ofstream(package + "ui/f.txt") << "aside";
    EXPECT_FALSE(files::exists("f.txt"));
    files::purgeCache();
    EXPECT_EQ(files::read("f.txt"), "aside");

    // As a download makes its folder: the file that it tells of is found without a purge.
    EXPECT_FALSE(files::exists("new/e.txt"));
    files::writeAtomically(storage + "downloads/new/e.txt", "arrived");
    files::forgetFile(storage + "downloads/new/e.txt");
    EXPECT_EQ(files::read("new/e.txt"), "arrived");
}

TEST_F(Files, ALookAheadAnswersTheNextFindOfAMissingNameOnceWithoutSearching) {
    files::writeAtomically(package + "ui/a.txt", "packaged");
    files::setSearchPaths({storage + "downloads", "ui"});
    files::lookAhead({"a.txt", "late.txt", "purged.txt"});
    // The look-ahead has to finish first, or the finds below could search for themselves and see
    // the late file.
    files::awaitLookAhead();
    EXPECT_EQ(files::find("a.txt"), package + "ui/a.txt");

    // Written behind the store's back, as nothing in the game does: the answer of the look-ahead stands, once.
    files::writeAtomically(package + "ui/late.txt", "late");
    EXPECT_EQ(files::find("late.txt"), "");
    EXPECT_EQ(files::find("late.txt"), package + "ui/late.txt");

    // A purge, as after every download, forgets what was missing.
    files::writeAtomically(storage + "downloads/purged.txt", "downloaded");
    files::purgeCache();
    EXPECT_EQ(files::read("purged.txt"), "downloaded");
}

TEST_F(Files, ClearingStaysInsideTheStorage) {
    files::writeAtomically(storage + "cache/deep/a.txt", "a");
    files::writeAtomically(package + "keep.txt", "keep");
    EXPECT_TRUE(files::clearFolder(storage + "cache"));
    EXPECT_TRUE(files::clearFolder(storage + "never-made"));
    // The text begins with the storage path yet leads out of it, so the dots must be resolved
    // before comparing.
    EXPECT_FALSE(files::clearFolder(storage + "../package"));
    EXPECT_FALSE(files::exists(storage + "cache/deep/a.txt"));
    EXPECT_TRUE(files::exists("keep.txt"));
}

TEST_F(Files, DraftsThatKilledWritersLeftAreRemoved) {
    const std::vector<std::string> drafts{"user_defaults.json.draft-a1B2c3", "resources/hotfix.zip.draft",
                                          "resources/ui/deep/a.png.draft-XXXXXX"};
    // Near misses: a suffix that is not six characters long, a name with nothing before .draft,
    // and an ending that merely starts like it.
    const std::vector<std::string> kept{"user_defaults.json", "resources/ui/deep/a.png", "resources/a.draft-long-name",
                                        "resources/.draft", "resources/notes.drafts"};
    for (const auto& name : drafts) files::writeAtomically(storage + name, "draft");
    for (const auto& name : kept) files::writeAtomically(storage + name, "kept");
    files::writeAtomically(package + "x.draft", "packaged");

    files::removeDrafts(storage);
    files::removeDrafts(package);
    for (const auto& name : drafts) EXPECT_FALSE(std::filesystem::exists(storage + name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(storage + name)) << name;
    EXPECT_TRUE(std::filesystem::exists(package + "x.draft"));
}

TEST_F(Files, UserDefaultsKeepWhatWasFlushedAndSurviveDamage) {
    // Quotes, line breaks, a tab and Cyrillic must come back unchanged through the JSON file.
    const std::string blob = " {\n\t\"имя\" : \"<a>\"\n} ";
    userDefaults::setString("kept", blob);
    EXPECT_TRUE(userDefaults::flush());
    userDefaults::setString("lost", "never flushed");
    reopenStorage();
    EXPECT_EQ(userDefaults::getString("kept"), blob);
    EXPECT_FALSE(userDefaults::has("lost"));

    // JSON cut off in the middle counts as holding no values, so reading gives the caller's
    // fallback.
    files::writeAtomically(storage + "user_defaults.json", "{\"kept\": ");
    reopenStorage();
    EXPECT_EQ(userDefaults::getString("kept", "fallback"), "fallback");
}

TEST_F(Files, KeyStoreOpensOnlyWhatThisDeviceSealed) {
    for (const std::string secret : {"", "a", "ab", "0123456789abcdef0123456789abcdef"}) {
        EXPECT_EQ(keyStore::decrypt(keyStore::encrypt(secret)), secret);
        EXPECT_FALSE(keyStore::decrypt(secret));
    }
    const std::string sealed = keyStore::encrypt("token");
    EXPECT_NE(sealed, keyStore::encrypt("token"));

    std::string altered = sealed;
    // The choice makes sure that the character really changes, whichever it was.
    altered[18] = altered[18] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(keyStore::decrypt(altered));

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(storage + "device.key").permissions(), perms::owner_read | perms::owner_write);
    files::setWritablePath(sandbox + "other-device");
    // This gives the new storage a key of its own, so the refusal below comes from a wrong key,
    // not an absent one.
    keyStore::encrypt("makes its own key");
    EXPECT_FALSE(keyStore::decrypt(sealed));
}

TEST(Plist, ReadsNestedValuesTolerantly) {
    const Plist root = Plist::parse(R"(<?xml version="1.0"?><plist><dict>
        <key>servers</key><array><dict><key>id</key><string>12</string></dict></array>
        <key>frame</key><string>{{2,-4.5},{30,40}}</string>
        <key>rotated</key><true/><key>name</key><string>a &amp; b</string></dict></plist>)");
    // An assertion, since the next line reads item 0 and must not run on an empty list.
    ASSERT_EQ(root["servers"].items().size(), 1u);
    EXPECT_EQ(root["servers"].items()[0]["id"].asUnsigned(), 12u);
    EXPECT_EQ(root["frame"].asNumbers(), (std::vector<float>{2, -4.5f, 30, 40}));
    EXPECT_TRUE(root["rotated"].asBool());
    EXPECT_EQ(root["name"].asString(), "a & b");
    EXPECT_EQ(root.items()[1].key(), "frame");
    // A missing key gives a null value that can be indexed again and reads as 0.
    EXPECT_EQ(root["absent"]["deeper"].asInt(), 0);
    for (const char* broken : {"", "<plist><dict>", "<html/>"}) {
        EXPECT_TRUE(Plist::parse(broken).isNull()) << broken;
    }
}

// Writes the parser's events into one string, so that their order and grouping can be compared: an
// element becomes (name key=value ...) and a run of characters [text].
struct Transcript : SaxDelegate {
    void startElement(const std::string& name, const Attributes& attributes) override {
        text += "(" + name;
        for (const auto& [key, value] : attributes) {
            text += " " + key + "=" + value;
        }
    }
    void endElement(const std::string&) override { text += ")"; }
    void characters(const std::string& characters) override { text += "[" + characters + "]"; }

    std::string text;
};

TEST(SaxReader, KeepsBlanksAndDecodesEntities) {
    const std::pair<const char*, const char*> cases[] = {
        {"<t><a c='1,2'>x</a> <a> y &lt;</a></t>", "(t(a c=1,2[x])[ ](a[ y <]))"},
        {"<?xml version='1.0'?>\n<t>  </t>\n", "(t[  ])"},
        {"<t><![CDATA[<a> <b>]]></t>", "(t[<a> <b>])"},
        {"<t><a></t>", ""},
    };
    for (const auto& [xml, expected] : cases) {
        Transcript transcript;
        // An empty expectation stands for a failed parse. The unclosed a comes to light after t
        // has begun, yet no event may reach the delegate, so events have to wait until the whole
        // text has proved well-formed.
        EXPECT_EQ(parseXml(xml, transcript), *expected != '\0') << xml;
        EXPECT_EQ(transcript.text, expected);
    }
}

std::string pack(std::string text, int windowBits) {
    z_stream stream{};
    // The window bits choose the wrapping: MAX_WBITS gives zlib, 16 more gives gzip.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the stream set up, and gives room enough for a single call with Z_FINISH.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

TEST(Inflate, TakesZlibAndGzipButNothingCutOff) {
    const std::string text(200'000, 'x');
    for (const int windowBits : {MAX_WBITS, MAX_WBITS + 16}) {
        const std::string packed = pack(text, windowBits);
        EXPECT_TRUE(engine::inflate(packed) == text);
        // The missing byte belongs to the trailer after the data: all the text could be unpacked,
        // but the result must still be empty.
        EXPECT_EQ(engine::inflate(packed.substr(0, packed.size() - 1)).size(), 0u);
    }
    EXPECT_EQ(engine::inflate("{\"rc\": 0}"), "");
}

}  // namespace
}  // namespace engine
