/*
 * Draws a reward as a small icon and reports taps on it as events. Setting the data runs
 * reloadData, which resets what the last reward left behind, turns the new one into a
 * SmallIconLook and has showLook and showPicture apply it; the form marks and the tooltip follow.
 * The picture goes to one of two sprites, one for characters and one for the rest, and draw passes
 * both to the shine. The host's switches are read while drawing, so a change to them needs another
 * reload.
 */
#include "Classes/views/shared/LCardViewSmall.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/common/LDailyTooltipView.h"
#include "Classes/views/shared/RewardLooks.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MFileDownloader.h"
#include "mlib/ccext/MRemoteSprite.h"

using mlib::MRemoteSprite;

const LayoutLoader<LCardViewSmall> LCardViewSmallLoader;

namespace {

constexpr Color3 UNTINTED{255, 255, 255};
constexpr Color3 DIMMED{128, 128, 128};
constexpr const char* ROTATING_FRAME = "eff_small_frame_rotating";
constexpr int ROTATING_FRAME_RATE = 8;
constexpr float ROTATING_FRAME_SCALE = 2;

/// Whether a reward has a tooltip rather than a detail view; nothing for the kinds that leave it to the host.
std::optional<bool> hasTooltip(const LReward& reward) {
    switch (reward.type()) {
        case LReward::Card:
        case LReward::Equip:
        // These kinds get a tooltip when their value is 0; with any other value they count as
        // having a detail view.
        case LReward::Prop: return reward.value() == 0;
        case LReward::Spirit:
        case LReward::Mount: return false;
        default: return currency_look(reward.type()) ? std::optional(true) : std::nullopt;
    }
}

std::string tooltipText(const LReward& reward) {
    return is_random_reward(reward) ? reward_name(reward) : lutils::get_reward_tips(&reward);
}

}  // namespace

void LCardViewSmall::bind(engine::Bindings& layout) {
    layout.member("cardSprite", cardSprite);
    layout.member("spriteFrame", spriteFrame);
    layout.member("equipSprite", equipSprite);
    layout.member("btn", btn);
    layout.optional("spriteRotate", spriteRotate);
    layout.member("spriteFragmentMask", spriteFragmentMask);
    layout.member("spriteBoxMask", spriteBoxMask);
    layout.member("spriteCardSketch", spriteCardSketch);
    layout.member("spriteStars", spriteStars);
    layout.member("lblNum", lblNum);
    layout.member("layerForm", layerForm);
    layout.members("spriteForm", spriteForms);
    layout.tap("onTapped", this, &LCardViewSmall::onTapped);
}

void LCardViewSmall::onLoaded() {
    const auto showSketchOn = [this](const char* event, bool visible) {
        // Just cardSprite drives the sketch, which is why showPicture returns early for everything
        // that equipSprite shows.
        cardSprite()->addEventListener(
            event, [this, visible] { spriteCardSketch()->setVisible(visible); }, this);
    };
    showSketchOn(MRemoteSprite::EVENT_CARD_SKETCH, true);
    showSketchOn(MRemoteSprite::EVENT_CARD_DOWNLOAD_OK, false);
    hideDecorations();
    // The wish may have been changed before the button existed as a bound part, so the stored flag
    // is applied here.
    btn()->setSwallowsTouches(isButtonSwallowing);
    shine.reseed();
}

void LCardViewSmall::data(LReward* newReward) {
    reward = newReward;
    // Must come before loadTips, which tests the checkIfTop value that this call works out for the
    // new reward.
    reloadData();
    loadTips();
}

