/*
 * Fills one row of the deposit shop from a store product and starts its purchase. Setting the
 * product shows or hides the row and triggers reloadData, which writes the texts, lets showBonus
 * decide on the bonus labels, and only then lines the labels up by their widths. A product of the
 * undoubled pack type overrides part of that at the end. Each tap on the buy button adds a store
 * task, which the row keeps until it is destroyed.
 */
#include "Classes/views/deposit/LDepositCellView.h"

#include <cmath>

#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Store.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MIAPShop.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MSprite.h"

const LayoutLoader<LDepositCellView> LDepositCellViewLoader;

namespace {

constexpr const char* HOT_EFFECT = "eff_hot";
constexpr int HOT_FPS = 18;

// Does nothing for a null or parentless sprite, so removeHot may run before any effect was shown,
// or twice.
void detach(engine::Node* node) {
    if (node && node->parent()) node->removeFromParent();
}

}  // namespace

// The row owns the tasks that onBuyTapped collected. They are raw pointers, so nothing else may
// delete them.
LDepositCellView::~LDepositCellView() {
    for (mlib::MIAPTask* task : iapTasks) delete task;
    iapTasks.clear();
}

void LDepositCellView::bind(engine::Bindings& layout) {
    layout.member("lblCash", lblCash);
    layout.member("lblCost", lblCost);
    layout.member("spriteContent", spriteContent);
    layout.member("lblBonus", lblBonus);
    layout.member("lblAdd", lblAdd);
    layout.member("lblExtra", lblExtra);
    layout.member("lblFirstPayDouble", lblFirstPayDouble);
    layout.member("placeHoderNode", placeHoderNode);
    layout.member("layerVip", layerVip);
    layout.member("spriteVIP", spriteVIP);
    layout.member("lblVIPDays", lblVIPDays);
    layout.member("lblVIP", lblVIP);
    layout.tap("onBuyTapped", this, &LDepositCellView::onBuyTapped);
}

void LDepositCellView::onLoaded() {
    // Hides the optional labels until a product decides which of them apply.
    lblBonus->setVisible(false);
    lblAdd->setVisible(false);
    lblExtra->setVisible(false);
    lblFirstPayDouble->setVisible(false);
}

void LDepositCellView::product(LIAPProductSpec* spec) {
    product_ = spec;
    setVisible(spec != nullptr);
    if (spec) reloadData();
}

void LDepositCellView::reloadData() {
    if (!product_) return;
    // Cleared at the start, since a row that last showed a pack would otherwise keep its day
    // count.
    layerVip->setVisible(false);
    lblCash->setText(std::to_string(product_->cash()));
    lblCost->setText(product_->price());
    mlib::change_sprite_frame(spriteContent, product_->icon());
    showBonus();

    if (product_->pre_selected() != 0)
        showEffectHot();
    else
        removeHot();

    // Needs the new cash text to be set already, because its width decides where the next label
    // starts.
    lblAdd->setPositionX(lblCash->positionX() + lblCash->width());
    if (lblBonus->isVisible()) lblExtra->setPositionX(lblAdd->positionX() + lblAdd->width());

    lblFirstPayDouble->setVisible(!product_->isFirstPayDouble());

    // Must stay after showBonus and the first-purchase line, as it hides labels that they may have
    // turned on.
    if (product_->type() == LIAPProductSpec::UNDOUBLED_PACK) {
        lblFirstPayDouble->setVisible(false);
        layerVip->setVisible(true);
        lblAdd->setVisible(false);
        lblVIPDays->setText(std::to_string(product_->time()));
        // Two or more days use the plural key, one day the plain one.
        lblVIP->setText(mlib::tr(product_->time() > 1 ? "天(复数)" : "天"));
    }
}

void LDepositCellView::showBonus() {
    const unsigned bonus = product_->bonus();
    const unsigned cash = product_->cash();
    // A bonus without cash has no share to show; the row then shows only the bonus itself.
    const bool hasShare = bonus != 0 && cash != 0;
    lblBonus->setVisible(hasShare);
    lblAdd->setVisible(bonus != 0);
    lblExtra->setVisible(bonus != 0);
    if (bonus == 0) return;
    lblExtra->setText(std::to_string(bonus));
    if (!hasShare) return;
    // The bonus as a share of the cash, rounded to a whole percent: 50 on 500 gives 10, and 1 on 8
    // gives 12.5, which becomes 13. The check on hasShare above keeps a zero cash out of this
    // division.
    const long percent = std::lround(static_cast<float>(bonus) / static_cast<float>(cash) * 100.0f);
    lblBonus->setText(std::to_string(percent) + "%" + mlib::tr("free!!"));
}

void LDepositCellView::removeHot() {
    detach(hotSprite());
    detach(spriteHotText());
}

void LDepositCellView::showEffectHot() {
    // Every reload of a preselected product comes through here, so the old sprites go first or
    // they would pile up.
    removeHot();
    engine::Animation* frames = MFrameAnimation::createAnimation(lutils::get_animation_filename(HOT_EFFECT), HOT_FPS);
    hotSprite(lutils::get_sprite_for_animation(HOT_EFFECT, 1.0f, 0));
    if (hotSprite()) {
        hotSprite()->setAnchorPoint({0.5f, 0.5f});
        hotSprite()->setPosition(placeHoderNode->position());
        hotSprite()->setVisible(true);
        addChild(hotSprite());
        using namespace engine::actions;
        // Plays the frames at 18 a second, rests 0.22 seconds and starts over, until the sprite is
        // removed.
        hotSprite()->runAction(repeatForever(sequence(animate(frames), delay(0.22f))));
    }
    spriteHotText(mlib::MSprite::create("misc_hot.png"));
    spriteHotText()->setAnchorPoint({0.5f, 0.5f});
    spriteHotText()->setPosition(placeHoderNode->position());
    // Added after the animation at the same spot, so that the text is not covered by it.
    addChild(spriteHotText());
}

void LDepositCellView::onBuyTapped() {
    iapTasks.push_back(lutils::handle_deposit(product_));
}
