/*
 * Draws one bond as a table row. Entering the stage calls reloadData, which takes the player's
 * record from LMemory and sets the bonus, the experience bar and the member icons. The background
 * follows from showMembers, which both fills the icons and reports whether they are all lit.
 */
#include "Classes/views/cards/LPartnerCellView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPartnerSpec.h"
#include "Classes/views/cards/LPartnerSmallView.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LPartnerCellView> LPartnerCellViewLoader;

namespace {

/// The value is in hundredths of a percent, and shows rounded up.
std::string bonusText(unsigned type, unsigned value) {
    // Adding 99 before the whole-number division rounds up: 1250 gives 1349 / 100 = 13, while 1200
    // stays 12.
    return LPartnerSpec::getTypeName(type) + " + " + std::to_string((value + 99) / 100) + "%";
}

}  // namespace

void LPartnerCellView::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("lblName", lblName);
    layout.member("lblType", lblType);
    layout.member("prog", prog);
    layout.member("layerLevel", layerLevel);
    layout.members("layerLv", ticks);
    layout.members("lblExp", expLabels);
    layout.members("viewPartner", members, 0);
}

void LPartnerCellView::onLoaded() {
    // Passes the taps of the icons on to the row, where the owner of the table listens once for
    // all members.
    for (LPartnerSmallView* member : members) member->parentDispatcher(this);
    prog->setImage("2misc/pb_yellow.png");
}

void LPartnerCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    reloadData();
}

void LPartnerCellView::reloadData() {
    if (!partner()) return;
    // Without a record the bond shows the value of its first level and no experience, so
    // levelValues must not be empty.
    const LUserPartner* record = LMemory::SharedInstance()->getPartnerById(partner()->id());
    lblName->setText(partner()->name());
    lblType->setText(bonusText(partner()->type(), record ? record->value() : partner()->levelValues().front()));
    showProgress(record ? record->exp() : 0);
    mlib::change_sprite_frame(spriteBG,
                              showMembers() ? "2bg/bg_partner_cell_view_light_on.png" : "2bg/bg_partner_cell_view.png");
}

void LPartnerCellView::showProgress(unsigned exp) {
    const LConfig* config = LConfig::sharedInstance();
    // Keeps the level within the five ticks of the layout: 0 becomes 1 and 8 becomes 5. The bar's
    // full length stands for the experience of this level.
    const unsigned maxLevel = std::clamp<int>(partner()->maxLvl(), 1, LEVEL_COUNT);
    const unsigned maxExp = config->getPartnerExpByLv(maxLevel);
    // A bond of one level needs no experience, so it is complete.
    const auto share = [maxExp](unsigned amount) { return maxExp == 0 ? 1.f : static_cast<float>(amount) / maxExp; };

    for (unsigned level = 1; level <= LEVEL_COUNT; ++level) {
        ticks[level - 1]->setVisible(level <= maxLevel);
        if (level > maxLevel) continue;
        const unsigned threshold = config->getPartnerExpByLv(level);
        // With a top threshold of 200 and a layer 400 wide, a threshold of 50 puts its tick at
        // 100. The bar uses the same share, so 50 experience fills it to 25 percent, right up to
        // that tick.
        ticks[level - 1]->setPositionX(share(threshold) * layerLevel->width());
        expLabels[level - 1]->setText(std::to_string(threshold));
    }
    prog->setPercentage(share(exp) * 100);
}

bool LPartnerCellView::showMembers() {
    const std::vector<unsigned>& families = partner()->places();
    size_t lit = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        members[i]->setVisible(i < families.size());
        if (i >= families.size()) continue;
        members[i]->card(LMainSpec::getMinStarCardByFamilyId(families[i]));
        if (members[i]->isLightOn()) ++lit;
    }
    // Compares with the number of families, not of icons. A bond with more families than icons
    // therefore stays dark, and one with none counts as lit.
    return lit >= families.size();
}