// Puts back the shine, the crop, the frame's tint and the decorations first, because the look of
// the next reward sets some of them only when it needs them. The rotating lights are not touched;
// they stay until stopRotateAction.
void LCardViewSmall::reloadData() {
    btn()->setEnabled(true);
    shine.setOn(false);
    undiscovered = false;
    hideDecorations();
    cardSprite()->sizeShow({});
    spriteFrame()->setColor(UNTINTED);
    if (reward) {
        showLook(small_icon_look(*reward, checkIfGray(), battleType() == BATTLE_TYPE_CAMPAIGN));
        // A kind for which hasTooltip has no answer keeps the value that stands, so the host can
        // decide. A mount, for example, sets it to false, whatever it was before.
        checkIfTop(hasTooltip(*reward).value_or(checkIfTop()));
    } else {
        cardSprite()->setSrc("");
        equipSprite()->setSrc("");
        showEmptyFrame();
    }
    reloadForm();
}

void LCardViewSmall::hideDecorations() {
    for (Node* node : std::initializer_list<Node*>{layerForm(), spriteFragmentMask(), spriteBoxMask(),
                                                   spriteCardSketch(), spriteStars, lblNum()})
        node->setVisible(false);
}

void LCardViewSmall::showEmptyFrame() {
    spriteFrame()->setVisible(!hideBGIfDataEmpty());
    // The image is set again because an earlier reward may have left the frame of its star grade.
    if (!hideBGIfDataEmpty()) spriteFrame()->setImage("card_empty_s.png");
}

void LCardViewSmall::showLook(const SmallIconLook& look) {
    shine.setOn(look.shines);
    undiscovered = look.isUndiscovered;
    showPicture(look);
    spriteFrame()->setVisible(true);
    spriteFrame()->setImage(lutils::get_card_frame_small(look.star));
    spriteFragmentMask()->setVisible(look.masks & ICON_MASK_FRAGMENT);
    spriteBoxMask()->setVisible(look.masks & ICON_MASK_BOX);
    // There is no else branch: the star row is already hidden, since reloadData calls
    // hideDecorations before this.
    if (look.showsStars) show_star_marks(spriteStars, look.star, "s");
    lblNum()->setVisible(!look.amount.empty());
    lblNum()->setText(look.amount);
}

void LCardViewSmall::showPicture(const SmallIconLook& look) {
    // A lone fragment is dimmed regardless of canBeGray; other looks need both that flag and a
    // gray set through setGray. Asking cardSprite is enough, as setGray gives both sprites the
    // same value.
    const bool isDimmed = look.isOnlyFragment || (look.canBeGray && cardSprite()->isGray());
    for (Node* node : std::initializer_list<Node*>{cardSprite(), equipSprite(), spriteCardSketch()})
        node->setColor(isDimmed ? DIMMED : UNTINTED);

    cardSprite()->setVisible(look.isCharacter);
    equipSprite()->setVisible(!look.isCharacter);
    if (!look.isCharacter) return equipSprite()->setSrc(look.picture);

    // Crops the character to the size of the fragment mask; reloadData lifts the crop before the
    // next reward is drawn.
    if (look.isCutToMask) cardSprite()->sizeShow(spriteFragmentMask()->contentSize());
    // The sprite itself says nothing when it is given the picture that it is already waiting for.
    if (!mlib::MFileDownloader::isFileExist(look.picture))
        cardSprite()->dispatchEvent(MRemoteSprite::EVENT_CARD_SKETCH);
    cardSprite()->setSrc(look.picture);
}

void LCardViewSmall::reloadForm() {
    const auto show = [this](unsigned form, unsigned maxForm) {
        layerForm()->setVisible(true);
        show_form_marks(spriteForms, form, maxForm, "2card/card_form_s");
    };
    // Hidden first, so that each early way out, and each reward without a matching item or row,
    // ends without marks. The lambda turns the layer on again for cards and equipment that have
    // one.
    layerForm()->setVisible(false);
    if (!reward || !isShowForm()) return;
    if (reward->type() == LReward::Card) {
        const auto* card = cast<LUserCard>(reward->context());
        if (card && card->mainSpec()) show(card->mainSpec()->form(), card->mainSpec()->maxForm());
    } else if (reward->type() == LReward::Equip) {
        const auto* equip = reward->equipItem();
        if (equip && equip->cardSpec()) show(equip->form(), equip->maxForm());
    }
}

