/*
 * Plays one spirit's battle cry over the battle: its card drifts across the half of its side, its
 * bonuses rise one after another, and a mask dims the field. The layout has to be bound and loaded
 * first, since onLoaded hides both halves and keeps the card's laid-out scale. playBattleCry then
 * works out when the last bonus ends and hands that time to dimUntil, which lifts the mask and
 * tells the battle view to go on with the next spirit. Without a battle view there is neither
 * dimming nor a call to go on.
 */
#include "Classes/views/battle/LBattleCryBanner.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattlecry.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/utils/Names.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/SheetEffect.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace engine::actions;

const LayoutLoader<LBattleCryBanner> LBattleCryBannerLoader;

namespace {

// The bonuses overlap: counted from 0, bonus n starts at 1 + 0.3n seconds and is allowed 1 second.
constexpr float FIRST_BONUS_TIME = 1;
constexpr float BONUS_INTERVAL = 0.3f;
constexpr float BONUS_SECONDS = 1;

// The model lends its font and size alone; colour, stroke and anchor are set here.
Label* addBonusLabel(Node* line, const std::string& text, const Label* model, float x, float start) {
    Label* label = Label::create(text, model->fontName(), model->fontSize());
    label->setFillColor({255, 255, 255});
    label->enableStroke({0, 0, 0}, 2);
    label->setAnchorPoint({0, 0});
    label->setPosition(x, 0);
    line->addChild(label);
    label->runAction(sequence(delay(start), fadeIn(0.3f), delay(0.4f), fadeOut(0.3f)));
    return label;
}

}  // namespace

// The side completes the layout's names, as in "battleCryNodeSelf", so both halves need the same
// set of members there.
void LBattleCryBanner::Half::bind(Bindings& layout, const std::string& side) {
    layout.member("battleCryLayerHolder" + side, holder);
    layout.member("battleCryCardView" + side, cardView);
    layout.member("battleCryNode" + side, node);
    layout.member("placeholderBattleCryLabel" + side, placeholderLabel);
}

void LBattleCryBanner::bind(Bindings& layout) {
    own.bind(layout, "Self");
    opposing.bind(layout, "Oppo");
    layout.member("lblBattleCryNameTpl", lblBattleCryNameTpl);
    layout.member("lblBattleCryValueTpl", lblBattleCryValueTpl);
    layout.member("layerMask", layerMask);
}

void LBattleCryBanner::onLoaded() {
    for (Half* half : {&own, &opposing}) {
        half->holder->setVisible(false);
        // Kept because showSpirit sets the card to 0 each time and needs the scale to grow back
        // to.
        half->cardScale = half->cardView->scale();
    }
}

void LBattleCryBanner::playBattleCry(LUserSpirit* spirit, LUserSpirit* next) {
    LAudio::playEffect(AudioEffect_t::ShowBattleCry);
    const auto* memory = LMemory::SharedInstance();
    // A spirit that is neither mine nor the top battle's own takes the opposing half.
    const Half& half = memory->isMySpirit(spirit) || memory->topBattleSpirit() == spirit ? own : opposing;
    half.holder->setVisible(true);
    // Comes before the bonuses, because showBonus reads the z order that showSpirit gives the
    // node.
    showSpirit(half, spirit);

    float start = FIRST_BONUS_TIME;
    // Three cries start at 1, 1.3 and 1.6 and end at 2.6. With none it stays 0, and the mask waits
    // for no bonus.
    float end = 0;
    for (const LBattlecry* cry : spirit->getAllBattlecries()) {
        showBonus(half, cry, start);
        end = start + BONUS_SECONDS;
        start += BONUS_INTERVAL;
    }
    if (battleView()) dimUntil(end, next);
}

void LBattleCryBanner::showSpirit(const Half& half, LUserSpirit* spirit) {
    SheetEffect sweep("eff_battle_cry", SheetEffect::SLOW_RATE);
    sweep.addTo(half.holder, {half.holder->width() / 2, half.node->positionY()}).playAfter(0);
    half.node->setZOrder(sweep.sprite->zOrder() + 1);

    LCardViewSmall* card = half.cardView;
    card->data(LReward::create(spirit));
    card->setScale(0);
    // The drift of an earlier cry leaves the card 130 to the left, so each cry starts from the
    // origin again.
    card->setPosition(0, 0);
    card->setVisible(false);
    Action* appear = sequence(show(), parallel(scaleTo(0.1f, half.cardScale), fadeIn(0.1f)), delay(1), fadeOut(0.1f));
    Action* drift = sequence(moveBy(0.1f, {-20, 0}), moveBy(1, {-80, 0}), moveBy(0.1f, {-30, 0}));
    // Both parts last 1.2 seconds, so the card fades out during its last short move and is hidden
    // 1.78 seconds after the start.
    card->runAction(sequence(delay(0.58f), parallel(appear, drift), hide()));
}

void LBattleCryBanner::showBonus(const Half& half, const LBattlecry* cry, float start) {
    constexpr float GAP = 5;
    Layer* line = Layer::create();
    const Label* name = addBonusLabel(line, lutils::get_battlecry_name(cry->type()), lblBattleCryNameTpl, 0, start);
    // Placed behind the name: for a name 100 wide the value starts at 105.
    const Label* value = addBonusLabel(line, lutils::get_battlecry_value(cry->type(), cry->value()),
                                       lblBattleCryValueTpl, name->width() + GAP, start);

    // The anchor works on this size, so it has to span both labels for the line to align as the
    // placeholder does.
    line->setContentSize({name->width() + GAP + value->width(), name->height()});
    line->setIgnoresAnchorForPosition(false);
    line->setAnchorPoint(half.placeholderLabel->anchorPoint());
    line->setPosition(half.placeholderLabel->position());
    line->setVisible(false);
    // Added beside the placeholder, because the copied position is measured in that parent.
    half.placeholderLabel->parent()->addChild(line, half.node->zOrder());
    line->runAction(sequence(delay(start), show(), moveBy(0.7f, {0, 80}), removeSelf()));
}

void LBattleCryBanner::dimUntil(float seconds, LUserSpirit* next) {
    // Hidden first, because the next cry shows the mask again.
    Action* goOn = call([this, next = Ref(next)] {
        // Asked again, since the view may have gone while the mask was up.
        if (battleView()) battleView()->onBattleCryEnded(next);
    });
    layerMask->setOpacity(0);
    layerMask->runAction(fadeTo(0.3f, 128));
    // Runs alongside the fade to 128, so the seconds count from now. For an end of 2.6 the mask is
    // clear at 2.9 and the next cry is called for at 3.2.
    layerMask->runAction(sequence(show(), delay(seconds), fadeTo(0.3f, 0), delay(0.3f), hide(), goOn));
}
