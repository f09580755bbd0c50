/*
 * Draws one spirit and starts what can be done with it. Drawing goes through reloadData, which
 * blanks the texts and then branches to showSpirit or to showEmpty; the latter switches to the
 * captain when there is one it can draw. Successful upgrade and captain replies, like a finished
 * devouring, redraw first and then post EVENT_SPIRITVIEW_REFRESH_VIEW, so listeners find the page
 * up to date. The devour listener and _is_valid hold from the end of the enter transition to the
 * start of the exit.
 */
#include "Classes/views/spirits/LSpiritView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/spirits/LBattlecryRefreshView.h"
#include "Classes/views/spirits/LSpiritThumbnailView.h"
#include "Classes/views/spirits/PriceRow.h"
#include "Classes/views/spirits/SpiritRules.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LSpiritView> LSpiritViewLoader;

// One flag shared by all instances. The captain reply reads it, because the request can outlast
// the page's time on screen.
bool LSpiritView::_is_valid = false;

namespace {

constexpr Color3 RED{255, 12, 12};
constexpr Color3 WHITE{255, 255, 255};
constexpr float PROMPT_FADE_SECONDS = 1;
constexpr float UPGRADE_BLOCK_SECONDS = 0.3f;
constexpr float ACTIVATION_BLOCK_SECONDS = 2;
/// Where the level-up buttons stand across the page, as a share of its width.
constexpr float LEVEL_UP_BESIDE_DEVOUR = 0.3f;
constexpr float LEVEL_UP_ALONE = 0.5f;
constexpr int ACTIVATION_FPS = 8;
constexpr unsigned CONVERSATION_SPIRIT_CARD = 61;
constexpr unsigned CONVERSATION_SELECTION = 62;

LTextTooltipView* tooltipOf(const std::string& text) {
    // The text goes in before adjustHeight, since the height follows from the text.
    auto* tooltip = LTextTooltipView::createWithCCB(engine::winSize());
    tooltip->lblValue()->setText(text);
    tooltip->adjustHeight();
    return tooltip;
}

}  // namespace

void LSpiritView::bind(engine::Bindings& layout) {
    layout.member("viewSpiritCard", viewSpiritCard);
    layout.member("lblSelectCard", lblSelectCard);
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("refreshNotify", refreshNotify);
    layout.member("layerCost", layerCost);
    layout.member("lblBattle", lblBattle);
    layout.member("lblSkillName", lblSkillName);
    layout.member("lblSpiritSoulNum", lblSpiritSoulNum);
    layout.member("lblUpgradeTips", lblUpgradeTips);
    layout.member("btnUpgrade", btnUpgrade);
    layout.member("btnUpgradeDisable", btnUpgradeDisable);
    layout.member("btnRefresh", btnRefresh);
    layout.member("btnCaptain", btnCaptain);
    layout.member("btnClear", btnClear);
    layout.member("layerTip", layerTip);
    layout.member("spriteSkill", spriteSkill);
    layout.member("spritSpiritSoul", spritSpiritSoul);
    layout.member("battlecryUnit", battlecryUnit);
    layout.member("layerSkilTip", layerSkilTip);
    layout.member("btnUpgradeClear", btnUpgradeClear);
    layout.member("layerSketch", layerSketch);
    layout.member("viewDevouredSpirits", viewDevouredSpirits);
    layout.member("btnDevour", btnDevour);
    layout.member("spriteBottomBg", spriteBottomBg);
    layout.tap("onUpgradeTapped", this, &LSpiritView::onUpgradeTapped);
    layout.tap("onUpgradeDisableTapped", this, &LSpiritView::onUpgradeDisableTapped);
    layout.tap("onCaptainTapped", this, &LSpiritView::onCaptainTapped);
    layout.tap("onSelectCardTapped", this, &LSpiritView::onSelectCardTapped);
    layout.tap("onRefreshTapped", this, &LSpiritView::onRefreshTapped);
    layout.tap("onClearTapped", this, &LSpiritView::onClearTapped);
    layout.tap("onUpgradeClearTapped", this, &LSpiritView::onUpgradeClearTapped);
    layout.tap("onDevourTapped", this, &LSpiritView::onDevourTapped);
}