void LCardViewSmall::loadTips() {
    if (tooltip()) tooltip()->setVisible(false);
    // Tips are ignored by default, so a host has to clear isIgnoreTips before a bubble can appear.
    // The previous bubble is hidden before this test and therefore goes even when no new one
    // follows.
    if (isIgnoreTips() || !reward || !checkIfTop()) return;
    const std::string text = tooltipText(*reward);
    if (text.empty()) return;

    auto* bubble = LDailyTooltipView::createWithCCB(engine::winSize());
    // Kept in the property so that the next call can find this bubble and hide it.
    tooltip(bubble);
    popupCenter(false);
    bubble->setText(text);
    bubble->adjustSizeByLabel();
    bubble->setVisible(true);
}

void LCardViewSmall::onTapped() {
    if (!isIgnoreTap() && !undiscovered) dispatchEvent(EVENT_TAPPED);
    // Both view events go out on every tap, also when the icon's own tap event is held back
    // because taps are ignored or the item is undiscovered.
    dispatchEvent(events::DAILY_ACTIVITY_VIEW_TOUCHED);
    dispatchEvent(events::QUEST_VIEW_TOUCHED);
}

void LCardViewSmall::onlyShowSlotAndIgnoreTap(bool on) {
    isIgnoreTap(on);
    // Switching off redraws from the reward, which was kept all along. While the slot is on, a
    // call to data or reloadData draws the reward again, as neither looks at isIgnoreTap.
    if (!on) return reloadData();
    showEmptyFrame();
    cardSprite()->setVisible(false);
    equipSprite()->setVisible(false);
    hideDecorations();
}

void LCardViewSmall::btnSwallowsTouches(bool swallows) {
    if (swallows == isButtonSwallowing) return;
    isButtonSwallowing = swallows;
    btn()->setSwallowsTouches(swallows);
}

void LCardViewSmall::setGray(bool gray) {
    cardSprite()->isGray(gray);
    equipSprite()->isGray(gray);
}

void LCardViewSmall::setBGVisible(bool visible) {
    spriteFrame()->setVisible(visible);
}

void LCardViewSmall::saveCurrentOpacityForCard() {
    if (cardSprite()) cardSprite()->saveCurrentOpacity();
}

void LCardViewSmall::setOpacity(uint8_t opacity) {
    MControl::setOpacity(opacity);
    // The base class call covers the control itself; the children are given the value one by one
    // here.
    lutils::set_opacity_for_all_children(this, opacity);
}

void LCardViewSmall::showRotateAction(bool) {
    // One at a time: an earlier one could never be stopped again.
    stopRotateAction();
    engine::Action* lap = lutils::animate_sheet(ROTATING_FRAME, ROTATING_FRAME_RATE);
    auto* lights = lutils::get_sprite_for_animation(ROTATING_FRAME, ROTATING_FRAME_SCALE, 0);
    // Stored so that stopRotateAction can take these lights off again.
    spriteRotate(lights);
    lights->setAnchorPoint({0.5f, 0.5f});
    lights->setPosition(contentCenter());
    // Without a player's card as context there is no star to read, and the lights keep their own
    // colour.
    if (auto* card = reward ? cast<LUserCard>(reward->context()) : nullptr)
        lights->setColor(lutils::get_color_by_star(card->star()));
    addChild(lights);
    lights->runAction(engine::actions::repeatForever(lap));
}

void LCardViewSmall::stopRotateAction() {
    // Taken from the parent while the property still points to it; clearing the property first
    // would lose the way to the sprite.
    if (spriteRotate()) spriteRotate()->removeFromParent();
    spriteRotate(nullptr);
}

void LCardViewSmall::draw(engine::Renderer&) {
    // Runs for each drawing because the phase and the tilt change between frames; the sprite that
    // is hidden loses its shader.
    shine.apply({cardSprite(), equipSprite()});
}
