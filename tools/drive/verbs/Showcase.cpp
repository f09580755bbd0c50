// Shows the shared views with made-up contents, on top of a `layout` and without a boot.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/AllSpecs.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LConversationConfigSpec.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LQuestSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmallRichDisplay.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LMultipleRewardsCellView.h"
#include "Classes/views/shared/LRewardView.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/LTableView.h"
#include "Classes/views/shared/LUserCardViewMedium.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "engine/controls/Button.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MAppManager.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

#include <json/value.h>

#include <filesystem>

namespace drive {
namespace {

using engine::Node;

// Shared by the sample profile and by third place in the made-up ranking, so that list contains
// the player's own row.
constexpr unsigned PLAYER_ID = 7;
// Links the sample card to the formation: the card's record id and the formation's captain must be
// the same number.
constexpr unsigned CAPTAIN_RECORD = 1;
// The id of the script's own conversation, and the base from which the ids of its lines are
// counted.
constexpr unsigned SCRATCH_ID = 900000;

// The card id must be one that the loaded tables hold, because the card's main spec is read
// straight away for its influence.
LUserCard* ownedCard(unsigned cardId, unsigned level) {
    auto* card = LUserCard::create(LMainSpec::getCardById(cardId));
    card->level(level);
    card->influence(card->mainSpec()->influence());
    return card;
}

void loadSample(Session&, Arguments&) {
    // The server's folder also holds the card art, which then needs no download.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    // The build folder is two levels above the program: for /b/tools/drive it is /b. The build
    // folder and its server folder go after the search paths already set.
    auto paths = engine::files::searchPaths();
    paths.insert(paths.end(), {build.string(), (build / "server").string()});
    engine::files::setSearchPaths(paths);
    // Set before the tables are loaded, and the config is told only after all of them are in. The
    // player comes last, since the captain's card is made from those tables.
    MAppManager::sharedManager()->specVersion() = "server";
    if (!specs::loadAllTables()) throw Failure("the sample world did not load");
    LConfig::sharedInstance()->onAllConfigsLoaded();

    Json::Value profile;
    profile["user_id"] = PLAYER_ID;
    profile["nickname"] = "Рыжий Лис";
    profile["level"] = 40;
    profile["coin"] = 100000;
    auto* memory = LMemory::SharedInstance();
    memory->hostProfile(LUser::createWithJson(profile));
    memory->mainCards().add(ownedCard(10151, 45));
    // The card needs its record id before the formation names that id as captain.
    memory->mainCards().last()->recordId(CAPTAIN_RECORD);
    memory->formation(LUserFormation::create());
    memory->formation()->captain(CAPTAIN_RECORD);
}

/// A reward text, in which "shop,ID", "quest,ID" and "gem,ID" stand for the kinds that such texts lack.
Array<LReward> rewardsOf(const std::string& text) {
    auto rewards = Array<LReward>::create();
    for (const std::string& item : mlib::split_string(text, ";")) {
        // Takes the number after the first comma, so "gem,12" gives 12. Without a comma the search
        // result plus one wraps to 0 and the whole item is read.
        const auto id = mlib::value_from_string<unsigned>(item.substr(item.find(',') + 1));
        if (item.starts_with("shop,")) rewards.add(LReward::create(LShopConfigSpec::getItemById(id)));
        if (item.starts_with("quest,")) rewards.add(LReward::create(LQuestSpec::getQuestById(id)));
        if (item.starts_with("gem,")) rewards.add(LReward::create(LUserProp::create(id, 1)));
        rewards.add(LReward::parsePreviewRewards(item).first());
    }
    return rewards;
}

// Finds out which kind of card view the node is and fills it in that view's own way. A node of any
// other kind ends the verb with its description.
void giveOne(Node* node, LReward* reward) {
    if (auto* medium = cast<LCardViewMedium>(node)) {
        medium->isShowNum(true);
        medium->reloadFromReward(reward);
    } else if (auto* equipSlot = cast<LCardViewSmallRichDisplay>(node)) {
        equipSlot->reward(reward);
    } else if (auto* teamSlot = cast<LUserCardViewMedium>(node)) {
        // A team slot shows a player's card, not a reward, so the card is taken from the reward's
        // context. If there is none, the slot is emptied and shows its hint to select a card.
        auto* card = reward ? cast<LUserCard>(reward->context()) : nullptr;
        // A positive tag on the slot becomes the card's record id, which lets a layout decide the
        // ids of the cards in it.
        if (card && teamSlot->tag() > 0) card->recordId(teamSlot->tag());
        teamSlot->card(card);
        teamSlot->setSelectCardHintVisible(!card);
        teamSlot->reloadData();
    } else {
        throw Failure(node->description() + " shows no rewards");
    }
}

/// A reward row hides itself while it has no rewards, so it is found through the layer that holds it.
LMultipleRewardsCellView* rewardRowIn(Node* holder) {
    for (Node* child : holder->children())
        if (auto* row = cast<LMultipleRewardsCellView>(child)) return row;
    return nullptr;
}

void give(Session& session, Arguments& arguments) {
    // The reward text is taken off the end first, so that what remains is the target alone.
    const auto rewards = rewardsOf(arguments.takeLast().text);
    const Target target(arguments);
    if (auto* grid = cast<LRewardView>(session.await(target))) {
        // A negative tag counts as battle type 0.
        grid->battleType(std::max(grid->tag(), 0));
        grid->data(rewards);
    } else if (auto* row = rewardRowIn(session.await(target))) {
        row->title(std::to_string(row->tag()));  // the rank that its tag stands for
        row->rewards(rewards);
        row->reloadData();
    } else {
        size_t next = 0;
        // Fills every node that the target matches, in the order found: the first node gets the
        // first reward, the second node the second.
        for (Node* node : session.find(target)) giveOne(node, rewards[next++]);
    }
    session.settle();
}

void preview(Session& session, Arguments& arguments) {
    const auto mode = static_cast<unsigned>(arguments.number());
    auto entries = Array<LComplexReward>::create();
    for (auto* reward : rewardsOf(arguments.text())) {
        entries.add(LComplexReward::create());
        entries.last()->reward(reward);
        // The entry carries its own amount, so the reward's number is copied into it.
        entries.last()->amount(reward->getNum());
    }
    // The title is optional and comes last; without one the preview gets an empty text.
    LRewardsPreview::showRewardsPreview(mode, entries, arguments.empty() ? "" : arguments.text());
    session.settle();
}

/// The player at a place of a made-up ranking. The third is the host; every fifth has no captain and no guild.
LOtherUser* madeUpPlayer(unsigned place) {
    constexpr const char* NAMES[] = {"Тихая Сова", "Барсук", "Рыжий Лис", "Повелитель желудей", "Ёж", "Ветерок"};
    constexpr unsigned CAPTAINS[] = {10362, 11151, 10441, 12130, 10520, 10741};
    constexpr unsigned ROLES[] = {GUILD_ROLE_FOUNDER, GUILD_ROLE_CONSULTANT, GUILD_ROLE_ELITE, GUILD_ROLE_MEMBER};
    // Places count from 1, and the six names and captains repeat: place 7 uses the first captain
    // again.
    const size_t kind = (place - 1) % std::size(NAMES);
    // The first four ranks equal the place, then they grow fast to show wide numbers: place 5
    // gives 625 / 20 = 31 and place 16 gives 3276.
    const unsigned rank = place <= 4 ? place : place * place * place * place / 20;

    auto* player = LGuildMember::create();
    // Third place gets the host's id, and its name is the one in the sample profile. The others
    // count on from 101, clear of that id.
    player->userId(place == 3 ? PLAYER_ID : 100 + place);
    player->nickname(place <= std::size(NAMES) ? NAMES[kind] : engine::format("Странник %u", place));
    // The arithmetic is unsigned, so the place must stay small. At 16, the last one used, the
    // level is 36 and the captain's is 26; from 23 on the captain's would wrap round.
    player->level(100 - 4 * place);
    player->ability(480000 / place);
    player->isVip(place % 3 == 1);
    player->isLegend(place == 1);
    player->energy(place % 2);
    if (place % 5 != 0) {
        player->captain(ownedCard(CAPTAINS[kind], 90 - 4 * place));
        player->guildName(place % 2 ? "Хранители Великого Фонаря" : "Дубрава");
    }
    // The fields are callable members of one type, so a loop over their addresses gives all three
    // the same value.
    for (auto* field : {&player->rank, &player->legendRank, &player->peakArenaRank}) (*field)(rank);
    for (auto* field : {&player->badge, &player->legendBadge, &player->peakArenaBadge}) (*field)(1200 / place);
    // Places 1 to 3 take the first three roles and every later place is a plain member: place 9 is
    // cut to 4, which is index 3.
    player->role(ROLES[std::min<size_t>(place, std::size(ROLES)) - 1]);
    player->contribution(9000 / place);
    player->totalContribution(120000 / place);
    // Places 1, 5, 9 and 13 get 0, the others one less than their place.
    player->offlineTime(place % 4 == 1 ? 0 : place - 1);
    return player;
}

Node* emptiedHolder(Session& session) {
    Arguments name("tableViewContent");
    Node* holder = session.await(Target(name));
    // Clears what an earlier verb put there, so a new list replaces the old one instead of lying
    // over it.
    holder->removeAllChildren();
    return holder;
}

void users(Session& session, Arguments& arguments) {
    Node* holder = emptiedHolder(session);
    auto* table = LUserTableView::create(LUserTableView::CellMode(arguments.number()), holder->contentSize());
    // The flag is optional and is set before the players are added and the table goes on screen.
    if (!arguments.empty()) table->cellFlag(LUserCellViewCommon::CellFlag(arguments.number()));
    for (unsigned place = 1; place <= 16; ++place) table->users().add(madeUpPlayer(place));
    // Makes the first player of the list a friend too, so the list holds both a friend and
    // strangers.
    LMemory::SharedInstance()->friends().add(table->users().first());
    holder->addChild(table);
    session.settle();
}

/// A row of counted icons between the layout's buttons "btnPrevious" and "btnNext".
class Pager : public LTableView, public engine::TableViewDataSource {
public:
    Pager(Node* holder, Array<LReward> rewards) : LTableView(holder->contentSize()), rewards(rewards) {
        setDirection(Direction::Horizontal);
        setDataSource(this);
        cellSize({120, holder->height()});
        // The buttons are looked up from the holder's parent, so they may lie beside the holder.
        // Both must exist, as they are used at once.
        auto* previous = cast<engine::Button>(holder->parent()->findByName("btnPrevious"));
        auto* next = cast<engine::Button>(holder->parent()->findByName("btnNext"));
        previous->onTap([this] { scrollLeft(); });
        next->onTap([this] { scrollRight(); });
        addEventListener(EVENT_LIST_SCROLL_STATUS, [=](mlib::MEvent* event) {
            const auto status = scrollStatusOf(event);
            // In the middle both buttons show, at the start only the next one, at the end only the
            // previous one. Any other status hides both.
            previous->setVisible(status == LIST_SCROLL_MIDDLE || status == LIST_SCROLL_AT_END);
            next->setVisible(status == LIST_SCROLL_MIDDLE || status == LIST_SCROLL_AT_START);
        });
    }