void LSpiritView::onLoaded() {
    // One pulse takes two seconds, one in and one out. It runs for ever, also while the prompt is
    // hidden; reloadData and showEmpty only switch its visibility.
    lblSelectCard()->runAction(repeatForever(sequence(fadeIn(PROMPT_FADE_SECONDS), fadeOut(PROMPT_FADE_SECONDS))));
    layerTip->tooltip(tooltipOf(tr("该Gorrath已出战。")));
}

void LSpiritView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    _is_valid = true;
    reloadData();
    // The event name belongs to LMessageCenter, but the listener sits on LMemory, and so does its
    // removal in onExitTransitionStart.
    LMemory::SharedInstance()->addEventListener(LMessageCenter::EVENT_SPIRIT_DEVOUR_FINISH, this,
                                                &LSpiritView::onDevourFinished);
}

void LSpiritView::onExitTransitionStart() {
    // LMemory is shared and must not go on calling a page that is leaving. This drops every
    // listener the page has there.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    _is_valid = false;
    Layer::onExitTransitionStart();
}

void LSpiritView::userSpirit(LUserSpirit* spirit) {
    spirit_ = spirit;
    if (spirit) reloadData();
}

void LSpiritView::reloadData() {
    const LUserDailyInfo* daily = LMemory::SharedInstance()->dailyInfo();
    // The lantern marks that no battle cry refresh has been counted yet; missing daily info is
    // taken the same way.
    refreshNotify->setVisible(!daily || daily->battlecryRefreshedCount() == 0);
    lutils::run_notify_lantern_animate(refreshNotify);

    // Both branches below start from a blank page, so nothing of the previous spirit shows through
    // when showEmpty runs.
    for (engine::Label* label :
         {lblName.get(), lblLevel.get(), lblBattle.get(), lblSkillName.get(), lblSpiritSoulNum()})
        label->setText("");
    viewSpiritCard()->userCard(nullptr);
    viewSpiritCard()->professionView()->setVisible(false);
    lblSelectCard()->setVisible(false);
    // A spirit without a spec row cannot be drawn and is treated like no spirit at all.
    if (spirit_ && spirit_->cardSpec())
        showSpirit();
    else
        showEmpty();
}

void LSpiritView::showSpirit() {
    const LSpiritSpec* row = spirit_->cardSpec();
    btnUpgrade()->setEnabled(true);
    btnRefresh()->setEnabled(true);
    btnClear()->setVisible(false);
    spriteSkill->setVisible(true);
    layerSkilTip->setVisible(true);

    lblName->setText(row->name());
    // A negative maximum becomes 0 first; cast straight to unsigned it would turn into a huge cap
    // that no level reaches.
    const unsigned cap = static_cast<unsigned>(std::max(row->maxLevel(), 0));
    lblLevel->setText(std::to_string(spirit_->level()) + "/" + std::to_string(cap));
    viewSpiritCard()->userCard(LUserCard::create(spirit_->cardSpec()));
    // Giving the card view a new card may bring its profession mark back, so it is hidden after
    // the card is set.
    viewSpiritCard()->professionView()->setVisible(false);
    lblBattle->setText(std::to_string(spirit_->attr()));

    const LSkillSpec* skill = row->getSkill();
    layerSkilTip->tooltip(tooltipOf(skill ? skill->desc() : tr("无")));
    if (skill) mlib::change_sprite_frame(spriteSkill, "skills/" + skill->icon());
    lblSkillName->setText(skill ? skill->name() : tr("无"));

    const unsigned cost = spirits::upgradeCost(spirit_.get());
    const unsigned balance = LMemory::SharedInstance()->hostProfile()->spiritSoul();
    // The cost stands before the balance: a cost of 120 with 80 souls in hand reads 120/80.
    lblSpiritSoulNum()->setText(std::to_string(cost) + "/" + std::to_string(balance));
    // Being at the cap and being short of souls both block the upgrade, but only the shortage
    // turns the amount red. With cost 120 and balance 80, a spirit below its cap gets the disabled
    // button and a red amount; at its cap the amount stays white and btnUpgradeClear shows too.
    const bool isCapped = spirit_->level() >= cap;
    const bool canUpgrade = balance >= cost && !isCapped;
    btnUpgrade()->setVisible(canUpgrade);
    btnUpgradeDisable()->setVisible(!canUpgrade);
    lblSpiritSoulNum()->setFillColor(canUpgrade || isCapped ? WHITE : RED);
    btnUpgradeClear()->setVisible(isCapped);

    // The present captain cannot be chosen again: its button is disabled under its own title, and
    // layerTip shows with the tooltip made in onLoaded.
    const bool leads = spirit_->isInBand();
    btnCaptain()->setEnabled(!leads);
    if (leads)
        btnCaptain()->setTitle(tr("已出战"), engine::ControlState::Disabled);
    else
        btnCaptain()->setTitle(tr("出战"));
    layerTip->setVisible(leads);

    reloadBattlecry();
    // Centring measures the amount label, so it has to follow the text set above.
    adjustCost();

    // A spirit that can devour shows its devoured kinds in place of the upgrade cost.
    const bool devours = spirit_->canBeDevourer();
    layerCost()->setVisible(!devours);
    layerSketch()->setVisible(devours);
    btnDevour()->setVisible(devours);
    if (devours) viewDevouredSpirits->uSpirit(spirit_.get());
    // Beside the devour button the level-up buttons make room for it; alone they stand in the middle.
    const float across = devours ? LEVEL_UP_BESIDE_DEVOUR : LEVEL_UP_ALONE;
    // All three buttons share one spot, as they are states of the same control. On a page 640 wide
    // that is x 192 beside the devour button and x 320 alone.
    for (engine::Node* button :
         {static_cast<engine::Node*>(btnUpgrade()), static_cast<engine::Node*>(btnUpgradeDisable()),
          static_cast<engine::Node*>(btnUpgradeClear())})
        button->setPositionX(width() * across);
}

