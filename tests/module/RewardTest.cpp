/*
 * Checks how reward texts and JSON turn into LReward and LComplexReward objects, and what those
 * objects then answer. The describe overloads call one another from list to entry to reward to
 * context and flatten a parsed result into one string, so a single comparison covers a whole list.
 * Ids such as 10, 251 and 61 have a row in the small tables while 404 has none, which decides the
 * context a reward gets. The last test follows rewards into showDetail and reads the recorded
 * screens back.
 */
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "mlib/c++/MLocalizationManager.h"
#include "tests/module/SmallWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Rewards = SmallWorld;

// A context of none of the four owned kinds prints " row" and a null one prints nothing, so "19:61
// x1 row" and "19:404 x1" tell a found id from an unknown one. The spirit's level is printed
// because the parsers differ in it: "spirit,51" gives 0 in PreviewText and 1 in CompositeTexts.
std::string contextName(engine::Object* context) {
    if (cast<LUserCard>(context)) return " card";
    if (cast<LUserEquipCard>(context)) return " equip";
    if (cast<LUserMount>(context)) return " mount";
    if (auto* spirit = cast<LUserSpirit>(context)) return " spirit@" + std::to_string(spirit->level());
    return context ? " row" : "";
}

/// "type:value xamount *param context"
std::string describe(LReward* reward) {
    if (!reward) return "none";
    const auto star = reward->param() ? " *" + std::to_string(reward->param()) : "";
    return engine::format("%u:%u x%u", reward->type(), reward->value(), reward->amount()) + star +
           contextName(reward->context());
}

// Reward and entry keep separate amounts: "cash,200" gives x1 on the reward and 200 on the entry.
std::string describe(LComplexReward* entry) {
    return describe(entry->reward()) + engine::format(" = %u/%u", entry->amount(), entry->star());
}

template <class T>
std::string describe(Array<T> list) {
    std::string text;
    // The overloads for single items must stay declared above this template. They live in an
    // unnamed namespace, where lookup by argument type at instantiation would not find them.
    for (auto* item : list) text += (text.empty() ? "" : "; ") + describe(item);
    return text;
}

