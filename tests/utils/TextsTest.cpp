/*
 * Pins the helpers for texts, names, image lookups, referral codes, rewards and labels to literal
 * results. Many tests hand a table of actual and expected strings to expectTexts, while the others
 * compare numbers, lists or flags directly. Helpers that depend on the language, the time zone,
 * the salt or configured icons read shared state, so those tests write to the memory, the config
 * or the settings before they call the helper. The fixture behind the alias starts without
 * translations, which is why the expected captions are the Chinese source texts.
 */
#include "Classes/module/LReward.h"
#include "Classes/specs/LShield.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/ReferralCode.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/Texts.h"
#include "Classes/utils/TimeFormat.h"
#include "engine/activity/Settings.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "mlib/c++/mlib_utils.h"
#include "tests/utils/UtilsTest.h"

using namespace lutils;

namespace {

using UtilTexts = UtilsTest;

// The list is built in full before the first comparison, so state that a helper reads must be set
// before the call and not between rows. A mismatch doesn't stop the loop, and the later pairs are
// still compared.
void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    int row = 0;
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected) << "row " << row++;
}

TEST_F(UtilTexts, CountDowns) {
    // The simple form rounds to the nearest unit: 89 s is 1.48 minutes and gives 1, 90 s is 1.5
    // and gives 2, and 3599 s stays in minutes as 60. The float form cuts off instead, so 65.259
    // ends in .25 and 1.9999999 in .99, yet 4.29, which has no exact binary form, must not drop to
    // .28. Hours don't wrap into days: 360000 s is 100 hours. Zero is empty in some forms and
    // 00:00:00 in the full one.
    expectTexts({
        {format_count_down(0), ""},
        {format_count_down(59), "00:59"},
        {format_count_down(3725), "1:02:05"},
        {format_count_down_1(0, false), ""},
        {format_count_down_1(3725, true), "01:02"},
        {format_count_down_1(360000, false), "100:00:00"},
        {get_full_count_down(0), "00:00:00"},
        {format_count_down_float(10, 1), "00:10.00"},
        {format_count_down_float(10.5, 1), "00:10.5"},
        {format_count_down_float(0.5, 2), ".50"},
        {format_count_down_float(65.259, 2), "01:05.25"},
        {format_count_down_float(4.29, 2), "00:04.29"},
        {format_count_down_float(1.00001, 2), "00:01.00"},
        {format_count_down_float(1.9999999, 2), "00:01.99"},
        {format_count_down_float(-0.2, 2), ".00"},
        {get_simple_count_down(1), "1 秒"},
        {get_simple_count_down(2), "2 秒(复数)"},
        {get_simple_count_down(89), "1 分"},
        {get_simple_count_down(90), "2 分(复数)"},
        {get_simple_count_down(3599), "60 分(复数)"},
        {get_simple_count_down(5399), "1 小时"},
        {get_simple_count_down(36 * HOUR - 1), "1 天"},
        {get_simple_count_down(36 * HOUR), "2 天(复数)"},
    });
    // The empty piece between two separators is kept, so a field's position in the result doesn't
    // shift.
    EXPECT_THAT(split_time("12::05", ":"), ElementsAre("12", "", "05"));
}

TEST_F(UtilTexts, ServerTimesAreOnTheServersWallClock) {
    // In a POSIX zone string the sign is reversed, so MSK-3 is three hours ahead of UTC, while the
    // server is put at eight. The stamp 1425690300 is 01:05 UTC: localTime gives 09:05, on the
    // server's offset, and get_date_string gives 04:05, on the device's. The last two rows take no
    // time and rest on the fixture's clock.
    engine::clock::setTimeZone("MSK-3");
    memory.timeZoneOffset(8 * HOUR);
    expectTexts({
        {localTime(1425690300), "2015-3-7  09:05:00"},
        {get_date_string(1425690300), "04:05:00, Mar 07, 2015"},
        {get_server_time_string(), "20:00:00"},
        {get_server_date_string_by_Ymd(), "20231115"},
    });
}

