/*
 * Draws a stage as a map button and enters the stage when the touch ends inside it. Setting a
 * stage and entering the scene both lead to `reloadData`, which reads the stage, the player and
 * the language afresh and does nothing without a stage. `onLoaded` must have saved the layout's
 * font size and text colour by then, because redraws start from those.
 */
#include "Classes/views/stages/LStageButton.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/stages/FightEntry.h"
#include "Classes/views/stages/LStageSmallView.h"
#include "Classes/views/stages/StageRules.h"

using namespace engine;

const LayoutLoader<LStageButton> LStageButtonLoader;

namespace {

constexpr int BUTTON_PRIORITY = 10;
constexpr Color3 ENERGY_SHORT{134, 255, 148};
constexpr Color3 NO_ATTEMPTS{255, 19, 19};
constexpr float PORTUGUESE_SHRINK = 6;
constexpr Point PRESSED{0, -2};

// Normal and elite stages are compared with separate progress numbers of the player. A stage of
// another type does not count as current.
bool isCurrent(const LStageConfigSpec& stage) {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    if (stage.type() == CAMPAIGN_NORMAL) return stage.stage() == player->stage();
    return stage.type() == CAMPAIGN_ELITE && stage.stage() == player->stageElite();
}

bool hasLongNames(unsigned campaignType) {
    const std::string& language = LMemory::SharedInstance()->language();
    return (campaignType == CAMPAIGN_NORMAL || campaignType == CAMPAIGN_ELITE) &&
           (language == "pt-br" || language == "pt-br_fake");
}

}  // namespace

void LStageButton::bind(Bindings& layout) {
    layout.member("layerBoss", layerBoss);
    layout.member("layerMask", layerMask);
    layout.member("cardView", cardView);
    layout.member("lblStageName", lblStageName);
    layout.member("layerEnergy", layerEnergy);
    layout.member("lblEnergyCost", lblEnergyCost);
    layout.member("layerLeftTimes", layerLeftTimes);
    layout.member("lblLeftTimes", lblLeftTimes);
    layout.member("rating", rating);
    layout.member("stageNameBg", stageNameBg);
    layout.member("btn", btn);
    layout.tap("onTapped", this, &LStageButton::onTapped);
}

void LStageButton::onLoaded() {
    nameFontSize = lblStageName->fontSize();
    plainText = lblEnergyCost->fillColor();
}

void LStageButton::onEnter() {
    Layer::onEnter();
    btn()->setTouchPriority(BUTTON_PRIORITY);
    // Lets a container underneath see the touch too, so that a drag may begin on the button.
    btn()->setSwallowsTouches(false);
    reloadData();
}

void LStageButton::data(LStageConfigSpec* newStage) {
    stage = newStage;
    reloadData();
}

void LStageButton::reloadData() {
    if (!stage) return;
    // The number within the campaign picks the pictures: stage 3 uses `btn_stage_3.png`, with `_p`
    // for pressed and `_d` for disabled.
    btn()->setBackgroundFile(format("btn_stage_%u.png", stage->stage()));
    btn()->setBackgroundFile(format("btn_stage_%u_p.png", stage->stage()), ControlState::Highlighted);
    btn()->setBackgroundFile(format("btn_stage_%u_d.png", stage->stage()), ControlState::Disabled);
    lblStageName->setText(stage->name());
    lblEnergyCost->setText(std::to_string(stage->energy()));
    lblLeftTimes->setText(format("%u / %u", stage->getLeftTimes(), stage->limit()));
    rating->setImage(lutils::get_stage_rating(stages::ratingOf(*stage)));

    const unsigned campaignType = stage->getCampaign() ? stage->getCampaign()->type() : 0;
    const bool isReached = !stage->isNew();
    // A stage that is still new, or has no attempts left, cannot be tapped.
    btn()->setEnabled(isReached && stage->getLeftTimes() > 0);
    for (Node* part : std::initializer_list<Node*>{lblStageName, stageNameBg, layerEnergy}) part->setVisible(isReached);
    layerLeftTimes->setVisible(isReached && campaignType != CAMPAIGN_NORMAL);
    layerBoss->setVisible(isReached && stage->is_boss());
    if (isReached) showReachedStage();
    // Starts from the saved size, so that repeated redraws do not add up: 24 becomes 18 each time,
    // not 18 and then 12.
    lblStageName->setFontSize(nameFontSize - (hasLongNames(campaignType) ? PORTUGUESE_SHRINK : 0));
}

void LStageButton::showReachedStage() {
    if (stage->is_boss()) {
        stages::showBossCard(cardView, *stage);
        // Puts card and mask back at rest, in case the redraw comes in the middle of a press.
        showPressed(false);
    }
    const bool isEnergyShort = LMemory::SharedInstance()->hostProfile()->realEnergy() < stage->energy();
    // With 5 energy, a stage that costs 6 gets the special colour, unless it is the one the player
    // has to clear next.
    lblEnergyCost->setFillColor(isEnergyShort && !isCurrent(*stage) ? ENERGY_SHORT : plainText);
    lblLeftTimes->setFillColor(stage->getLeftTimes() == 0 ? NO_ATTEMPTS : plainText);
}

void LStageButton::showPressed(bool isPressed) {
    cardView->setPosition(isPressed ? PRESSED : Point{});
    layerMask->setPosition(cardView->position());
    layerMask->setVisible(isPressed);
}

// For a boss, a touch down presses the card in and any other event that arrives here lets it go,
// so a finger sliding off does not leave it pressed.
void LStageButton::onTapped(Control*, ControlEvent event) {
    if (!stage) return;
    if (stage->is_boss()) showPressed(event == ControlEvent::TouchDown);
    if (event == ControlEvent::TouchUpInside) stages::enterFromMap(stage);
}
