/*
 * Draws a popup about one spirit, from its header and attack to its special skill, battle cries
 * and devoured spirits. Setting a spirit triggers a full redraw through reloadData. showSkill and
 * showBattleCries each fill their block and return its height, and reloadData uses the two heights
 * to place the blocks and fit the frame, so the filling has to come first. The battle cry rows are
 * built anew on each redraw.
 */
#include "Classes/views/spirits/LSpiritCardDetailView.h"

#include "Classes/module/LBattlecry.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Names.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/spirits/LSpiritThumbnailView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LSpiritBattleCryCellView> LSpiritBattleCryCellViewLoader;
const LayoutLoader<LSpiritCardDetailView> LSpiritCardDetailViewLoader;

namespace {
constexpr float ROW_GAP = 5;
constexpr float ROW_INDENT = 10;
/// Above and below the rows, together.
constexpr float ROWS_PADDING = 20;
constexpr float CRY_GAP = 10;
}  // namespace

void LSpiritBattleCryCellView::bind(engine::Bindings& layout) {
    layout.member("lblContent", lblContent_);
}

void LSpiritBattleCryCellView::setContent(const std::string& text) {
    lblContent_->setText(text);
    adjust();
}

// Needs the text to be set already, since the cell takes its height from the label. A label 30
// high gives a cell of 35 with the label at 17.5; the size comes first because height() reads it
// back.
void LSpiritBattleCryCellView::adjust() {
    setContentSize({width(), lblContent_->height() + ROW_GAP});
    lblContent_->setPositionY(height() / 2);
}

void LSpiritCardDetailView::bind(engine::Bindings& layout) {
    DetailSheet::bind(layout);
    layout.member("layerContentRoot", layerContentRoot);
    layout.member("layerAttack", layerAttack);
    layout.member("lblAttack", lblAttack);
    layout.member("btnClose", btnClose);
    layout.member("layerSpecialSkillContent", layerSpecialSkillContent);
    layout.member("layerSpecialSkillTitle", layerSpecialSkillTitle);
    layout.member("layerSpecialSkillName", layerSpecialSkillName);
    layout.member("spriteSpecialSkillNameBG", spriteSpecialSkillNameBG);
    layout.member("lblSpecialSkillName", lblSpecialSkillName);
    layout.member("lblSpecialSkillDesc", lblSpecialSkillDesc);
    layout.member("spriteSpecialSkillIcon", spriteSpecialSkillIcon);
    layout.member("layerBattleCryContent", layerBattleCryContent);
    layout.member("lblBattleCryTitle", lblBattleCryTitle);
    layout.member("lblBattleCryHint", lblBattleCryHint);
    layout.member("layerBattleCryContainerRoot", layerBattleCryContainerRoot);
    layout.member("spriteBattleCryBG", spriteBattleCryBG);
    layout.member("nodeBattleCryContainer", nodeBattleCryContainer);
    layout.member("viewDevouredSpirits", viewDevouredSpirits);
    layout.member("layerDevouredSpirits", layerDevouredSpirits);
    layout.tap("onCloseTapped", this, &LSpiritCardDetailView::onCloseTapped);
}

void LSpiritCardDetailView::onLoaded() {
    DetailSheet::onLoaded();
    explain(layerAttack, tr("攻击：决定Gorrath攻击造成的伤害"), "icon_atk.png");
}

void LSpiritCardDetailView::userSpirit(LUserSpirit* spirit) {
    spirit_ = spirit;
    reloadData();
}

