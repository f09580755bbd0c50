#include "tools/drive/Tour.h"

#include "Classes/views/arena/LArenaView.h"

#include <map>

#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/arena/LArenaView.h"
#include "Classes/views/cards/Collection.h"
#include "Classes/views/growth/LMainSceneGrowthView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/base/Random.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"

namespace drive {
namespace {

using engine::Object;
using Contexts = std::vector<Ref<Object>>;

/// The rows from here on are the driver's own.
constexpr unsigned FIRST_SHOWCASE_TAB = 200;
/// A stage that the veteran has cleared, and wins again.
constexpr unsigned CAMPAIGN = 7;
constexpr unsigned STAGE = 9;
constexpr unsigned MOUNT_SLOT = 64;
/// The dreamland whose stages and team the tour shows, open on the driver's Wednesday.
constexpr unsigned DREAMLAND = 401;
constexpr double FIGHT_LIMIT_SECONDS = 600;
constexpr double SLIDE_SECONDS = 0.7;
/// Often enough to show every effect; each frame would take too long without a graphics card.
constexpr int FRAMES_A_PICTURE = 15;

Contexts numbers(std::initializer_list<unsigned> values) {
    Contexts contexts;
    for (const unsigned value : values) contexts.push_back(tabNumber(value));
    return contexts;
}

Ref<Object> fetchHelpers(Session& session) {
    const auto helpers = Array<LOtherUser>::create();
    auto* request = LMessageCenter::SharedInstance()->getCandidates();
    request->onSuccess([list = helpers](LHttpResponse& reply) mutable {
        for (auto* helper : reply.contextArray<LOtherUser>()) list.add(helper);
    });
    request->send();
    session.step();
    return helpers.object();
}

/// For the tabs that need a context, or that show another page for each. All others are opened without one.
std::map<MainTab, Contexts> contextsByTab(Session& session) {
    const Ref<Object> helpers = fetchHelpers(session);
    const Contexts cardKinds = numbers({LUserCard::CharacterKind, LUserCard::EquipKind});
    return {
        {TAB_STAGE_RANKS, {LStageConfigSpec::getStages(CAMPAIGN).last()}},
        {TAB_GALLERY_DETAIL,
         numbers({collection::KIND_HEROES, collection::KIND_EQUIPMENT, collection::KIND_SPIRITS_AND_MOUNTS})},
        {TAB_CARDS, cardKinds},
        {TAB_CARDS_SELL, cardKinds},
        {TAB_TEAM_SELECT, numbers({1})},
        {TAB_ENHANCE_CARD_LIST, cardKinds},
        {TAB_ENHANCE_MATERIAL_LIST, cardKinds},
        {TAB_STAGES, {LCampaignConfigSpec::getCampaignById(CAMPAIGN)}},
        {TAB_CANDIDATES, {helpers}},
        {TAB_SHOP, numbers({SHOP_MALL, SHOP_ITEMS, SHOP_CARDS})},
        {TAB_GROWTH, numbers({GROWTH_ENHANCE, GROWTH_EVOLVE})},
        {TAB_DEFENCE_TEAM_SELECT, numbers({0})},
        {TAB_ARENA, numbers({LArenaView::TAB_OPPONENTS, LArenaView::TAB_RANKING, LArenaView::TAB_RECORDS,
                             LArenaView::TAB_REWARDS})},
        {TAB_EQUIP_SELECT, numbers({MOUNT_SLOT, LUserCard::Weapon, LUserCard::Armor, LUserCard::Necklace})},
        {TAB_EQUIP_GROWTH, numbers({EQUIP_GROWTH_ENHANCE, EQUIP_GROWTH_EVOLVE})},
        {TAB_SPIRIT_ENTRY, numbers({0, 1, 2})},
        // A mission that the player has not been offered picks heroes as any would.
        {TAB_MISSION_SELECT, numbers({1})},
        // The pages of the activities that have a list, a count-down or boxes of their own.
        {TAB_ACTIVITIES,
         numbers({ACTIVITY_IDX_FIRST_RECHARGE, ACTIVITY_IDX_TOTAL_DEPOSIT, ACTIVITY_IDX_CONTINUOUS_DEPOSIT,
                  ACTIVITY_IDX_DAILY_SPENDING, ACTIVITY_IDX_DIAMOND_BOX, ACTIVITY_IDX_INVITE_FRIENDS,
                  ACTIVITY_IDX_WELFARE, ACTIVITY_IDX_SHARE})},
    };
}

}  // namespace

unsigned Tour::newestCard() {
    unsigned newest = 0;
    for (const LUserCard* card : LMemory::SharedInstance()->mainCards())
        newest = std::max<unsigned>(newest, card->recordId());
    return newest;
}

void Tour::sellCardsAfter(Session& session, unsigned record) {
    const auto loot = LMemory::SharedInstance()->mainCards().filtered(
        [record](const LUserCard* card) { return card->recordId() > record; });
    if (!loot.empty()) LMessageCenter::SharedInstance()->sellCards(loot)->send();
    session.settle();
}

std::vector<MainTab> Tour::gameTabs() {
    std::vector<MainTab> tabs = TabRow::built();
    std::erase_if(tabs, [](MainTab tab) { return tab >= FIRST_SHOWCASE_TAB; });
    return tabs;
}

Tour::Tour(Session& session) : session_(session) {
    if (!MainScene::getRunningView()) throw Failure("the main scene is not running");
    listStops();
}

void Tour::listStops() {
    // The dreamland's own tabs show the dreamland that the player has chosen on its map.
    LMemory* memory = LMemory::SharedInstance();
    // A page's introduction, told once, would stand over the tabs that follow it.
    memory->firstBlessingUse(false);
    memory->firstDailyLoginUse(false);
    if (auto* dreamland = LCampaignConfigSpec::getCampaignById(DREAMLAND)) {
        memory->curDreamlandCampaignSpec(dreamland);
        memory->dreamlandCampaignType(dreamland->type());
    }
    const auto contexts = contextsByTab(session_);
    for (const MainTab tab : gameTabs()) {
        const std::string name = "tab " + std::to_string(tab);
        if (!contexts.contains(tab)) {
            stops_.push_back({tab, name});
            continue;
        }
        for (const Ref<Object>& context : contexts.at(tab)) {
            const auto number = TabRequest::numberIn(context);
            stops_.push_back({tab, number ? name + " " + std::to_string(*number) : name, context});
        }
    }
}

void Tour::open(const Stop& stop, bool animated) {
    if (!MainScene::switchTab(stop.tab, stop.context, animated))
        throw Failure(stop.name + " did not open; if it needs a context, add one in tools/drive/Tour.cpp");
}

void Tour::close() {
    MainScene::switchTab(TAB_HOME);
    session_.run(SLIDE_SECONDS);
}

void Tour::fight(const std::function<void()>& afterFrame) {
    rest();
    LMemory::SharedInstance()->isAutoMove(true);
    const unsigned newest = newestCard();
    session_.perform(engine::format("fight %u %u", CAMPAIGN, STAGE));

    Arguments words("LCampaignRewardView");
    const Target end(words);
    const bool hasEnded = session_.runUntil(
        [&] {
            afterFrame();
            return !session_.find(end).empty();
        },
        FIGHT_LIMIT_SECONDS);
    if (!hasEnded) throw Failure("the fight was not won");

    session_.perform("tap 50%,8% until MainScene");
    session_.settle();
    session_.perform("stage 1");
    sellCardsAfter(session_, newest);
}

/// Energy for the next fight, and no new level, which would open new things.
void Tour::rest() {
    session_.perform(R"(server set {"profile": {"exp": 0, "energy": 100}})");
}

void Tour::round(bool isDrawn) {
    // With the same luck each round needs the same pictures, so the caches have nothing to add after the first.
    engine::random::seed(1);
    session_.perform(R"(server seed {"seed": 1})");
    // Each won fight grows the team's bonds, which would cross a level now and then and bring what it opens.
    session_.perform("server bonds_keep {}");
    fight([&, frame = 0]() mutable {
        if (isDrawn && ++frame % FRAMES_A_PICTURE == 0) session_.draw();
    });
    for (const Stop& stop : stops_) {
        open(stop, true);
        session_.run(SLIDE_SECONDS);
        if (isDrawn) session_.draw();
        close();
    }
    // The quests on offer follow what the tabs have opened, such as a place in the peak arena: a round ends with the
    // list that the next one finds.
    LMemory::SharedInstance()->refreshQuests();
}

}  // namespace drive
