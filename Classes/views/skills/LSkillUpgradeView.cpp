/*
 * Shows the skills of the card held in LMemory as scrollable pages and trains the one in view.
 * reloadData is the way in: it takes the card through initCard, blanks the page with resetPage,
 * then fills it for currentPage, and a page change comes back to it through onViewScrolled. A tap
 * on a training button goes through onTraining and doEnhance to the server, whose list of gains
 * showEnhancedEffects replays one by one before finish refreshes the buttons and texts.
 * currentPage counts from 1, while the arrays of cells, radios and kinds count from 0.
 */
#include "Classes/views/skills/LSkillUpgradeView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/memory/MemoryHooks.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSkillLevelSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/skills/LSkillUpgradeCellView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LSkillUpgradeView> LSkillUpgradeViewLoader;

namespace {

constexpr unsigned TRAINABLE_LEVEL = 100;
// Serves both as the visible area and as the paging step of the scroll view, so the width of its
// content has to stay a whole multiple of this width.
constexpr Size PAGE{510, 114};
constexpr float GAIN_STEP_SECONDS = 0.3f;
// Added after the last step of a training to max: 5 gains give 5 × 0.3 + 1.2 = 2.7 seconds, and as
// the fifth gain starts at 1.2 seconds, its effects have 1.5 seconds before finish runs.
constexpr float MAX_TRAINING_TAIL = 1.2f;
constexpr float RATE_FONT = 24;
constexpr float RATE_WIDTH = 200;
constexpr float TOOLTIP_SECONDS = 1.5f;
constexpr float ARROW_GAP = 16;
constexpr float VALUE_GAP = 6;
constexpr float TWO_LINES_Y = 80;
constexpr float ONE_LINE_Y = 40;
// Indexed by currentPage - 1, so the order has to match the cases of recordOfPage.
constexpr unsigned KINDS[] = {LUserCard::NormalSkill, LUserCard::ActiveSkill, LUserCard::SpecialSkill};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Maps a page, counted from 1, to the record id of the card's skill there. An unknown page gives
// 0.
unsigned recordOfPage(const LUserCard* card, unsigned page) {
    switch (page) {
        case 1: return card->normalSkill();
        case 2: return card->activeSkill();
        case 3: return card->specialSkill();
        default: return 0;
    }
}

}  // namespace

void LSkillUpgradeView::bind(engine::Bindings& layout) {
    layout.member("viewMainCard", viewMainCard);
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string n = std::to_string(index + 1);
        layout.member("layerDesc" + n, lines[index].layer);
        layout.member("lblSkillDesc" + n, lines[index].text);
        layout.member("lblSkillValue" + std::to_string(index * 2 + 1), lines[index].now);
        layout.member("lblSkillValue" + std::to_string(index * 2 + 2), lines[index].next);
        layout.member("spriteTriangle" + n, lines[index].arrow);
    }
    layout.member("lblSelectCard", lblSelectCard);
    layout.member("layerProBg", layerProBg);
    layout.member("layerDirection", layerDirection);
    layout.member("spriteLeft", spriteLeft);
    layout.member("spriteRight", spriteRight);
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    layout.members("spriteRadio", radios);
    layout.member("viewProp", viewProp);
    layout.member("lblPropAmount", lblPropAmount);
    layout.members("lblExpRate", expRateLabels);
    layout.members("lblExpValue", expValueLabels);
    layout.member("btnTrainingMax", btnTrainingMax);
    layout.member("btnTraining", btnTraining);
    layout.member("btnTrainingMaxd", btnTrainingMaxd);
    layout.member("btnTrainingd", btnTrainingd);
    layout.member("scrollView", scrollView);
    layout.member("viewFunctions", viewFunctions);
    layout.members("cellView", cellViews);
    layout.member("nodeEffect", nodeEffect);
    layout.tap("onSelectCardTapped", [] { MainScene::pushTab(TAB_SKILL_UPGRADE_CARDS, nullptr, true, false); });
    // Taps on the arrows are dropped while the view still scrolls, so that currentPage does not
    // run ahead of the page on screen.
    layout.tap("onLeftTapped", [this] {
        if (!scrollView->isScrolling() && currentPage > 1) turnTo(currentPage - 1);
    });
    layout.tap("onRightTapped", [this] {
        if (!scrollView->isScrolling() && currentPage < pageCount()) turnTo(currentPage + 1);
    });
    layout.tap("onTrainingMaxTapped", [this] { onTraining(true); });
    layout.tap("onTrainingTapped", [this] { onTraining(false); });
    // Answers a tap with the reason why training is off. Below the top level it does nothing.
    layout.tap("onTrainingTipsTapped", [this] {
        if (isAtTop()) LTextTooltipView::show(tr("技能已经满级，不可训练！"), TOOLTIP_SECONDS);
    });
}