void LSpiritView::showEmpty() {
    lblSelectCard()->setVisible(true);
    btnCaptain()->setEnabled(false);
    btnUpgrade()->setEnabled(false);
    btnRefresh()->setEnabled(false);
    // These would describe or act on a spirit. btnClear is shown instead and answers a tap with
    // the hint that none is chosen.
    const std::vector<engine::Node*> hidden{btnUpgradeDisable(), layerTip.get(), spriteSkill.get(), btnUpgradeClear(),
                                            layerSkilTip.get(),  layerSketch(),  btnDevour()};
    for (engine::Node* node : hidden) node->setVisible(false);
    btnClear()->setVisible(true);
    // The slots go back to locked, so that a spirit that was broken down leaves none of its cries behind.
    battlecryUnit()->userSpirit(nullptr);
    battlecryUnit()->reloadData();
    // A captain of a kind the game does not know would come back here for ever.
    LUserSpirit* captain = LMemory::SharedInstance()->getBandSpirit();
    // The captain has a spec row, so userSpirit ends in showSpirit and not here again. That call
    // sets the controls hidden above anew and centres the cost row itself, hence the return.
    if (captain && captain != spirit_ && captain->cardSpec()) return userSpirit(captain);
    adjustCost();
}

void LSpiritView::adjustCost() {
    // Without a spirit the amount is blank, and only the caption and the icon are counted for
    // centring.
    spirits::centre_price_row(layerCost(), lblUpgradeTips.get(), spritSpiritSoul.get(), lblSpiritSoulNum(),
                              spirit_ != nullptr);
}

void LSpiritView::reloadBattlecry() {
    // The unit is given the spirit before its reload, which draws from it.
    battlecryUnit()->userSpirit(spirit_.get());
    battlecryUnit()->reloadData();
}

void LSpiritView::onUpgradeTapped() {
    if (!spirit_) return;
    // The short block keeps a second tap from sending another upgrade straight after the first.
    lutils::disable_fullscreen(UPGRADE_BLOCK_SECONDS);
    auto* request = LMessageCenter::SharedInstance()->spiritUpgrade(spirit_.get());
    // The callback holds a reference, so the page outlives the request even if it is closed
    // meanwhile.
    request->onSuccess([self = Ref(this)] {
        // Asked after the reply, when the level-up may just have made the spirit able to devour.
        // The activation then does the redraw and the event itself at its end, so both are skipped
        // here.
        if (self->spirit_ && self->spirit_->canBeDevourer()) return self->playActivateSpiritDevouring();
        self->reloadData();
        self->dispatchEvent(EVENT_SPIRITVIEW_REFRESH_VIEW);
    });
    request->send();
}

