/*
 * Forwards a table row's state, flag and captain button to the common part nested in it, and
 * leaves the rest of the drawing to subclasses. A reload runs from the common part to `showUser`,
 * so a subclass draws last and may count on a player being set. Subclasses that open an action bar
 * hand it to `attachBar` and then animate it themselves.
 */
#include "Classes/views/shared/users/LUserCellViewBase.h"

#include "Classes/module/LOtherUser.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "Classes/views/shared/users/LUserActionBar.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

void LUserCellViewBase::bind(engine::Bindings& layout) {
    layout.member("cellViewCommon", cellViewCommon);
}

void LUserCellViewBase::onLoaded() {
    cellViewCommon()->setCellState(LUserCellViewCommon::OtherPlayer);
    setContentSize(cellViewCommon()->contentSize());
}

void LUserCellViewBase::reloadData() {
    setVisible(otherUser() != nullptr);
    if (!otherUser()) return;
    cellViewCommon()->otherUser(otherUser());
    cellViewCommon()->reloadData();
    showUser(otherUser());
}

// The common part's reload works the state out anew, so the row of the player who is logged in
// can't be selected.
bool LUserCellViewBase::isCanBeSelected() {
    return getCellState() == LUserCellViewCommon::OtherPlayer;
}

void LUserCellViewBase::isPlayBtnEffect(bool plays) {
    cellViewCommon()->viewCard()->viewCard()->btn()->isPlayEffect(plays);
}

void LUserCellViewBase::setCellState(LUserCellViewCommon::CellState state) {
    cellViewCommon()->setCellState(state);
}

LUserCellViewCommon::CellState LUserCellViewBase::getCellState() {
    return cellViewCommon()->getCellState();
}

void LUserCellViewBase::setCellFlag(LUserCellViewCommon::CellFlag flag) {
    cellViewCommon()->cellFlag(flag);
}

LUserCellViewCommon::CellFlag LUserCellViewBase::getCellFlag() {
    return cellViewCommon()->cellFlag();
}

// Needs a player, which holds inside `showUser`. With the default `maxWidth` of 0 the font size is
// left alone.
void LUserCellViewBase::showGuildName(engine::Label* label, float maxWidth) {
    const std::string& name = otherUser()->guildName();
    label->setText(name.empty() ? mlib::tr("无") : name);
    if (maxWidth > 0) lutils::setFontSizeByLength(label, maxWidth);
}

engine::Layer* LUserCellViewBase::captainButton() {
    return cellViewCommon()->viewCard()->viewCard()->btn();
}

void LUserCellViewBase::attachBar(LUserActionBar* bar, Node* level, engine::Layer* rival) {
    bar->otherUser(otherUser());
    bar->parentDispatcher(this);
    // A lower number is asked first, so one below the rival is enough to win the touch.
    mlib::MScreenManager::setTouchPriorityForAllChildren(bar, rival->touchPriority() - 1);
    bar->setIgnoresAnchorForPosition(false);
    bar->setAnchorPoint({0, 0.5f});
    // The bar starts wholly outside the row, its left edge on the row's right edge. `level` may
    // sit deeper in the layout, so its position goes through world space to get a height in the
    // row's own coordinates.
    bar->setPosition(width(), convertToNodeSpace(level->parent()->convertToWorldSpace(level->position())).y);
    addChild(bar);
}