void LSkillUpgradeView::onLoaded() {
    growth::blink(lblSelectCard);
    if (memory().language() == "pt-br" || memory().language() == "pt-br_fake")
        lblSelectCard->setFontSize(lblSelectCard->fontSize() - 8);
    viewFunctions->setVisible(false);
    viewMainCard->userCard(nullptr);
    layerProBg->setVisible(true);
    lblPropAmount->setVisible(false);
    btnTrainingMax->setEnabled(false);
    btnTraining->setEnabled(false);
    // The twins are fully transparent and start disabled. updateBtnState turns them on at the top
    // level, when the two visible training buttons go off.
    for (engine::Button* twin : {btnTrainingd, btnTrainingMaxd}) {
        twin->setOpacity(0);
        twin->setEnabled(false);
    }
    for (engine::Label* label : expRateLabels) {
        label->setVisible(false);
        // The font goes back to its full size before the width is measured. A text 250 wide then
        // gets 24 × 200 / 250 = 19.2, which brings it down to about 200.
        label->setFontSize(RATE_FONT);
        if (label->width() > RATE_WIDTH) label->setFontSize(RATE_FONT * RATE_WIDTH / label->width());
    }
    const auto outcomes = skills::outcomes(LConfig::sharedInstance()->skillUpgradeWeight());
    for (size_t index = 0; index < expValueLabels.size(); ++index) {
        expValueLabels[index]->setVisible(false);
        // Labels beyond the configured outcomes keep the text of the layout.
        if (index < outcomes.size()) expValueLabels[index]->setText(std::to_string(outcomes[index].percent) + "%");
    }
    viewProp->isIgnoreTips(false);
    viewProp->hideBGIfDataEmpty(true);
    viewProp->setBGVisible(false);
    viewProp->addEventListener(LCardViewSmall::EVENT_TAPPED, [this] {
        if (viewProp->data()) LReward::showDetail(viewProp->data());
    });
}

// Drops the chosen card, so that a later reloadData finds none and shows the empty page until
// another card is chosen.
void LSkillUpgradeView::onExit() {
    memory().studyInfluenceCard(nullptr);
    Layer::onExit();
}

// The third page exists while the card's special skill has a record in LMemory. Without a card the
// answer is 2.
unsigned LSkillUpgradeView::pageCount() const {
    return userCard() && memory().getUserSkillByRecordId(userCard()->specialSkill()) ? 3 : 2;
}

// False without a skill, so a caller that needs one has to test userSkill itself.
bool LSkillUpgradeView::isAtTop() const {
    return userSkill() && userSkill()->level() >= LSkillLevelSpec::getMaxLevel();
}

// Puts the page into its state without a card: the call to choose one is shown, and the texts and
// all four training buttons are off. reloadData runs it before filling in anything, so nothing of
// the previous card or page remains when a lookup fails.
void LSkillUpgradeView::resetPage() {
    scrollView->setVisible(false);
    viewMainCard->userCard(nullptr);
    for (DescLine& line : lines)
        for (engine::Node* node : std::initializer_list<engine::Node*>{line.layer, line.text, line.now, line.next})
            node->setVisible(false);
    viewProp->data(nullptr);
    layerProBg->setVisible(true);
    lblSelectCard->setVisible(true);
    layerDirection->setVisible(false);
    lblPropAmount->setVisible(false);
    btnTrainingMax->setEnabled(false);
    btnTraining->setEnabled(false);
    btnTrainingMaxd->setEnabled(false);
    btnTrainingd->setEnabled(false);
    for (engine::Label* label : expRateLabels) label->setVisible(false);
    for (engine::Label* label : expValueLabels) label->setVisible(false);
}

