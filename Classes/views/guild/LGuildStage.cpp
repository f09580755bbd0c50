/*
 * Shows the guild's buildings as a map, opens the tab behind each one and keeps levels and
 * notification lanterns up to date. All data is read from LMemory. Its two guild events, and the
 * end of the enter transition, run reloadData, which decides which buildings are open and what
 * level they show. A separate timer polls the notification flags, and a slower one asks the server
 * for fresh guild info. The listeners live from onEnter to onExit.
 */
#include "Classes/views/guild/LGuildStage.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Guild.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shop/ShopRules.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine;

const LayoutLoader<LGuildStage> LGuildStageLoader;

namespace {

// Lanterns are polled far more often than the server is asked: 15 ticks pass for each refresh of
// 30 seconds. A tick only reads flags in memory, while a refresh costs a request.
constexpr float TICK_SECONDS = 2;
constexpr float REFRESH_SECONDS = 30;
// Added to the label's width as a whole, not per side: a name 100 wide gets a plate 140 wide.
constexpr float NAME_MARGIN = 40;
// The negative x shifts the map to the left, so the stage opens 60 units in from the map's left
// edge.
constexpr Point FIRST_OFFSET{-60, 0};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

void showLevel(Label* label, unsigned level) {
    label->setText(mlib::trf("Lv%u", level));
}

}  // namespace

// The strings are the names used in the layout, so a rename has to be made in both places.
void LGuildStage::bind(Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("viewScroll", viewScroll);
    layout.member("layerStage", layerStage);
    layout.member("btnGreatHall", btnGreatHall);
    layout.member("btnShop", btnShop);
    layout.member("btnShrine", btnShrine);
    layout.member("btnResearch", btnResearch);
    layout.member("btnBulletin", btnBulletin);
    layout.member("btnGate", btnGate);
    layout.member("btnBattle", btnBattle);
    layout.member("btnShrineDisable", btnShrineDisable);
    layout.member("btnResearchDisable", btnResearchDisable);
    layout.member("spriteGreatHallNameBG", spriteGreatHallNameBG);
    layout.member("spriteShopNameBG", spriteShopNameBG);
    layout.member("spriteShrineNameBG", spriteShrineNameBG);
    layout.member("spriteResearchNameBG", spriteResearchNameBG);
    layout.member("spriteBulletinNameBG", spriteBulletinNameBG);
    layout.member("spriteGateNameBG", spriteGateNameBG);
    layout.member("spriteBattleNameBG", spriteBattleNameBG);
    layout.member("lblGreatHallName", lblGreatHallName);
    layout.member("lblShopName", lblShopName);
    layout.member("lblShrineName", lblShrineName);
    layout.member("lblResearchName", lblResearchName);
    layout.member("lblBulletinName", lblBulletinName);
    layout.member("lblGateName", lblGateName);
    layout.member("lblBattleName", lblBattleName);
    layout.member("lblGreatHallLevel", lblGreatHallLevel);
    layout.member("lblShopLevel", lblShopLevel);
    layout.member("lblShrineLevel", lblShrineLevel);
    layout.member("lblResearchLevel", lblResearchLevel);
    layout.member("lblBulletinLevel", lblBulletinLevel);
    layout.member("lblGateLevel", lblGateLevel);
    layout.member("lblBattleLevel", lblBattleLevel);
    layout.member("spriteGreatHallNotify", spriteGreatHallNotify);
    layout.member("spriteShrineNotify", spriteShrineNotify);
    layout.member("spriteBulletinNotify", spriteBulletinNotify);

    layout.tap("onCloseTapped", [] { MainScene::switchToStage(STAGE_HOME, nullptr); });
    layout.tap("onChatTapped", lutils::open_guild_chat_view);
    layout.tap("onGreatHallTapped", this, &LGuildStage::onGreatHallTapped);
    // The shop is reached by switching to a tab with the guild shop's number, whereas the other
    // buildings push a tab.
    layout.tap("onShopTapped", [] { MainScene::switchTab(TAB_GUILD_SHOP, tabNumber(SHOP_GUILD), true); });
    layout.tap("onShrineTapped", this, &LGuildStage::onShrineTapped);
    // A closed shrine has its own button, which opens no tab and only runs the module check.
    layout.tap("onShrineDisableTapped", [] { lutils::check_guild_module_open(LGuildConfigSpec::SHRINE, true); });
    layout.tap("onResearchTapped", [] { MainScene::pushTab(TAB_GUILD_RESEARCH, nullptr, true, false); });
    layout.tap("onResearchDisableTapped", [] { lutils::check_guild_module_open(LGuildConfigSpec::RESEARCH, true); });
    layout.tap("onBulletinTapped", [] { MainScene::pushTab(TAB_GUILD_BULLETIN, nullptr, true, false); });
    // The gate and the battlefield are buildings to look at.
    layout.tap("onGateTapped", [] {});
    layout.tap("onBattleTapped", [] {});
}

