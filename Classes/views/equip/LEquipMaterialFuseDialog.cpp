/*
 * Fits the shared material dialog to equipment cards: it supplies the card's name, reward, fuse
 * needs and coin cost, and chooses which drop stage is selected. The getters read userEquipCard
 * directly, so they count on hasItem being true. Evolving itself is left to the evolve page.
 */
#include "Classes/views/equip/LEquipMaterialFuseDialog.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/equip/LEquipEvolveView.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"

const LayoutLoader<LEquipMaterialFuseDialog> LEquipMaterialFuseDialogLoader;

namespace {
LMemory& memory() {
    return *LMemory::SharedInstance();
}
}  // namespace

void LEquipMaterialFuseDialog::onLoaded() {
    LMaterialFuseDialog::onLoaded();
    // The marks are children of the dialog, so the card's centre goes from the card's space
    // through world space into the dialog's.
    const Point centre =
        convertToNodeSpace(viewCard->convertToWorldSpace({viewCard->width() / 2, viewCard->height() / 2}));
    const growth::Effect frame("eff_small_frame_selected", this, centre);
    frame.sprite->setVisible(false);
    frame.sprite->setBlend(engine::Blend::screen());
    // The animation keeps running while the sprite is hidden, so markCurrent only has to move and
    // show it.
    frame.sprite->runAction(engine::actions::repeatForever(frame.animation));
    frameMark = frame.sprite;
    spriteMark = engine::Sprite::create("card_selected_s.png");
    spriteMark->setPosition(centre);
    spriteMark->setVisible(false);
    addChild(spriteMark);
}

// Needs onLoaded to have created both marks, while hideMarks also copes with their absence.
void LEquipMaterialFuseDialog::markCurrent(Point at) {
    for (engine::Sprite* mark : {frameMark, spriteMark}) {
        mark->setPosition(at);
        mark->setVisible(true);
    }
}

void LEquipMaterialFuseDialog::hideMarks() {
    if (frameMark) frameMark->setVisible(false);
    if (spriteMark) spriteMark->setVisible(false);
}

bool LEquipMaterialFuseDialog::hasItem() const {
    return userEquipCard() != nullptr;
}

std::string LEquipMaterialFuseDialog::itemName() const {
    return userEquipCard()->name();
}

LReward* LEquipMaterialFuseDialog::itemReward() const {
    return LReward::create(userEquipCard());
}

std::map<unsigned, unsigned> LEquipMaterialFuseDialog::itemNeeds() const {
    return userEquipCard()->getFusePropsMap();
}

Array<LUserProp> LEquipMaterialFuseDialog::evolutionProps() const {
    return memory().equipEvolveMaterials();
}

bool LEquipMaterialFuseDialog::evolutionCost(unsigned& coins) const {
    // A card without a spec costs 0 coins, and the cost still counts as known.
    coins = userEquipCard()->cardSpec() ? userEquipCard()->cardSpec()->evolve_coin() : 0;
    return true;
}

bool LEquipMaterialFuseDialog::isItem(engine::Object* context) const {
    return cast<LUserEquipCard>(context) != nullptr;
}

/// The last stage that is both all S and recommended, else the first all-S stage, else the first.
void LEquipMaterialFuseDialog::pickStage() {
    LStageConfigSpec* firstAllS = nullptr;
    LStageConfigSpec* picked = nullptr;
    for (LStageConfigSpec* stage : propDropStages) {
        // If stages 2 and 3 are all S and 3 and 4 are recommended, 4 is skipped here, firstAllS is
        // 2 and picked ends as 3.
        if (!isAllS(stage)) continue;
        if (!firstAllS) firstAllS = stage;
        if (isRecommended(stage)) picked = stage;
    }
    // The last fallback takes the first element, so propDropStages must not be empty.
    selectedStage = picked ? picked : firstAllS ? firstAllS : propDropStages.at(0);
}

/// A stage is open to attack once it has been passed or rated.
bool LEquipMaterialFuseDialog::canAttack() const {
    const LStageConfigSpec* stage = selectedStage;
    const LGUserCampaignRating* ratings = memory().capaignRating();
    // Without rating data only the open conditions decide.
    return lutils::checkOpenConditions(stage->campaign(), stage->stage()) ||
           (ratings && ratings->getRating(stage->campaign(), stage->stage(), stage->type()) != 0);
}

// The page's doEvolve makes the checks and the request; with no page set, nothing happens.
void LEquipMaterialFuseDialog::evolve() {
    if (evolveView()) evolveView()->doEvolve();
}