void LSkillUpgradeView::reloadData() {
    // Comes first because a changed card sets currentPage back to 1, and the lines below choose
    // skill and cell by that page.
    initCard(memory().studyInfluenceCard());
    resetPage();
    LUserCard* card = userCard();
    if (!card) return;
    // The buttons and descriptions below read userSkill, so it is set before them.
    userSkill(memory().getUserSkillByRecordId(recordOfPage(card, currentPage)));
    updatePageInfo();
    updateBtnState();
    updateSkillDesc();
    lblSelectCard->setVisible(false);
    viewMainCard->userCard(card);
    const LSkillSpec* row = userSkill() ? LSkillSpec::getSkillById(userSkill()->skillId()) : nullptr;
    if (row) {
        const unsigned scroll = static_cast<unsigned>(row->upgradeProp());
        lblPropAmount->setText(std::to_string(memory().getProp(scroll)->amount()));
        // The scroll is built as a preview reward of one piece: id 7 gives "p,7,1". viewProp can
        // then show its icon and open its detail on a tap.
        const auto rewards = LReward::parsePreviewRewards("p," + std::to_string(scroll) + ",1");
        viewProp->data(rewards && rewards.size() > 0 ? rewards.at(0) : nullptr);
    }
    scrollView->setVisible(true);
    // The cell of the current page is the one loaded here. The others are loaded when a page
    // change brings them into view.
    LSkillUpgradeCellView* cell = cellViews[currentPage - 1];
    cell->skillType(KINDS[currentPage - 1]);
    cell->reloadData(card);
    // offerShop leaves the page number here before it goes to the shop, and 0 means that none is
    // waiting. It is cleared after use, so it moves the view once.
    if (const unsigned page = memory().isUpgradeSkillPage(); page != 0) {
        currentPage = page;
        scrollView->switchPage(static_cast<int>(page), false);
        memory().isUpgradeSkillPage(0);
    }
}

void LSkillUpgradeView::initCard(LUserCard* card) {
    // An unchanged card keeps its page. Without this test a reload caused by scrolling would throw
    // the player back to page 1.
    if (card == userCard()) return;
    currentPage = 1;
    userCard(card);
    if (card) {
        const bool hasSpecial = memory().getUserSkillByRecordId(card->specialSkill()) != nullptr;
        radios[2]->setVisible(hasSpecial);
        cellViews[2]->setVisible(hasSpecial);
        // The third cell stands one page right of the second, or on the same spot as the second
        // while it is hidden. The content is 3 × 510 = 1530 wide with a special skill and 2 × 510
        // = 1020 without, so the view cannot scroll to an empty page.
        cellViews[2]->setPositionX(cellViews[1]->positionX() + (hasSpecial ? PAGE.width : 0));
        viewFunctions->setContentSize({PAGE.width * (hasSpecial ? 3 : 2), PAGE.height});
        scrollView->setViewSize(PAGE);
        scrollView->setBounces(false);
        scrollView->setScroll(true);
        scrollView->setDirection(MScrollView::Direction::Horizontal);
        scrollView->setPageSize(PAGE);
        // initCard comes here again for another card, and removing the old listener first keeps
        // one page change from calling onViewScrolled twice.
        scrollView->removeEventListenerFor(this);
        scrollView->addEventListener(MScrollView::EVENT_PAGE_CHANGED, this, &LSkillUpgradeView::onViewScrolled);
        const Ref<engine::Layer> pages = viewFunctions;
        // The layer starts under its parent in the layout and moves into the scroll view with the
        // first card. With later cards it is already there, and the view just returns to page 1
        // without animation.
        if (pages->parent() != scrollView->container()) {
            pages->removeFromParent();
            scrollView->setContainer(pages);
        } else {
            scrollView->switchPage(1, false);
        }
        pages->setVisible(true);
    }
    // The skills of a line that stops below level 100 cannot be trained.
    if (card && card->maxLevel() < TRAINABLE_LEVEL) userCard(nullptr);
}

void LSkillUpgradeView::updatePageInfo() {
    if (!userCard()) return;
    layerProBg->setVisible(false);
    layerDirection->setVisible(true);
    lblPropAmount->setVisible(true);
    for (engine::Label* label : expRateLabels) label->setVisible(true);
    for (engine::Label* label : expValueLabels) label->setVisible(true);
    // The sprites count from 0 and the pages from 1, so page 2 lights radios[1].
    for (size_t index = 0; index < PAGES; ++index)
        mlib::change_sprite_frame(radios[index],
                                  index + 1 == currentPage ? "misc_radio_1_on.png" : "misc_radio_1_off.png");
    // An arrow with no page behind it is both disabled and hidden. On page 2 of 2 that is the
    // right one.
    btnLeft->setEnabled(currentPage != 1);
    spriteLeft->setVisible(currentPage != 1);
    btnRight->setEnabled(currentPage != pageCount());
    spriteRight->setVisible(currentPage != pageCount());
}

