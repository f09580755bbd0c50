// The game is killed while it writes, or finds its files damaged, and must then start as the same player with whole
// files. The moments are the same on every run; --gtest_random_seed=N chooses others.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <random>

#include "engine/base/Text.h"
#include "host/Process.h"
#include "mlib/c++/Json.h"
#include "mlib/c++/mlib_utils.h"
#include "tests/support/Folders.h"
#include "tests/support/Http.h"
#include "tests/support/Zip.h"

namespace {

using engine::format;

constexpr const char* SEE_THE_PLAYER = "see lblNickName \"Мирослав\" within 60\n";
constexpr const char* OPEN_SETTINGS = "home\ntap onMoreTapped\ntap onSettingsTapped\n";

class Killed : public testing::Test {
protected:
    enum class End { Passed, Killed, Failed };

    /// Plays a script on the test's own phone and server, which keep their data from one script to the next.
    End play(const std::string& script) {
        // A pipe, since the limit on the size of files that a script may set would apply to a file.
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return End::Failed;
        const std::string path = folder.write("killed/script.drive", script);
        const pid_t game = host::startChild({support::buildFolder() / "bin/drive", "--data", data, path}, ends[1]);
        close(ends[1]);
        report.clear();
        char chunk[4096];
        for (ssize_t size; (size = read(ends[0], chunk, sizeof chunk)) > 0;) report.append(chunk, size);
        close(ends[0]);

        int status = 0;
        waitpid(game, &status, 0);
        return status == 0                                          ? End::Passed
               : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? End::Killed
                                                                    : End::Failed;
    }

    /// The line that has the game killed at a random place within one of several equal parts of a stretch.
    std::string death(const char* unit, int stretch, int part = 0, int parts = 1) {
        return format("die %s %d\n", unit, 1 + static_cast<int>(part * stretch + dice() % stretch) / parts);
    }

    /// What the game has left half-written in its folder.
    std::vector<std::string> drafts() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "client"))
            if (entry.path().filename().string().find(".draft") != std::string::npos)
                found.push_back(entry.path().lexically_relative(data).string());
        return found;
    }

    /// A field of the player's own blob on the first server, as the store holds it; null if the store or the blob does
    /// not read whole.
    Json::Value saved(const char* field) const {
        Json::Value store;
        Json::Value blob;
        if (!mlib::parse_json(support::readFile(data / "client/user_defaults.json"), store) || !store.isObject() ||
            !store["lmemory_1"].isString() || !mlib::parse_json(store["lmemory_1"].asString(), blob) ||
            !blob.isObject())
            return Json::Value();
        return blob[field];
    }

    support::TemporaryFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::mt19937 dice{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
    std::string report;
};

TEST_F(Killed, WhileSavingKeepsTheAccountAndTheEarlierSettings) {
    ASSERT_EQ(play(std::string("boot veteran\n") + OPEN_SETTINGS + "tap btnMusicOn"), End::Passed) << report;

    // Two saves make at least six changes: each creates a file, writes it and renames it.
    const int savedBytes = static_cast<int>(file_size(data / "client/user_defaults.json"));
    for (const std::string& moment :
         {death("byte", savedBytes - 2), death("change", 6, 0, 2), death("change", 6, 1, 2)}) {
        const std::string script = std::string("boot\n") + SEE_THE_PLAYER + OPEN_SETTINGS +
                                   "see btnMusicOff\ntap btnSoundOff until btnSoundOn\n" + moment +
                                   "tap btnSoundOn\ntap btnSoundOff\n";
        ASSERT_EQ(play(script), End::Killed) << report;
    }
    EXPECT_EQ(play(std::string("boot\n") + SEE_THE_PLAYER + OPEN_SETTINGS + "see btnMusicOff"), End::Passed) << report;
    EXPECT_THAT(drafts(), testing::IsEmpty());
}

