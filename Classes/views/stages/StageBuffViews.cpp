/*
 * Builds the views that tell which buffs a stage has, as rows of icon and sentence or as icons
 * alone. The static creators turn a list of buffs into a block: they make one view per buff, set
 * its type, reload it and add it to a block that grows by the view's size. Type and value must be
 * set before reloadData(), which runs again once the view has entered.
 */
#include "Classes/views/stages/StageBuffViews.h"

#include <cstdlib>

#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"

using namespace engine;
using mlib::trf;

const LayoutLoader<LStageBuffCellView> LStageBuffCellViewLoader;
const LayoutLoader<LStageBuffIconView> LStageBuffIconViewLoader;

namespace {

constexpr Color3 GAIN{100, 255, 118};
constexpr Color3 LOSS{255, 12, 12};

std::string iconOf(int type) {
    return format("stage_buff_%d.png", type);
}

// Any type not named here, even an unknown one, is coloured as a loss.
bool isGain(int type) {
    return type == STAGE_BUFF_MORE_HEALING || type == STAGE_BUFF_MORE_LIFE || type == STAGE_BUFF_MORE_DAMAGE;
}

// The wording carries the direction, so the sign is dropped. Integer division cuts off fractions:
// 1550 and -1550 both give "15%".
std::string sentenceOf(int type, int value) {
    const std::string amount = std::to_string(std::abs(value / 100)) + "%";
    switch (type) {
        case STAGE_BUFF_MORE_HEALING: return trf("增加挑战者%s治疗量", amount);
        case STAGE_BUFF_LESS_HEALING: return trf("减少挑战者%s治疗量", amount);
        case STAGE_BUFF_MORE_LIFE: return trf("增加挑战者%s生命值", amount);
        case STAGE_BUFF_LESS_LIFE: return trf("减少挑战者%s生命值", amount);
        case STAGE_BUFF_MORE_DAMAGE: return trf("增加挑战者%s伤害值", amount);
        case STAGE_BUFF_LESS_DAMAGE: return trf("减少挑战者%s伤害值", amount);
        default: return "";
    }
}

// These grow the block, which starts empty, to hold the view.

void stackOn(Layer* block, Node* view) {
    // The position is read from the height before the block grows: two rows of 40 land at 0 and 40
    // and leave a block of 80. The block takes the width of the view added last.
    view->setPosition(0, block->height());
    block->addChild(view);
    block->setContentSize({view->width(), block->height() + view->height()});
}

void appendTo(Layer* block, Node* view) {
    view->setPosition(block->width(), 0);
    block->addChild(view);
    block->setContentSize({block->width() + view->width(), view->height()});
}

Layer* createIconBlock() {
    Layer* block = Layer::create(Size{});
    block->setIgnoresAnchorForPosition(false);
    return block;
}

// at() throws on a buff without a type.
LStageBuffIconView* createIcon(const std::vector<int>& buff) {
    auto* icon = LStageBuffIconView::createWithCCB(winSize());
    icon->type(buff.at(0));
    icon->reloadData();
    return icon;
}

}  // namespace

Layer* LStageBuffCellView::CreateBuffsView(const StageBuffs& buffs) {
    Layer* block = Layer::create(Size{});
    // stackOn() puts a later view above an earlier one, so going backwards leaves the first buff
    // on top. A hidden row is stacked like the others.
    for (auto buff = buffs.rbegin(); buff != buffs.rend(); ++buff) {
        auto* row = createWithCCB(winSize());
        row->type(buff->at(0));
        row->value(buff->at(1));
        row->reloadData();
        stackOn(block, row);
    }
    return block;
}

void LStageBuffCellView::bind(Bindings& layout) {
    layout.member("spriteBuff", spriteBuff);
    layout.member("lblBuff", lblBuff);
}

void LStageBuffCellView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LStageBuffCellView::reloadData() {
    setVisible(type() != STAGE_BUFF_NONE);
    if (!isVisible()) return;
    spriteBuff->setImage(iconOf(type()));
    // An unknown type stays visible, with an empty sentence.
    lblBuff->setText(sentenceOf(type(), value()));
    lblBuff->setFillColor(isGain(type()) ? GAIN : LOSS);
}

Layer* LStageBuffIconView::CreateVerticalBuffsView(const StageBuffs& buffs, Node* tips) {
    Layer* block = createIconBlock();
    for (auto buff = buffs.rbegin(); buff != buffs.rend(); ++buff) {
        LStageBuffIconView* icon = createIcon(*buff);
        icon->setTips(tips);
        stackOn(block, icon);
    }
    return block;
}

Layer* LStageBuffIconView::CreateHorizonBuffsView(const StageBuffs& buffs) {
    Layer* block = createIconBlock();
    // appendTo() grows to the right, so here the forward order puts the first buff at the left.
    for (const auto& buff : buffs) appendTo(block, createIcon(buff));
    return block;
}

void LStageBuffIconView::bind(Bindings& layout) {
    layout.member("spriteBuff", spriteBuff);
    layout.member("layerTips", layerTips);
}

void LStageBuffIconView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LStageBuffIconView::setTips(Node* tips) {
    layerTips->tooltip(tips);
    // Without a tooltip the icon leaves a touch to the row that it lies on.
    layerTips->setTouchEnabled(tips != nullptr);
}

void LStageBuffIconView::reloadData() {
    setVisible(type() != STAGE_BUFF_NONE);
    if (isVisible()) spriteBuff->setImage(iconOf(type()));
}