TEST_F(UtilTexts, LookupsAtTheEdgesOfTheirTables) {
    // Two configured names let the row for activity 11 find the second one, b.png.
    config.activityExchangeIcon({"a.png", "b.png"});
    // An index outside a table must give a fallback picture or an empty string, as frames 0 and 7
    // and names 0 and 23 do. Values are scaled by kind: battlecry 12 turns 5 into 0.05%, while
    // battlecry 11 shows 35 as it is. Equipment values are hundredths of a percent without
    // trailing zeros, so 1250 is 12.5% and 300 is 3%; the minus of -50 takes the place of the
    // plus. Frame numbers are padded to two digits but not cut at three.
    expectTexts({
        {get_card_frame_medium(0), "card_empty_m.png"},
        {get_card_frame_medium(1), "frame_white_m.png"},
        {get_card_frame_medium(7), "card_empty_m.png"},
        {get_card_bg_frame_small(0), "card_bg_blue.png"},
        {get_card_bg_frame_small(7), "card_bg_red.png"},
        {get_seven_day_reward_preview_frame(4), "empty_green_s.png"},
        {get_seven_day_reward_preview_frame(8), ""},
        {get_event_icon(4, true), ""},
        {get_event_icon(8, false), "btn_event_levy_p.png"},
        {get_activity_icon(11, false), "b.png"},
        {get_event_name(8), "摇钱树"},
        {get_activity_name(22), "分享到facebook"},
        {get_activity_name(23), ""},
        {get_month_string(0), ""},
        {get_month_string(12), "十二月"},
        {get_pvp_round_name(11), "64进32"},
        {get_battlecry_name(12), "银币掉落"},
        {get_battlecry_value(12, 5), "+0.05%"},
        {get_battlecry_value(11, 35), "+35"},
        {get_battlecry_value(13, 35), ""},
        {get_equip_attr_string(1250), "+12.5%"},
        {get_equip_attr_string(300), "+3%"},
        {get_equip_attr_string(-50), "-0.5%"},
        {get_animation_sprite_filename("fx", 7), "fx_07.png"},
        {get_animation_sprite_filename("fx", 120), "fx_120.png"},
    });
    // With a single name configured there is no second entry for activity 11, and the lookup must
    // come back empty rather than read past the list.
    config.activityExchangeIcon({"a.png"});
    EXPECT_EQ(get_activity_icon(11, true), "");
}

TEST_F(UtilTexts, EveryImageThatIsNamedExists) {
    // An empty list keeps configured names, such as the a.png used above, out of a check against
    // real pictures.
    config.activityExchangeIcon({});
    // Running to 23 goes past the end of tables such as the card frames, so fallback names are
    // checked too. In the last call n % 3 + 1 and n / 4 + 1 pass through all 18 pairs of 1 to 3
    // with 1 to 6, because each run of four numbers holds all three remainders.
    for (unsigned n = 0; n < 24; ++n) {
        for (const std::string& name : {get_card_frame_small(n),
                                        get_card_bg_frame_small(n),
                                        get_card_frame_medium(n),
                                        get_card_frame_large(n),
                                        get_card_background_medium(n),
                                        get_card_background_large(n),
                                        get_equip_frame(n),
                                        get_profession_frame(n),
                                        get_passive_skill_icon(n),
                                        get_property_icon_by_mount_promote_type(n),
                                        get_equip_attr_icon(n),
                                        get_equip_icon(n),
                                        get_profession_icon(n),
                                        get_stage_cell(n),
                                        get_stage_rating(n),
                                        get_mopup_cell(0, n),
                                        get_rank_cell(n),
                                        get_event_icon(n, true),
                                        get_event_icon(n, false),
                                        get_activity_icon(n, true),
                                        get_activity_icon(n, false),
                                        get_questionmark_sprite_by_star(n % 3 + 1, n / 4 + 1)}) {
            // An empty name means that there is no picture for the number, which is allowed; a
            // name that is given must be found.
            EXPECT_TRUE(name.empty() || engine::SpriteFrame::named(name)) << name;
        }
    }
}