TEST_F(Killed, WhileSavingWhatThePlayerDidInTheArenasDreamlandAndTheGuildKeepsAWholeValue) {
    struct Save {
        const char* name;
        /// The field of the player's blob that the save changes.
        const char* field;
        /// After the player is seen on the account's first start.
        std::string setup;
        /// What the save will take in, before each death.
        std::string news;
        /// From the player's name to the one touch that saves.
        std::string way;
        std::string touch;
        /// Whether a value is the one before or one that the touch saves, after the given number of news.
        bool (*isWhole)(const Json::Value& before, const Json::Value& now, unsigned news);
        /// The touch is there once for an account, so that each death starts again from a fresh copy of it.
        bool once = false;
    };
    // A switch has no third value.
    const auto flipped = [](const Json::Value& before, const Json::Value& now, unsigned) {
        return now == before || now == Json::Value(!before.asBool());
    };
    const std::string toPeakArena =
        "home\ntap btnArena\nsee LArenaEntryView\ntap btnPeakArena\nsee LPeakArenaView\n"
        "tap LUserCellViewForPeakArenaOpponent[-1]\ntap LPeakArenaPersonalInfoView btnFight\n"
        "see LPeakArenaFormationConfirmView\n";
    const Save saves[] = {
        {"the peak arena's formation kept for the next fight", "needSyncFormation",
         "home\ntap btnArena\nsee LArenaEntryView\nsee LDialogView within 5\ntap LDialogView until gone\nguide 0\n", "",
         toPeakArena, "tap onSyncTapped\n", flipped},
        // The dreamland run stays open, and each start goes back into its fight.
        {"the dreamland team's auto-move", "isDreamlandAutoMove",
         "home\ntap btnRight\ntap btnDreamland\ntap LDreamlandCampaignMapCellView has \"Сон земли\" btnTap\n"
         "tap spriteRuleDescDragIcon\ntap LDreamlandStageCellView has \"+20\"\nsee LDreamlandTeamView\ntap btnAttack\n"
         "see DreamlandCampaignScene\nsent campaign.start_dreamland_campaign c=401 s=1 t=6\n",
         "", "tap onPlayTapped\nsee DreamlandCampaignScene within 60\n", "tap btnAutoMove\n", flipped},
        // Opening the chat marks its lines read and keeps them with the mark.
        {"the guild chat's read mark", "maxChatIdRead",
         "server guild_apply {\"guild_id\": 2}\nserver guild_accept {}\n",
         "server guild_chat {\"user_id\": 24, \"text\": \"Добро пожаловать в Дубраву!\"}\n",
         "home\ntap \"Гильдия\"\nsee LGuildStage\ntap btnBulletin\nsee LGuildBulletinTab\n",
         "tap onGuildChatTapped\nsee LGuildChatView\n",
         // The mark follows the lines as they come, up to the newest one sent.
         [](const Json::Value& before, const Json::Value& now, unsigned news) {
             return now.isUInt() && before.asUInt() <= now.asUInt() && now.asUInt() <= news;
         }},
        // The veteran's newest defence, read once.
        {"the arena's records read", "lastEnterArenaRecord",
         "home\ntap btnArena\nsee LArenaEntryView\nsee LDialogView within 5\ntap LDialogView until gone\n", "",
         "home\ntap btnArena\nsee LArenaEntryView\ntap LArenaEntryView btnArena\nsee LArenaView\n",
         "tap btnRecord\ngone spriteNotify\n",
         [](const Json::Value& before, const Json::Value& now, unsigned) {
             return now == before || (now.isUInt() && now.asUInt() == 1715770800u);
         },
         true},
        // A duel's round, once started, counts down again after any start.
        {"the duel left open in its countdown", "isDuelCountDown", "home\ntab 66 5\ntap btnDuel\nsee CardsDuelScene\n",
         "", "tap onPlayTapped\nsee CardsDuelScene within 60\n", "tap btnStart\nsee \"20 с\"\n", flipped, true},
    };
    for (const Save& save : saves) {
        // A save makes three changes: it creates its draft, writes it and renames it.
        for (int round = 0; round < 4; ++round) {
            if (round == 0 || save.once) {
                std::filesystem::remove_all(data);
                ASSERT_EQ(play(std::string("boot veteran\n") + SEE_THE_PLAYER + save.setup), End::Passed)
                    << save.name << report;
            }
            const std::string moment =
                round < 3 ? death("change", 3, round, 3)
                          : death("byte", static_cast<int>(file_size(data / "client/user_defaults.json")) - 2);
            const Json::Value before = saved(save.field);
            ASSERT_FALSE(before.isNull()) << save.name;
            ASSERT_EQ(play(std::string("boot\n") + SEE_THE_PLAYER + save.news + save.way + moment + save.touch),
                      End::Killed)
                << save.name << ": " << moment << report;
            const unsigned news = save.once ? 1 : round + 1;
            EXPECT_TRUE(save.isWhole(before, saved(save.field), news))
                << save.name << ": " << moment << saved(save.field);
            // The next start comes back to the same place, and keeps what it found.
            ASSERT_EQ(play(std::string("boot\n") + SEE_THE_PLAYER + save.way), End::Passed)
                << save.name << ": " << moment << report;
            EXPECT_TRUE(save.isWhole(before, saved(save.field), news))
                << save.name << ": " << moment << saved(save.field);
            EXPECT_THAT(drafts(), testing::IsEmpty()) << save.name << ": " << moment;
        }
    }
}