void LSpiritView::playActivateSpiritDevouring() {
    lutils::disable_fullscreen(ACTIVATION_BLOCK_SECONDS);
    const std::string name = "devour_open";
    engine::Action* play = lutils::animate_sheet(name, ACTIVATION_FPS);
    engine::Sprite* effect = lutils::get_sprite_for_animation(name, 2.0f, 0);
    Ref<LSpiritView> self(this);
    // Runs exactly once, either at the end of the animation or at once when its art is missing, so
    // the page is redrawn in both cases. Closing the blockers ends the two-second block early if
    // the animation is shorter.
    const auto finish = [self] {
        self->reloadData();
        self->dispatchEvent(EVENT_SPIRITVIEW_REFRESH_VIEW);
        lutils::closeAllDisableFullscreens();
    };
    if (!effect || !play) return finish();
    effect->setAnchorPoint({0.5f, 0.5f});
    effect->setPosition(spriteBottomBg->position());
    // The effect joins the background's own parent, because the position copied above is in that
    // parent's coordinates.
    spriteBottomBg->parent()->addChild(effect);
    // Scales the effect to the background's width: 300 stretched over 600 gives 2. A width of 0 is
    // left alone, as it would divide by zero.
    if (effect->width() > 0) effect->setScale(spriteBottomBg->width() / effect->width());
    // The sprite is removed last, since removing it stops its actions and finish would never be
    // called. At eight frames a second, twelve frames take 1.5 seconds.
    effect->runAction(sequence(play, call(finish), removeSelf()));
}

void LSpiritView::onUpgradeDisableTapped() {
    LTextTooltipView::show(tr("您的能量不足，分解其他Gorrath可以获得能量。"));
}

void LSpiritView::onUpgradeClearTapped() {
    LTextTooltipView::show(tr("该Gorrath已达到最大等级。"));
}

void LSpiritView::onClearTapped() {
    LTextTooltipView::show(tr("您还未选择Gorrath。"));
}

void LSpiritView::onCaptainTapped() {
    if (!spirit_) return;
    auto* request = LMessageCenter::SharedInstance()->setSpiritCaptain(spirit_->recordId());
    // The spirit is captured apart from the page, which may show another one by the time the reply
    // arrives; the notice must name the one that was sent.
    request->onSuccess([self = Ref(this), spirit = spirit_] {
        // Once the page has left the screen, the redraw, the notice and the event are all dropped.
        if (!_is_valid) return;
        self->reloadData();
        const LSpiritSpec* row = spirit->cardSpec();
        LTextTooltipView::show(mlib::trf("%s 已出战", row ? row->name() : std::string()));
        self->dispatchEvent(EVENT_SPIRITVIEW_REFRESH_VIEW);
    });
    request->send();
}

void LSpiritView::onSelectCardTapped() {
    MainScene::pushTab(TAB_SPIRIT_SELECT, this, true, false);
}

void LSpiritView::onRefreshTapped() {
    if (!spirit_) return;
    auto* popup = LBattlecryRefreshView::createWithCCB(engine::winSize());
    if (!popup) return;
    popup->userSpirit(spirit_.get());
    // Closing the popup redraws the page, which picks up the new cries and the lantern's state. No
    // refresh event is posted on this path.
    popup->addEventListener(LBattlecryRefreshView::EVENT_BATTLECRY_CLOSED, this, &LSpiritView::reloadData);
    mlib::MScreenManager::popup(popup, {.color = {0, 0, 0, 0}});
}

void LSpiritView::onDevourTapped() {
    if (spirit_) MainScene::pushTab(TAB_SPIRIT_DEVOUR_SELECT, spirit_.get(), true, false);
}

void LSpiritView::onDevourFinished() {
    reloadData();
    dispatchEvent(EVENT_SPIRITVIEW_REFRESH_VIEW);
}

void LSpiritView::onTabShown() {
    if (!guide::isAt(static_cast<guide::Step>(CONVERSATION_SPIRIT_CARD))) return;
    // The guide moves on only when the conversation is closed, so it remains at this step while
    // the dialog is open.
    guide::whenClosed(LDialogView::showConversation(CONVERSATION_SPIRIT_CARD, viewSpiritCard()),
                      [] { guide::goTo(static_cast<guide::Step>(CONVERSATION_SELECTION)); });
}