TEST_F(UtilTexts, LongTextsAreFoundUnderTheirExactKeys) {
    // The long texts are themselves the lookup keys, so a single changed character in the code or
    // in the file loses the translation. The four calls below are made only for the lookups they
    // cause, and their results are ignored.
    auto* texts = mlib::MLocalizationManager::sharedInstance();
    texts->loadFile(engine::files::fullPath("lang/ru-ru/lang.json"));
    Texts missing;
    texts->onMissingTranslation([&](const std::string& source) { missing.push_back(source); });
    show_fuse_tips_view();
    show_mount_tips_view();
    get_vip_desc();
    checkMeetConditions();
    // The manager is shared and outlives this test, while the callback holds a reference to the
    // local list. It must be taken off before the list goes out of scope.
    texts->onMissingTranslation({});
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(UtilTexts, MeasuresNeverCutACharacter) {
    // The sample has 4 characters in 6 bytes, as 中 takes three bytes in UTF-8 and the letters one
    // each.
    const char* text = "ab中c";
    EXPECT_EQ(sub_count(text), 4);
    // Turns a count of characters into a byte offset: three characters end at byte 5, after 中. A
    // negative count is held at 0 and one past the end at the full 6 bytes.
    for (auto [n, index] : {std::pair{-1, 0}, {0, 0}, {2, 2}, {3, 5}, {4, 6}, {9, 6}})
        EXPECT_EQ(get_byte_index(text, n), index) << n;
    // Here n is a budget in bytes. With 4 the cut would fall inside 中, so the result steps back to
    // 2; with 5 the character fits whole.
    for (auto [n, bytes] : {std::pair{0, 0}, {2, 2}, {4, 2}, {5, 5}, {9, 6}})
        EXPECT_EQ(calc_char_count(text, n), bytes) << n;
    EXPECT_EQ(get_visual_length(""), 0u);
    EXPECT_EQ(get_visual_length("k"), 1u);
    // Visual length isn't a count of characters: three wide Cyrillic letters must measure more
    // than 3.
    EXPECT_GT(get_visual_length("ЖЖЖ"), 3u);
    EXPECT_TRUE(check_blank("\t  "));
    EXPECT_FALSE(check_blank(" a "));
}

TEST_F(UtilTexts, ForbiddenWordsMatchInEitherCaseAndOnlyInTheirLanguage) {
    // A word without a language applies everywhere, which is why Admin is found inside theADMIN1
    // under ru-ru. The row with an empty word must match nothing; as a substring it would occur in
    // any name, and chef would be refused. The word chef itself is bound to de-de and so doesn't
    // count here.
    for (auto [word, language] : {std::pair{"Admin", ""}, {"", ""}, {"boss", "ru-ru"}, {"chef", "de-de"}}) {
        auto* row = addRow<LShield>();
        row->sensitives(word);
        row->language(language);
    }
    memory.language("ru-ru");
    EXPECT_FALSE(check_nickname("theADMIN1"));
    EXPECT_FALSE(check_nickname("Boss"));
    EXPECT_TRUE(check_nickname("chef"));
}

TEST_F(UtilTexts, ThePasswordIsHashedWithTheSaltAfterIt) {
    // The expected digest is the MD5 of abc, so it only comes out when the salt follows the
    // password; in front it would hash cab.
    engine::settings::set(engine::settings::PASSWORD_SALT, "c");
    EXPECT_EQ(get_password_hashed("ab"), "9098b617171e5464c43a69093fed6963");
}

TEST_F(UtilTexts, ReferralCodesComeBackAndBadOnesAreRefused) {
    unsigned account = 1, server = 1;
    // The ids and server numbers include the largest 32-bit id and 511, the largest server number
    // tried. Codes are decoded in lower case, so decoding must not depend on case. The last round
    // leaves 511 in server, which the checks on bad codes rely on.
    for (unsigned id : {1u, 77u, 1000003u, 0xffffffffu}) {
        for (unsigned serverId : {0u, 9u, 511u}) {
            ASSERT_TRUE(decodeReferralCode(mlib::to_lowercase(encodeReferralCode(id, serverId)), account, server));
            EXPECT_EQ(std::pair(account, server), std::pair(id, serverId));
        }
    }
    const std::string code = encodeReferralCode(77, 9);
    const std::string stem = code.substr(0, code.size() - 2);
    // Three ways to spoil a code: only its last four characters, its last two replaced, and one
    // character too many in front.
    for (const std::string& bad : {code.substr(code.size() - 4), stem + "MQ", "7" + code}) {
        EXPECT_FALSE(decodeReferralCode(bad, account, server)) << bad;
        // A refused code leaves the outputs as they were, here 511 from the last good one.
        EXPECT_EQ(server, 511u);
    }
    // The empty code is refused as well, but unlike the other bad ones it sets both outputs to
    // zero.
    EXPECT_FALSE(decodeReferralCode("", account, server));
    EXPECT_EQ(account + server, 0u);
}

TEST_F(UtilTexts, RewardCaptionsAndPrices) {
    // Joins caption and number with a bar, so one row checks both helpers and an empty half stays
    // visible.
    const auto both = [](LReward::Type type, unsigned value) {
        const auto* reward = LReward::create(type, value);
        return get_reward_tips(reward) + "|" + get_reward_num(reward);
    };
    // A cash amount of 0 is left out of caption and number, while zero VIP days are still written.
    // For a card the value 10001 is its id and not an amount, so the number shown is 1.
    expectTexts({
        {both(LReward::Cash, 1500), "1500 金币|1500"},
        {both(LReward::Cash, 0), "金币|"},
        {both(LReward::VipDays, 0), "VIP|0 天"},
        {both(LReward::Card, 10001), "|1"},
        {both(LReward::Exp, 5), "|"},
    });
    // The result has two parts in each case, currency first. A price that can't be split this way
    // stays whole in the second part, and a lone word goes to the first with its spaces trimmed.
    EXPECT_THAT(parse_iap_price("USD 4.99"), ElementsAre("USD", "4.99"));
    EXPECT_THAT(parse_iap_price("75 ₽"), ElementsAre("", "75 ₽"));
    EXPECT_THAT(parse_iap_price(" free "), ElementsAre("free", ""));
}

TEST_F(UtilTexts, LabelsGrowForTheirLanguageAndKind) {
    // Sizes start from 20. For ko-kr the language alone adds 2 and Navigation makes it 4, while
    // zh-cn keeps the size it was given.
    const struct {
        const char* language;
        LabelType kind;
        float size;
    } cases[] = {
        {"ru-ru", LabelType::Navigation, 22}, {"ko-kr", LabelType::Navigation, 24}, {"ko-kr", LabelType::Normal, 22},
        {"ar-ar", LabelType::Normal, 35},     {"zh-cn", LabelType::Normal, 20},
    };
    for (const auto& [language, kind, size] : cases) {
        memory.language(language);
        // A new label for each case means that growth is measured from 20 and not from the
        // previous result.
        auto* label = engine::Label::create("a", 20);
        lutils::fix_label_font_size_for_l10n(label, kind);
        EXPECT_EQ(label->fontSize(), size) << language;
    }
}

TEST_F(UtilTexts, ANewMountIsListedOnceAndAKnownOneNot) {
    Array<LReward> rewards;
    for (auto [type, value] :
         {std::pair{LReward::Mount, 1}, {LReward::Mount, 2}, {LReward::Cash, 3}, {LReward::Mount, 2}}) {
        rewards.add(make<LReward>());
        rewards.last()->type(type), rewards.last()->value(value);
    }
    // Only 2 is left: mount 1 is in the known list, 3 is cash, and the second mount 2 repeats one
    // already found.
    EXPECT_THAT(each(lutils::get_new_obtains(rewards, {}, {}, {1}), &LReward::value), ElementsAre(2));
}

}  // namespace