TEST_F(Killed, WhileUpdatingFinishesTheUpdateOnTheNextStart) {
    // A version brings two packages, and the second must still come when the end came after the first.
    std::array<std::string, 2> packages;
    const auto entry = [&](int number) {
        return format(R"({"name": "hotfix%d.zip", "capacity": 1, "sig": "%s"})", number + 1,
                      mlib::md5_string(packages[number]).substr(0, 4).c_str());
    };
    support::LoopbackServer downloads;
    downloads->Get("/hotfix(1|2).zip", [&](auto& request, auto& reply) {
        reply.set_content(packages[request.matches[1] == "1" ? 0 : 1], "application/zip");
    });
    downloads->Get(
        "/list", [&](auto&, auto& reply) { reply.set_content("[" + entry(0) + ", " + entry(1) + "]", "text/plain"); });
    downloads.start();
    ASSERT_EQ(play(std::string("boot veteran\n") + SEE_THE_PLAYER), End::Passed) << report;

    // Each round brings two packages and new tables.
    const auto tables = data / "client/resources/1/configs.db";
    const int tableBytes = static_cast<int>(file_size(tables));
    int version = 0;
    // An update makes about 40 changes; the packages take their names at about the 22nd and the 36th, so that the
    // last third falls between them.
    for (const std::string& moment : {death("change", 36, 0, 3), death("change", 36, 1, 3), death("change", 36, 2, 3),
                                      death("byte", tableBytes - 1)}) {
        const std::string text = format("1.%d", ++version);
        packages = {support::zipOf({{"a.txt", text}, {"b.txt", text}}), support::zipOf({{"c.txt", text}})};
        std::filesystem::resize_file(tables, tableBytes / 2);
        const std::string offer =
            format(R"(reply /server_configs.json merge {"version": "%s", "ver.list": "%s", "res.baseUrl": "%s"})",
                   text.c_str(), downloads.url("/list").c_str(), downloads.url("/").c_str());
        // The question is not asked again if the package was installed before the end came.
        const std::string update = offer + "\nboot\nwait 1\ntap LAlertView btn1 until gone\n" + SEE_THE_PLAYER;

        ASSERT_EQ(play(moment + update), End::Killed) << report;
        ASSERT_EQ(play(update), End::Passed) << moment << report;
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            EXPECT_EQ(support::readFile(data / "client/resources" / name), text) << moment << name;
        EXPECT_THAT(drafts(), testing::IsEmpty()) << moment;
    }
}

TEST_F(Killed, ALostOrReplacedDeviceKeyLeadsThroughThePlatformBackToTheSamePlayer) {
    ASSERT_EQ(play(std::string("boot veteran\n") + SEE_THE_PLAYER), End::Passed) << report;
    const auto key = data / "client/device.key";
    for (const std::string damage : {"gone", "replaced"}) {
        std::filesystem::remove(key);
        if (damage == "replaced") folder.write("data/client/device.key", std::string(32, 'k'));
        const std::string script = std::string("allow \"does not unseal\"\nboot\n") + SEE_THE_PLAYER +
                                   "sent account.pexa_login\nsent account.auth\nhome\n";
        EXPECT_EQ(play(script), End::Passed) << damage << report;
        EXPECT_EQ(play(std::string("boot\n") + SEE_THE_PLAYER + "unsent account.pexa_login\n"), End::Passed)
            << damage << ": the new password is kept" << report;
    }
}

}  // namespace
