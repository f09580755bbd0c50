/*
 * Shows a fixed list of attribute descriptions as a table whose rows are as tall as their text.
 * Loading the view builds the records once into cells, and the table is filled from them when the
 * enter transition ends. For each row the table asks for a size and a cell, and both go through
 * the row's own reloadData, so measured and shown heights agree. Rows hold pointers into cells, so
 * that list must stay unchanged while they are in use.
 */
#include "Classes/views/equip/LEquipHelpView.h"

#include "Classes/views/home/MainScene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

const LayoutLoader<LEquipHelpView> LEquipHelpViewLoader;
const LayoutLoader<LEquipHelpCellView> LEquipHelpCellViewLoader;

namespace {

constexpr float ROW_SPACING = 10;

struct Entry {
    const char* icon;
    const char* name;
    const char* text;
};

constexpr Entry HELP[] = {
    {"2icon/icon_reduce_damage.png", "减伤（减伤）：", "降低卡牌受到的伤害。"},
    {"2icon/icon_tough.png", "韧性（韧性）：", "降低敌方卡牌的暴击几率，与暴击对应。"},
    {"2icon/icon_crit.png", "暴击（暴击）：", "增加卡牌的暴击几率，暴击会造成双倍伤害。"},
    {"2icon/icon_dex.png", "闪避（闪避）：", "增加卡牌的闪避几率。"},
    {"2icon/icon_hit.png", "命中（命中）：", "降低敌方卡牌的闪避几率，与闪避对应。"},
    {"2icon/icon_def.png", "护甲（护甲）：", "成比例降低敌方卡牌的攻击力，与破甲对应。"},
    {"2icon/icon_heal.png", "被治疗（被治疗）：", "增加卡牌被治疗时回复的生命值。"},
    {"2icon/icon_def_break.png", "破甲（破甲）：", "成比例增加卡牌的攻击力。卡牌的攻击越高，效果越明显。"},
    {"2icon/icon_mount_speed_help.png", "速度（速度）：", "决定战斗中敌我双方位于相同位置的卡牌的出手顺序。"},
    {"2icon/icon_armor.png", "防御（防御）：", "抵御卡牌受到的攻击。"},
    {"2icon/icon_atk.png", "攻击（攻击）：", "决定卡牌攻击造成的伤害。"},
    {"2icon/icon_hp.png", "生命（生命）：", "决定卡牌的生命值。"},
};

}  // namespace

void _get_ENHANCEEQUIPCELL_byType(EquipSubAttrType_t type, ENHANCEEQUIPCELL& cell) {
    _get_EQUIPCELL_byType(type, cell);
}

void LEquipHelpCellView::bind(engine::Bindings& layout) {
    layout.member("layerTitle", layerTitle);
    layout.member("lblAbbAndFullname", lblAbbAndFullname);
    layout.member("spriteIcon", spriteIcon);
    layout.member("lblText", lblText);
}

void LEquipHelpCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    reloadData();
}

// The labels are set before adjust runs, because the row's height is taken from the text they
// hold.
void LEquipHelpCellView::reloadData() {
    if (const EQUIPCELL* cell = cellEquip()) {
        lblText->setText(cell->text);
        lblAbbAndFullname->setText(cell->abbAndFullname);
        mlib::change_sprite_frame(spriteIcon, cell->icon);
    } else {
        lblText->setText("");
        lblAbbAndFullname->setText("");
    }
    adjust();
}

/// The title band stays on top of a row that grows with its description.
void LEquipHelpCellView::adjust() {
    // With a title 30 high and a text 50 high the row becomes 30 + 50 + 10 = 90 high, and the
    // title is placed at y = 90.
    const float height = layerTitle->height() + lblText->height() + ROW_SPACING;
    setContentSize({width(), height});
    layerTitle->setPositionY(height);
}

std::vector<EQUIPCELL> LEquipHelpView::introduceContent() {
    std::vector<EQUIPCELL> list;
    // Translation happens on each call, so HELP itself keeps the untranslated strings that serve
    // as keys.
    for (const Entry& entry : HELP) list.push_back({entry.icon, mlib::tr(entry.name), mlib::tr(entry.text)});
    return list;
}

void LEquipHelpView::bind(engine::Bindings& layout) {
    layout.member("placeholderList", placeholderList);
    layout.tap("onCloseTapped", [this] {
        // The same view can be a popup or a tab, and each is left in its own way, so the screen
        // manager is asked first.
        if (mlib::MScreenManager::isOpen(this))
            mlib::MScreenManager::closePopup(this);
        else
            MainScene::popTab();
    });
}

void LEquipHelpView::onLoaded() {
    tableView = engine::TableView::create(this, placeholderList->contentSize());
    // The table must honour its anchor point, or the placeholder's anchor and position would not
    // put it in the same place.
    tableView->setIgnoresAnchorForPosition(false);
    tableView->setAnchorPoint(placeholderList->anchorPoint());
    tableView->setPosition(placeholderList->position());
    tableView->setDelegate(this);
    placeholderList->parent()->addChild(tableView);
    initIntroduceContent();
}

void LEquipHelpView::initIntroduceContent() {
    // Assigning a new list ends the life of the old records, so rows already filled need
    // reloadData afterwards.
    cells = introduceContent();
}

void LEquipHelpView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LEquipHelpView::reloadData() {
    tableView->reloadData();
}

size_t LEquipHelpView::tableCellCount(engine::TableView*) {
    return cells.size();
}

Size LEquipHelpView::tableCellSizeAt(engine::TableView*, size_t index) {
    // One cell outside the table is kept just for measuring. It is made on first use and refilled
    // for each index, as the height is known only once the text is laid out.
    if (!sizingCell) sizingCell = LEquipHelpCellView::createWithCCB(placeholderList->contentSize());
    sizingCell->cellEquip(index < cells.size() ? &cells[index] : nullptr);
    sizingCell->reloadData();
    return sizingCell->contentSize();
}

engine::TableViewCell* LEquipHelpView::tableCellAt(engine::TableView* table, size_t index) {
    auto* cell = table->dequeue<LEquipHelpCellView>();
    // A dequeued row still carries another index's record, so the record is set and reloaded for
    // reused and new rows alike.
    if (!cell) cell = LEquipHelpCellView::createWithCCB(placeholderList->contentSize());
    cell->cellEquip(index < cells.size() ? &cells[index] : nullptr);
    cell->reloadData();
    return cell;
}