void LGuildStage::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(2);

    viewScroll->setViewSize(viewScroll->contentSize());
    viewScroll->setDirection(ScrollView::Direction::Horizontal);
    viewScroll->setBounces(false);
    viewScroll->setScroll(false);
    // The layout has already placed the map under a parent, and it must leave that parent before
    // it can become the container. This reference holds it while it belongs to neither.
    Ref<Layer> map = layerStage;
    map->removeFromParent();
    viewScroll->setContainer(map);
    // Follows setContainer, because the offset applies to the container in use.
    viewScroll->setContentOffset(FIRST_OFFSET);
    viewScroll->setTouchEnabled(false);

    for (Sprite* lantern : {spriteGreatHallNotify.get(), spriteShrineNotify.get(), spriteBulletinNotify.get()}) {
        // The animation is started once, here, and the lantern then hidden. After that tick only
        // switches visibility and never has to restart it.
        lutils::run_notify_lantern_animate(lantern);
        lantern->setVisible(false);
    }
    btnGate->setEnabled(false);
    btnBattle->setEnabled(false);
    // These three buildings have no level, and reloadData sets no text for them.
    for (Label* level : {lblBulletinLevel.get(), lblGateLevel.get(), lblBattleLevel.get()}) level->setVisible(false);

    // Each building takes the touches on its own picture only. The shrine and the academy share one shape.
    const std::pair<Button*, const char*> shapes[] = {
        {btnGreatHall, "btn_guild_great_hall.png"},   {btnShrine, "btn_guild_research.png"},
        {btnShrineDisable, "btn_guild_research.png"}, {btnResearch, "btn_guild_shrine.png"},
        {btnResearchDisable, "btn_guild_shrine.png"}, {btnShop, "btn_guild_shop.png"},
        {btnBulletin, "btn_guild_bulletin.png"},      {btnBattle, "btn_guild_battle.png"},
    };
    // btnGate is the one button without an entry; it was disabled above and takes no touches.
    for (const auto& [button, image] : shapes) button->setHitImage(image);
}

void LGuildStage::onEnter() {
    FromLayout::onEnter();
    // Both events lead to the same full reload, which can run any number of times because it sets
    // every state afresh from the guild.
    memory().addEventListener(LMemory::EVENT_GUILD_DATA_UPDATED, this, &LGuildStage::reloadData);
    memory().addEventListener(LMemory::EVENT_GUILD_UPGRADED, this, &LGuildStage::reloadData);
}

void LGuildStage::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // Both are called once directly, since a scheduled method first runs after its interval:
    // without this the lanterns would stay hidden for the first 2 seconds.
    reloadData();
    tick();
    schedule(&LGuildStage::tick, TICK_SECONDS);
    schedule(&LGuildStage::refreshGuildData, REFRESH_SECONDS);
}