    size_t tableCellCount(TableView*) override { return rewards.size(); }
    Size tableCellSize(TableView*) override { return cellSize(); }
    engine::TableViewCell* tableCellAt(TableView*, size_t index) override {
        // Builds a new icon and cell on each call and does not ask the table for a used one.
        auto* icon = LCardViewSmallWithNum::createWithCCB(cellSize());
        icon->reward(rewards[index]);
        auto* cell = engine::TableViewCell::create();
        cell->addChild(icon);
        return cell;
    }

private:
    // Kept for as long as the pager lives, because cells are asked for by index whenever the table
    // needs them.
    Array<LReward> rewards;
};

void pages(Session& session, Arguments& arguments) {
    Node* holder = emptiedHolder(session);
    holder->addChild(make<Pager>(holder, rewardsOf(arguments.text())));
    session.settle();
}

void select(Session& session, Arguments& arguments) {
    auto* control = cast<engine::Control>(session.await(Target(arguments)));
    if (!control) throw Failure("that is no control");
    control->setSelected(true);
}

/// The conversation of the lines added so far.
LConversationConfigSpec* scratchConversation() {
    // The first call creates the conversation and adds it to the shared records, so later calls
    // can find it by its id and add to it.
    if (auto* existing = LConversationConfigSpec::getConversationById(SCRATCH_ID)) return existing;
    auto* conversation = LConversationConfigSpec::create();
    conversation->conversation_id(SCRATCH_ID);
    LSpecsBase::DictRecords()[typeid(LConversationConfigSpec)].add(conversation);
    return conversation;
}

void addLine(Session&, Arguments& arguments) {
    auto& table = LSpecsBase::DictRecords()[typeid(LDialogueConfigSpec)];
    const Json::Value columns = arguments.json();
    auto* line = LDialogueConfigSpec::create();
    // The table grows by one with each line, which gives each a new id: with 120 lines in it the
    // next is 900120, then 900121.
    line->dialogue_id(SCRATCH_ID + table.size());
    // A column left out of the JSON reads as 0, or as an empty text.
    line->card_id(columns["card_id"].asInt());
    line->name(columns["name"].asString());
    line->content(columns["content"].asString());
    line->temp(columns["temp"].asInt());
    // The continue button shows only on lines whose temp is 0.
    line->show_continue_button(!line->temp());
    line->location(columns["location"].asInt());
    line->char_pos(columns["char_pos"].asInt());
    line->background(columns["background"].asInt());
    table.add(line);

    // A reference, so the text is changed in place. The ids are joined with commas in the order
    // the lines were added, as in "900120,900121".
    std::string& ids = scratchConversation()->dialogue();
    ids += (ids.empty() ? "" : ",") + std::to_string(line->dialogue_id());
}

void converse(Session& session, Arguments& arguments) {
    // The "at" part is cut off first, so that the check for an empty rest tells only whether an id
    // was given.
    auto at = arguments.cutAt("at");
    const unsigned id = arguments.empty() ? SCRATCH_ID : arguments.number();
    if (!LDialogView::showConversation(id, at ? session.await(Target(*at)) : nullptr))
        throw Failure("there is no such conversation");
    // Empties the script's own conversation once one has started, so that the next line begins a
    // new one. After a failure this is not reached and the lines stay.
    scratchConversation()->dialogue("");
}

const Verb verbs[] = {
    {"sample", "", "after a layout without a boot: loads the sample tables and card art, and a player", loadSample},
    {"give", "TARGET \"REWARDS\"",
     "fills a reward grid (its tag is the battle type), the reward row in a layer (titled with its tag), or cards one by one",
     give},
    {"preview", "MODE \"REWARDS\" [\"TITLE\"]", "opens the rewards preview", preview},
    {"users", "MODE [FLAG]", "puts a list of made-up players into tableViewContent", users},
    {"pages", "\"REWARDS\"", "puts a paged row of icons into tableViewContent", pages},
    {"mark", "TARGET", "selects a tab, as its screen would", select},
    {"line", "{COLUMNS}", "adds a line to a conversation of the script's own", addLine},
    {"converse", "[ID] [at TARGET]", "plays a conversation, by default the script's own", converse},
};

}  // namespace
}  // namespace drive