void LSpiritCardDetailView::reloadData() {
    // Returning here lets the rest of the method, showSkill and showBattleCries use the spirit and
    // its spec without checks of their own.
    if (!spirit_ || !spirit_->cardSpec()) {
        viewCard->userCard(nullptr);
        return;
    }
    LSpiritSpec* row = spirit_->cardSpec();
    // The picture view takes an LUserCard, so one is made from the spirit's spec just for the
    // drawing.
    viewCard->userCard(LUserCard::create(row));
    viewCard->professionView()->setVisible(false);
    // A negative value is raised to 0 before the cast; cast directly, -1 would become a huge
    // unsigned number of stars.
    const auto star = static_cast<unsigned>(std::max(row->star(), 0));
    showHeader(row->name(), star, star, spirit_->level(), static_cast<unsigned>(std::max(row->maxLevel(), 0)));
    lblAttack->setText(std::to_string(spirit_->attr()));

    const float skillHeight = showSkill();
    const float cryHeight = showBattleCries();
    // Positions count upwards from the bottom. With a skill block of 200 and a cry block of 150,
    // the content is 350 plus the gap; the skill block sits at that height and the cry block at
    // 150, which is its own height.
    const float contentHeight = skillHeight + cryHeight + BLOCK_GAP;
    layerSpecialSkillContent->setPositionY(contentHeight);
    layerBattleCryContent->setPositionY(contentHeight - skillHeight - BLOCK_GAP);
    fitFrame(layerContentRoot->height(), contentHeight);

    layerDevouredSpirits()->setVisible(spirit_->canBeDevourer());
    viewDevouredSpirits()->uSpirit(spirit_.get());
}

// A spirit without a skill still gets the block, with a placeholder name and no description or
// icon, so the returned height is valid in both cases.
float LSpiritCardDetailView::showSkill() {
    const LSkillSpec* skill = spirit_->cardSpec()->getSkill();
    lblSpecialSkillName->setText(skill ? skill->name() : tr("无"));
    lblSpecialSkillDesc->setVisible(skill != nullptr);
    spriteSpecialSkillIcon->setVisible(skill != nullptr);
    if (skill) {
        lblSpecialSkillDesc->setText(skill->desc());
        mlib::change_sprite_frame(spriteSpecialSkillIcon, "skills/" + skill->icon());
    }
    // Runs last because the helper receives the labels to lay out, and they need their final text
    // and visibility by then.
    return lutils::adjust_detail_skill_content(layerSpecialSkillContent, layerSpecialSkillTitle,
                                               {layerSpecialSkillName, spriteSpecialSkillNameBG, lblSpecialSkillName,
                                                spriteSpecialSkillIcon, lblSpecialSkillDesc});
}

float LSpiritCardDetailView::showBattleCries() {
    const Size root = layerBattleCryContainerRoot->contentSize();
    // reloadData can run repeatedly on the same popup; without this the old rows would stay under
    // the new ones.
    nodeBattleCryContainer->removeAllChildren();
    // The first row starts ROW_INDENT right of minus half the box width: for a box 400 wide, x is
    // 10 - 200 = -190.
    Point cursor{ROW_INDENT - root.width / 2, 0};
    unsigned count = 0;
    float rowsHeight = 0;
    for (const LBattlecry* cry : spirit_->getAllBattlecries()) {
        auto* cell = LSpiritBattleCryCellView::createWithCCB(engine::winSize());
        // A cell that could not be made is neither counted nor given space, so the box height
        // matches the rows really added.
        if (!cell) continue;
        cell->setContent(lutils::get_battlecry_name(cry->type()) + " " +
                         lutils::get_battlecry_value(cry->type(), cry->value()));
        // The cursor goes down by the cell's own height before placing it and by the gap
        // afterwards. Two cells of 35 land at y -35 and -75.
        cursor.y -= cell->height();
        cell->setPosition(cursor);
        nodeBattleCryContainer->addChild(cell);
        cursor.y -= ROW_GAP;
        ++count;
        rowsHeight += cell->height();
    }
    lblBattleCryHint->setVisible(count == 0);
    // Two rows of 35 give 70 + 5 + 20 = 95. The zero case is split off to keep the layout's own
    // height for the hint, and because count - 1 would wrap around as an unsigned number.
    const float boxHeight = count > 0 ? rowsHeight + (count - 1) * ROW_GAP + ROWS_PADDING : root.height;
    spriteBattleCryBG->setPreferredSize({root.width, boxHeight});
    return layerBattleCryContent->height() + boxHeight;
}

void LSpiritCardDetailView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}