void LGuildStage::onExit() {
    // LMemory is shared and outlives the stage, so the listeners must go, or a later guild event
    // would call into a stage that has left the screen.
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

void LGuildStage::reloadData() {
    const LGuild* guild = memory().guild();
    // Without a guild the whole map is hidden and nothing below may run, as it reads from the
    // guild. A later event with a guild present shows the map again.
    viewScroll->setVisible(guild != nullptr);
    if (!guild) return;
    const bool shrineOpen = guild->checkModuleOpen(LGuildConfigSpec::SHRINE);
    const bool researchOpen = guild->checkModuleOpen(LGuildConfigSpec::RESEARCH);
    // An open and a closed building are two buttons of which exactly one is visible. Shrine and
    // research are decided separately, so one can be open while the other is closed.
    btnShrine->setEnabled(shrineOpen);
    btnResearch->setEnabled(researchOpen);
    btnShrine->setVisible(shrineOpen);
    btnResearch->setVisible(researchOpen);
    btnShrineDisable->setVisible(!shrineOpen);
    btnResearchDisable->setVisible(!researchOpen);
    lblShrineLevel->setVisible(shrineOpen);
    lblResearchLevel->setVisible(researchOpen);

    showLevel(lblGreatHallLevel, guild->level());
    showLevel(lblShopLevel, guild->shopLevel());
    // The label of a closed building was hidden above, so its old text can stay.
    if (shrineOpen) showLevel(lblShrineLevel, guild->shrineLevel());
    if (researchOpen) showLevel(lblResearchLevel, guild->researchLevel());

    const std::pair<Scale9Sprite*, Label*> plates[] = {
        {spriteGreatHallNameBG, lblGreatHallName}, {spriteShopNameBG, lblShopName},
        {spriteShrineNameBG, lblShrineName},       {spriteResearchNameBG, lblResearchName},
        {spriteBulletinNameBG, lblBulletinName},   {spriteGateNameBG, lblGateName},
        {spriteBattleNameBG, lblBattleName},
    };
    // The plates are fitted at run time because the width of a name depends on its text.
    for (const auto& [plate, label] : plates) adjustName(plate, label);
}

// The width comes from the label and never from the plate, so repeated reloads do not make the
// plate grow. A label 120 wide always gives 160, and the height is kept.
void LGuildStage::adjustName(Scale9Sprite* nameBG, Label* label) {
    nameBG->setContentSize({label->width() + NAME_MARGIN, nameBG->height()});
}

void LGuildStage::tick() {
    spriteGreatHallNotify->setVisible(memory().hasGuildAppNotify());
    spriteShrineNotify->setVisible(memory().hasGuildBossNotify());
    // One lantern stands for two causes, so it goes out only when both flags are clear.
    spriteBulletinNotify->setVisible(memory().hasGuildCheckinedNotify() || memory().hasGuildNewEventsNotify());
}

// The unnamed parameter is the elapsed time that the scheduler passes, which is not needed here.
void LGuildStage::refreshGuildData(float) {
    auto* request = LMessageCenter::SharedInstance()->loadGuildInfo();
    // The reply needs no work at this point, as the stage redraws from the events of LMemory that
    // it listens to.
    request->onSuccess([] {});
    request->sendInBackground();
}

void LGuildStage::onGreatHallTapped() {
    // The hall shows what the server has just said.
    auto* request = LMessageCenter::SharedInstance()->loadGuildInfo();
    // The tab is pushed only on success, so a failed request leaves the player on the map. The
    // handler captures nothing and does not depend on the stage still being there.
    request->onSuccess([] { MainScene::pushTab(TAB_GUILD_GREAT_HALL, nullptr, true, false); });
    request->send();
}

void LGuildStage::onShrineTapped() {
    // Done before the tab is pushed, so that the shrine opens with its default altar already
    // updated.
    memory().updateGuildShrineDefaultAltar();
    MainScene::pushTab(TAB_GUILD_SHRINE, nullptr, true, false);
}