// Exactly one pair is enabled: the training buttons below the top level, their transparent twins
// at it. finish calls this again because the replayed gains may have reached the top.
void LSkillUpgradeView::updateBtnState() {
    const bool top = isAtTop();
    btnTrainingMax->setEnabled(!top);
    btnTraining->setEnabled(!top);
    btnTrainingMaxd->setEnabled(top);
    btnTrainingd->setEnabled(top);
}

// Writes up to two description lines from the spec of the current skill. Without a card, skill or
// spec it leaves the lines as they are, which after resetPage means hidden.
void LSkillUpgradeView::updateSkillDesc() {
    const LSkillSpec* row = userCard() && userSkill() ? LSkillSpec::getSkillById(userSkill()->skillId()) : nullptr;
    if (!row) return;
    const auto& descriptions = row->upgradeDescs();
    const auto& parameters = row->upgradeDescParams();
    const unsigned level = userSkill()->level();
    const unsigned top = LSkillLevelSpec::getMaxLevel();
    for (size_t index = 0; index < lines.size(); ++index) {
        DescLine& line = lines[index];
        const bool shown = index < descriptions.size() && (index == 0 || descriptions.size() > 1);
        line.layer->setVisible(shown);
        line.text->setVisible(shown);
        if (!shown) continue;
        const std::string& description = descriptions[index];
        // A description without a parameter of its own counts as 0.
        const unsigned parameter = index < parameters.size() ? parameters[index] : 0;
        line.text->setText(skills::descriptionText(description));
        if (level >= top) {
            line.next->setText(skills::valueText(description, parameter, top));
            line.next->setVisible(true);
            line.now->setVisible(false);
            line.arrow->setVisible(false);
            continue;
        }
        line.now->setText(skills::valueText(description, parameter, level - 1));
        line.next->setText(skills::valueText(description, parameter, level));
        for (engine::Node* node : std::initializer_list<engine::Node*>{line.now, line.next, line.arrow})
            node->setVisible(true);
        // The row is laid out from right to left, after the texts are set because the widths
        // depend on them. With next at 400 and 50 wide, the arrow goes to 400 - 50 - 16 = 334. An
        // arrow 20 wide at scale 0.5 then puts now at 334 - 10 - 6 = 318.
        line.arrow->setPositionX(line.next->positionX() - line.next->width() - ARROW_GAP);
        line.now->setPositionX(line.arrow->positionX() - line.arrow->width() * line.arrow->scaleX() - VALUE_GAP);
    }
    // A single line moves down to 40. With two, the first goes up to 80 to leave room for the
    // second, which keeps its place from the layout.
    lines[0].layer->setPositionY(descriptions.size() > 1 ? TWO_LINES_Y : ONE_LINE_Y);
}

// The checks run in order: no skill does nothing, the top level shows a tooltip, and a missing or
// used-up scroll leads to the shop. The lock is tested last, so a tap during a running training
// sends no second request.
void LSkillUpgradeView::onTraining(bool toMax) {
    if (!userSkill()) return;
    if (isAtTop()) {
        LTextTooltipView::show(tr("技能已经满级，不可训练！"), TOOLTIP_SECONDS);
        return;
    }
    const LSkillSpec* row = LSkillSpec::getSkillById(userSkill()->skillId());
    LUserProp* scroll = row ? memory().getProp(static_cast<unsigned>(row->upgradeProp())) : nullptr;
    if (scroll && scroll->amount() > 0) {
        if (training.isHeld()) return;
        // Set before doEnhance, since the request, the length of the replay and finish all read
        // it.
        isTrainingMax = toMax;
        doEnhance();
    } else {
        offerShop();
    }
}

