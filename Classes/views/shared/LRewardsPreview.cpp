/*
 * Builds a popup that lists rewards in a table, with one button or a choice of two, and reports
 * which button closed it. showRewardsPreview sets mode and merged rewards, then fits the height to
 * the rows before the popup opens; the table is filled once the opening transition has finished.
 * Rows come from tableCellAt, which reuses them where it can. A tap ends in onOkTapped, which
 * passes the button's key to the callback.
 */
#include "Classes/views/shared/LRewardsPreview.h"

#include <algorithm>
#include <map>

#include "Classes/audio/AudioEffects.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/shared/LRewardCellView.h"
#include "Classes/views/shared/RowSize.h"
#include "engine/controls/Button.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MScreenManager;

const LayoutLoader<LRewardsPreview> LRewardsPreviewLoader;

namespace {

constexpr float LEFT_TITLE_MARGIN = 20;

/// Null for an unknown mode.
const char* titleOf(unsigned mode) {
    switch (mode) {
        case LRewardsPreview::PREVIEW:
        case LRewardsPreview::PREVIEW_WITH_CHOICE: return "礼包预览";
        case LRewardsPreview::RECEIVED:
        case LRewardsPreview::TASK_RECEIVED:
        case LRewardsPreview::GIFT_PACK_RECEIVED: return "获得奖励";
        case LRewardsPreview::BOX_OPENED: return "获得物品";
        default: return nullptr;
    }
}

// Amounts are added up in this copy, so that the caller's entry keeps its own.
LComplexReward* copyOf(const LComplexReward& original) {
    auto* copy = LComplexReward::create();
    copy->reward(original.reward());
    copy->amount(original.amount());
    copy->star(original.star());
    return copy;
}

}  // namespace

LRewardsPreview* LRewardsPreview::showRewardsPreview(unsigned mode, Array<LComplexReward> rewards,
                                                     const std::string& leftTitle, Callback callback) {
    auto* preview = createWithCCB(engine::winSize());
    preview->type(mode);
    preview->setRewards(rewards);
    preview->callback = std::move(callback);
    // An empty title leaves the left button with the text and size from the layout.
    if (!leftTitle.empty()) {
        preview->btnLeft()->setTitle(leftTitle);
        lutils::adjust_button_size(preview->btnLeft(), LEFT_TITLE_MARGIN);
    }
    // Needs the rewards to be set, since their number gives the height.
    preview->shrinkToRows();
    MScreenManager::popupWithAnimation(preview, {.effect = AudioEffect_t::ReceiveAward});
    return preview;
}

Array<LComplexReward> LRewardsPreview::merge(Array<LComplexReward> rewards) {
    auto rows = Array<LComplexReward>::create();
    std::map<std::pair<unsigned, unsigned>, LComplexReward*> rowByKind;
    for (auto* entry : rewards) {
        const LReward* reward = entry->reward();
        if (!reward) continue;
        const bool isProp = reward->type() == LReward::Prop;
        if (isProp || LReward::isCurrencyType(reward->type())) {
            // Props are told apart by their value, currencies by type alone. Two entries of one
            // currency with amounts 3 and 5 make one row of 8, while props with values 7 and 9
            // stay two rows. The reference is to the map's slot, null at first, so the assignment
            // below also records the row.
            LComplexReward*& row = rowByKind[{reward->type(), isProp ? reward->value() : 0}];
            if (row) {
                row->amount(row->amount() + entry->amount());
            } else {
                rows.add(row = copyOf(*entry));
            }
        } else if (LReward::isItemType(reward->type())) {
            // Other items go in as the caller's own entries, without a copy, since their amounts
            // are not touched; equal ones keep separate rows.
            rows.add(entry);
        }
    }
    return rows;
}

void LRewardsPreview::bind(engine::Bindings& layout) {
    layout.member("spriteFrame", spriteFrame);
    layout.member("layerHeading", layerHeading);
    layout.member("lblTitle", lblTitle);
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnOk", btnOk);
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    layout.tap("onOkTapped", this, &LRewardsPreview::onOkTapped);
}

void LRewardsPreview::onLoaded() {
    auto* table = engine::TableView::create(this, tableViewContent()->contentSize());
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    table->setAnchorPoint(tableViewContent()->anchorPoint());
    table->setPlaysTapSound(false);
    tableViewContent()->addChild(table);
    tableView(table);
}

/// The layout has room for a long list; a short one should not stand above a void.
void LRewardsPreview::shrinkToRows() {
    // An empty list still gets the height of one row. With rows 80 high, three rewards need 240; a
    // content area of 400 then has an excess of 160, which is taken off the popup, its frame, the
    // content node and the table alike. A list that needs more than the area changes nothing.
    const float needed = std::max<size_t>(rewards().size(), 1) * tableCellSize(tableView()).height;
    const float excess = tableViewContent()->height() - needed;
    if (excess <= 0) return;
    for (Node* node : std::initializer_list<Node*>{this, spriteFrame, tableViewContent(), tableView()})
        node->setContentSize({node->width(), node->height() - excess});
    // The heading is placed from the bottom, so it comes down by as much as the top edge does.
    layerHeading->setPositionY(layerHeading->positionY() - excess);
}

void LRewardsPreview::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LRewardsPreview::reloadData() {
    const bool offersChoice = type() == PREVIEW_WITH_CHOICE;
    btnLeft()->setVisible(offersChoice);
    btnRight()->setVisible(offersChoice);
    btnOk()->setVisible(!offersChoice);
    // An unknown mode keeps the title that the label already has.
    if (const char* title = titleOf(type())) lblTitle()->setText(mlib::tr(title));
    tableView()->reloadData();
}

size_t LRewardsPreview::tableCellCount(engine::TableView*) {
    return rewards().empty() ? 0 : rewards().size() + 1;
}

Size LRewardsPreview::tableCellSize(engine::TableView*) {
    return measureRow<LRewardCellView>(engine::winSize());
}

engine::TableViewCell* LRewardsPreview::tableCellAt(engine::TableView* table, size_t index) {
    auto* row = table->dequeue<LRewardCellView>();
    if (!row) row = LRewardCellView::createWithCCB(engine::winSize());
    // Rows are made or reused after the popup got its priorities, so each one takes over the
    // table's.
    MScreenManager::setTouchPriorityForAllChildren(row, table->touchPriority());
    // These only store the values; the row draws itself when it has entered, so a reused row shows
    // its new reward then.
    row->type(type());
    row->reward(rewards().at(index));
    return row;
}

void LRewardsPreview::onOkTapped(engine::Control* sender) {
    dispatchEvent(EVENT_CLOSE);
    MScreenManager::closePopup(this);
    if (callback) callback(keyOf(sender));
}

// Buttons are told apart by identity, not by title, so a custom left title does not change the
// key. A control that is none of the three gives an empty key.
std::string LRewardsPreview::keyOf(const engine::Control* button) const {
    if (button == btnLeft()) return BUTTON_LEFT;
    if (button == btnRight()) return BUTTON_RIGHT;
    return button == btnOk() ? BUTTON_MIDDLE : "";
}