TEST_F(Rewards, PreviewText) {
    // An unknown card is dropped, while an unknown spirit or mount stays without a context. In the
    // "exp,5;Cash,1;..." case only "coin" survives: names are case-sensitive, and "exp" is no name
    // to this parser although the composite one takes it.
    const std::pair<const char*, const char*> cases[] = {
        {"m,10,2;cash,500", "1:10 x2 card; 11:500 x1"},
        {"m,10;e,251,1,9;p,211,3", "1:10 x0 card; 2:251 x1 equip; 3:211 x3 row"},
        {"spirit,51;spirit,51,4;mount,61,5", "16:51 x1 spirit@0; 16:51 x1 spirit@4; 19:61 x1 row"},
        {"rm,5;re,4;rg,3", "1:0 x1 *5; 2:0 x1 *4; 3:0 x1 *3"},
        {"coin,1;badge,2;energy,3;vip,4;spirit_soul,5", "12:1 x1; 14:2 x1; 15:3 x1; 17:4 x1; 18:5 x1"},
        {"brave_badge,1;month_card,2;moon,3;peak_badge,4;renown,5", "20:1 x1; 21:2 x1; 22:3 x1; 23:4 x1; 24:5 x1"},
        {"spirit,404;mount,404", "16:404 x1; 19:404 x1"},
        {"exp,5;Cash,1;m,404,1;0;;coin", "12:0 x1"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(describe(LReward::parsePreviewRewards(text)), expected);
}

TEST_F(Rewards, CompositeTexts) {
    // An unsupported name such as "gem" still yields an entry, with a null reward, so the entries
    // keep their places.
    const std::pair<const char*, const char*> cases[] = {
        {"m,10,7;cash,200;", "1:10 x1 card = 1/0; 11:200 x1 = 200/0"},
        {"e,251;p,211;e,random5", "2:251 x1 card = 1/0; 3:211 x1 card = 1/0; 2:0 x1 *5 = 1/5"},
        {"mount,61;spirit,51;spirit,404", "19:61 x1 mount = 1/0; 16:51 x1 spirit@1 = 1/0; 16:404 x1 = 1/0"},
        {"exp,30;gem,3;moon", "13:30 x1 = 30/0; none = 0/0; 22:0 x1 = 0/0"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(describe(LComplexReward::parsePreviews(text)), expected);
    // Here the type is given as a number. Types 13 and 19 give empty entries, although "exp" and
    // "mount" work by name, and the closing semicolon adds no entry.
    EXPECT_EQ(describe(LComplexReward::parsePreviewsWithType("2,251;24,8;13,5;19,61;")),
              "2:251 x1 card = 1/0; 24:8 x1 = 8/0; none = 0/0; none = 0/0");
}

TEST_F(Rewards, FromJson) {
    // The entry's amount comes from the reward's amount for cards, equipment and props, but type
    // 17 takes its value: 30, not the absent amount.
    const std::pair<const char*, const char*> cases[] = {
        {"{'type': 1, 'value': 10}", "1:10 x0 card = 0/0"},
        {"{'type': 2, 'value': 251, 'amount': 2}", "2:251 x2 equip = 2/0"},
        {"{'type': 3, 'value': 211, 'amount': 4, 'context': {'x': 1}}", "3:211 x4 card = 4/0"},
        {"{'type': 16, 'value': 51, 'amount': 1, 'context': {'level': 6}}", "16:51 x1 spirit@6 = 1/0"},
        {"{'type': 19, 'value': 404, 'amount': 1}", "19:404 x1 = 1/0"},
        {"{'type': 13, 'value': 9, 'amount': 1}", "13:9 x1 = 0/0"},
        {"{'type': 17, 'value': 30, 'param': 2}", "17:30 x0 *2 = 30/0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(describe(LComplexReward::createWithJson(json(text))), expected);
}

TEST_F(Rewards, NamesAndDescriptions) {
    std::vector<std::string> texts;
    // The spirit table has no name column and Ruby's row no description, hence the empty halves.
    for (auto [type, id] : {std::pair(1, 10), {2, 251}, {3, 211}, {19, 61}, {16, 51}, {11, 5}}) {
        auto* reward = LReward::createById(type, id);
        texts.push_back(reward->getName() + "/" + reward->getDes());
    }
    EXPECT_THAT(texts, ElementsAre("Fox/Sly", "Thorn/Sharp", "Ruby/", "Elk/Tall", "/", mlib::tr("金币") + "/"));
    EXPECT_EQ(LReward::create(LReward::Prop, 211)->getName(), "Ruby");
    EXPECT_EQ(LReward::create(LPropSpec::getPropById(211))->getName(), "");
}

TEST_F(Rewards, AnnouncedPropsAreJudgedByIdWhateverTheirContext) {
    // Props 511 and 512 share family 51 yet differ here, so the family cannot be what decides.
    std::vector<bool> announced;
    for (auto* reward : LReward::parsePreviewRewards("p,211,1;p,231,1;p,511,1;p,512,1;rg,3;mount,61;m,10,1"))
        announced.push_back(reward->isFuncCard());
    EXPECT_THAT(announced, ElementsAre(true, false, true, false, false, true, false));
    EXPECT_TRUE(LReward::create(LReward::Prop, 211)->isFirstObtain({211}, {}, {211}));
    EXPECT_FALSE(LReward::create(LReward::Equip, 251)->isFirstObtain({251}, {}, {}));
}

TEST_F(Rewards, DetailOpensTheViewOfWhatTheContextReallyIs) {
    // These entries hold owned objects, so mount 61 opens as "mount 61". Mount 62 in the next loop
    // comes from the other parser with only its table row and opens as "mount row 62".
    for (auto* entry : LComplexReward::parsePreviews("m,10;e,251;p,211;spirit,51;mount,61"))
        LReward::showDetail(entry->reward());
    for (auto* reward : LReward::parsePreviewRewards("e,260,1;mount,62")) LReward::showDetail(reward);
    EXPECT_THAT(takeShownScreens(),
                ElementsAre("card 10", "equip 251", "prop 211", "spirit 51", "mount 61", "equip 260", "mount row 62"));
    for (auto* entry : LComplexReward::parsePreviews("m,random5;m,404;e,404;p,404;spirit,404;mount,404;cash,5;x,1"))
        LReward::showDetail(entry->reward());
    EXPECT_THAT(takeShownScreens(), IsEmpty());
}

}  // namespace