void LSkillUpgradeView::offerShop() {
    const LSkillSpec* row = userSkill() ? LSkillSpec::getSkillById(userSkill()->skillId()) : nullptr;
    LUserProp* scroll = row ? memory().getProp(static_cast<unsigned>(row->upgradeProp())) : nullptr;
    const LPropSpec* spec = scroll ? scroll->getProp() : nullptr;
    // Without a spec the name is empty, and the question is still asked.
    const std::string name = spec ? spec->name() : "";
    LAlertView::ShowAlert(mlib::trf("%s不足，是否前往商城购买？", name), "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this)] {
                              // The page is stored before the switch of tabs, so that reloadData
                              // can return to the same skill afterwards. The Ref to this page
                              // keeps it alive as long as the alert holds the callback.
                              memory().isUpgradeSkillPage(self->scrollView->getCurrentPage());
                              MainScene::switchTab(TAB_SHOP_SKILL_PROP, self->userSkill(), true);
                          }));
}

// Notes the ability and the level before the request, because the replay raises the level on the
// local copy and finish has to compare with the old values.
void LSkillUpgradeView::doEnhance() {
    const LUser* player = memory().hostProfile();
    memory().abilityMark(player ? static_cast<int>(player->ability()) : 0);
    const unsigned levelBefore = userSkill()->level();
    auto* request = LMessageCenter::SharedInstance()->skillUpgrade(userSkill(), isTrainingMax);
    request->lock(training);
    request->onSuccess([self = Ref(this), levelBefore](LHttpResponse& reply) {
        std::vector<unsigned> gains;
        // A reply without this array leaves the list empty: no gain is replayed, and finish still
        // runs.
        if (reply["consume_exp"].isArray())
            for (auto gain : reply["consume_exp"]) gains.push_back(gain.asUInt());
        const float wait = self->showEnhancedEffects(gains);
        self->runAction(sequence(delay(wait), call([self, levelBefore] { self->finish(levelBefore); })));
    });
    request->onError([](LHttpResponse& reply) { growth::answerFailure(reply, 21602); });
    request->send();
}

float LSkillUpgradeView::showEnhancedEffects(const std::vector<unsigned>& gains) {
    for (size_t index = 0; index < gains.size(); ++index) {
        const unsigned gain = gains[index];
        runAction(sequence(delay(GAIN_STEP_SECONDS * static_cast<float>(index)), call([self = Ref(this), gain] {
                               // Read when the step runs, not when it is planned, so a skill that
                               // has gone by then ends the step quietly.
                               LUserSkill* skill = self->userSkill();
                               if (!skill) return;
                               if (const LSkillSpec* row = LSkillSpec::getSkillById(skill->skillId())) {
                                   LUserProp* scroll = memory().getProp(static_cast<unsigned>(row->upgradeProp()));
                                   scroll->use(1);
                                   self->lblPropAmount->setText(std::to_string(scroll->amount()));
                               }
                               // The experience goes in before the effects start, since the cell
                               // is told whether the level rose.
                               const bool rose = skill->increaseSkillExp(gain);
                               self->cellViews[self->currentPage - 1]->showEnhancedEffects(gain, rose, self->userCard(),
                                                                                           self->nodeEffect);
                           })));
    }
    // A single training adds no wait. For a training to max the same total goes to
    // disable_fullscreen and to the delay before finish, so the two have to stay equal.
    if (!isTrainingMax) return 0;
    const float total = static_cast<float>(gains.size()) * GAIN_STEP_SECONDS + MAX_TRAINING_TAIL;
    lutils::disable_fullscreen(total);
    return total;
}

void LSkillUpgradeView::finish(unsigned levelBefore) {
    const LUser* player = memory().hostProfile();
    // The mark was set by doEnhance. An equal or lower ability shows nothing.
    if (player && static_cast<int>(player->ability()) > memory().abilityMark())
        screens::showAbilityRise(static_cast<unsigned>(memory().abilityMark()), player->ability());
    updateBtnState();
    updateSkillDesc();
    // A training to max that gains no level has run out of scrolls.
    if (isTrainingMax && userSkill() && userSkill()->level() == levelBefore) offerShop();
}

// The page is taken from the scroll view before the reload, which picks skill, cell and radio by
// it. This covers swipes as well as the arrows.
void LSkillUpgradeView::onViewScrolled() {
    currentPage = static_cast<unsigned>(scrollView->getCurrentPage());
    reloadData();
}

// Sets the number at once and scrolls with animation. The contents follow when the page change
// reaches onViewScrolled.
void LSkillUpgradeView::turnTo(unsigned page) {
    currentPage = page;
    scrollView->switchPage(static_cast<int>(page), true);
}
