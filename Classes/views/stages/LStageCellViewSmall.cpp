/*
 * Draws a stage tile with its number, its open or closed state and an optional badge. `reloadData`
 * works these out from the properties and leaves the tile alone when no stage is set. A tap is
 * merely passed on as an event, and the owner answers it with `setSelect`.
 */
#include "Classes/views/stages/LStageCellViewSmall.h"

#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/stages/StageRules.h"
#include "mlib/ccext/MSprite.h"

const LayoutLoader<LStageCellViewSmall> LStageCellViewSmallLoader;

void LStageCellViewSmall::bind(engine::Bindings& layout) {
    picture.bind(layout);
    layout.member("lblStageNumber", lblStageNumber);
    layout.member("spriteStageGray", spriteStageGray);
    layout.member("btnSelect", btnSelect);
    layout.member("spriteStageHightLight", spriteStageHightLight);
    layout.member("recommendHolder", recommendHolder);
    layout.member("spriteStageOutline", spriteStageOutline);
    layout.tap("onCellTapped", [this] { dispatchEvent(EVENT_TAPPED); });
}

void LStageCellViewSmall::onLoaded() {
    btnSelect()->setSwallowsTouches(false);
}

void LStageCellViewSmall::reloadData() {
    const LStageConfigSpec* stage = stageConfig();
    if (!stage) return;
    picture.show(*stage);
    lblStageNumber->setText(engine::format("%u-%u", stage->campaign(), stage->stage()));
    // A rating is enough on its own, so a stage that was already cleared stays open even if its
    // conditions are not met.
    setStatus(lutils::checkOpenConditions(stage->campaign(), stage->stage()) || stages::ratingOf(*stage) != 0);
    if (isRecommended())
        showRecommendEffect();
    else
        recommendHolder->removeAllChildren();
}

void LStageCellViewSmall::setStatus(bool isOpen) {
    spriteStageGray->setVisible(!isOpen);
    btnSelect()->setEnabled(isOpen);
    // Opening the tile again does not bring the highlight back; that takes another `setSelect`.
    if (!isOpen) spriteStageHightLight->setVisible(false);
}

void LStageCellViewSmall::setSelect(bool isSelected) {
    spriteStageHightLight->setVisible(isSelected);
    spriteStageOutline->setVisible(isSelected);
}

void LStageCellViewSmall::showRecommendEffect() {
    // Clearing first keeps a single badge however often this is called.
    recommendHolder->removeAllChildren();
    recommendHolder->addChild(mlib::MSprite::create("misc_high_drop_rate.png"));
}
