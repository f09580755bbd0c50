/*
 * Shows the fairyland page: the cost row with the stones held, the rules on a panel that can be
 * pulled down, and the button that starts a run. The panel is measured and put together once, when
 * the layout is loaded; from then on each report of its movement refits the plate behind the text.
 * The cost row is reckoned anew on each reload, since its parts are centred by their current
 * widths. Entering passes the cost check and the limit on mounts before the team check opens.
 */
#include "Classes/views/mounts/LFairyLandView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/RuleFold.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/files/UserDefaults.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LFairyLandView> LFairyLandViewLoader;

namespace {

constexpr Color3 RULES_COLOUR{255, 233, 194};
constexpr Color3 SHORT_COLOUR{255, 12, 12};
constexpr Color3 ENOUGH_COLOUR{255, 255, 255};
// The room is twice the top gap, which leaves 20 above the text and 20 below it.
constexpr float TEXT_ROOM = 40, TEXT_TOP = 20, TITLE_TOP = 4;
constexpr float ICON_OVERLAP = 40, ICON_RAISE = 5;

}  // namespace

LFairyLandView::LFairyLandView() {
    // The user id is part of the key, so players who share a device each get the rules opened
    // once.
    ruleShownKey = engine::format("_fairyland_rule_detail_showed%u", LMemory::SharedInstance()->userId());
}

void LFairyLandView::bind(Bindings& layout) {
    layout.member("layerTicket", layerTicket);
    layout.member("lblDes", lblDes);
    layout.member("spriteTicket", spriteTicket);
    layout.member("lblNum", lblNum);
    layout.member("spriteTransferCircle", spriteTransferCircle);
    layout.member("viewDragDown", viewDragDown);
    layout.member("layerRuleDesc", layerRuleDesc);
    layout.member("spriteRuleDescBG", spriteRuleDescBG);
    layout.member("layerRuleDescTitle", layerRuleDescTitle);
    layout.member("spriteRuleDescTitleBG", spriteRuleDescTitleBG);
    layout.member("lblRuleDescTitle", lblRuleDescTitle);
    layout.member("lblRuleDesc", lblRuleDesc);
    layout.member("nodeRuleMinSize", nodeRuleMinSize);
    layout.member("nodeRuleMaxSize", nodeRuleMaxSize);
    layout.member("layerRuleDescDragBar", layerRuleDescDragBar);
    layout.member("spriteRuleDescDragIcon", spriteRuleDescDragIcon);
    layout.tap("onEnterTapped", this, &LFairyLandView::onEnterTapped);
}

void LFairyLandView::onLoaded() {
    lblRuleDesc()->setColor(RULES_COLOUR);
    spriteTransferCircle()->runAction(repeatForever(rotateBy(1, 30)));

    const Size folded = nodeRuleMinSize()->contentSize();
    const Size largest = nodeRuleMaxSize()->contentSize();
    // The open height fits the text but stops at the largest size. A strip of 60 with a text of
    // 300 gives 60 + 300 + 40 = 400; if the largest is 350, the panel is 350 high.
    panelHeight = std::min(folded.height + lblRuleDesc()->height() + TEXT_ROOM, largest.height);
    layerRuleDesc()->setContentSize({largest.width, panelHeight});
    // The folded strip shows the title over the drag bar; opened, the text hangs between the two, with even room
    // above and below it.
    layerRuleDescTitle->setPositionY(panelHeight - layerRuleDescTitle->height() - TITLE_TOP);
    lblRuleDesc()->setPositionY(panelHeight - (folded.height - layerRuleDescDragBar()->height()) - TEXT_TOP);
    const float scale = director().contentScaleFactor();
    spriteRuleDescBG()->setPreferredSize(Size(largest.width, panelHeight) / scale);
    spriteRuleDescBG()->setPosition(largest.width / 2, panelHeight / 2);

    MDragDownView* panel = viewDragDown();
    panel->setViewSize(largest.width, folded.height, panelHeight);
    panel->listener(this);
    panel->setDefaultDuration(0.5f);
    panel->setAnchorPoint({0, 0});
    panel->setIgnoresAnchorForPosition(true);
    const Size holder = panel->parent()->contentSize();
    // Centred across, with the top of the open panel on the top of its holder. The full height is
    // used even when the panel starts folded.
    panel->setPosition((holder.width - largest.width) / 2, holder.height - panelHeight);
    // The text layer and the drag bar each leave their layout parent before the panel takes them.
    // The members hold references, so neither is freed in between.
    layerRuleDesc()->removeFromParent();
    panel->setContainer(layerRuleDesc());
    layerRuleDescDragBar()->removeFromParent();
    panel->setDragBar(layerRuleDescDragBar());

    if (userDefaults::getString(ruleShownKey) != "true") {
        // Noted and flushed before the panel opens, so the rules do not open by themselves again
        // even if the game ends right after.
        userDefaults::setString(ruleShownKey, "true");
        userDefaults::flush();
        panel->show(0);
    } else {
        panel->hide(0);
    }
}

void LFairyLandView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LFairyLandView::dragDownViewAction(MDragDownView* view) {
    lutils::follow_rule_fold(view, lblRuleDesc(), spriteRuleDescDragIcon(), 180, 0);
    fitRulePlate();
}

// Fits the plate to the visible height while its top edge stays put. With a panel of 400 and 100
// of it showing, the centre goes to 350 and the plate covers 300 to 400. Only the height is
// divided by the scale, as the plate's own width is already in its units.
void LFairyLandView::fitRulePlate() {
    const float shown = viewDragDown()->getVisibleSize().height;
    const float scale = director().contentScaleFactor();
    spriteRuleDescBG()->setPreferredSize(Size(spriteRuleDescBG()->width(), shown / scale));
    spriteRuleDescBG()->setPosition(nodeRuleMaxSize()->width() / 2, panelHeight - shown / 2);
}

void LFairyLandView::reloadData() {
    const unsigned ticket = LConfig::sharedInstance()->idPropFairylandTransferStoneID();
    const LUserProp* held = LMemory::SharedInstance()->getProp(ticket);
    // A missing prop and a negative amount both count as no stones.
    const int stones = held ? std::max(held->amount(), 0) : 0;
    lblNum()->setText("1/" + std::to_string(stones));
    // Set each time, so that a stone bought meanwhile turns the count white again.
    lblNum()->setColor(stones == 0 ? SHORT_COLOUR : ENOUGH_COLOUR);

    const float scale = director().contentScaleFactor();
    const float row = layerTicket()->width(), caption = lblDes()->width(), count = lblNum()->width();
    const float icon = spriteTicket()->contentSize().width * scale - ICON_OVERLAP;
    // Centres caption, icon and count as one group, so the new count must be set before its width
    // is read. In a row of 400 with widths 150, 40 and 30, the group starts at 90, the icon's
    // centre is at 260 and the count starts at 280.
    const float start = (row - (caption + icon + count)) / 2;
    lblDes()->setAnchorPoint({0, 0.5f});
    lblNum()->setAnchorPoint({0, 0.5f});
    lblDes()->setPositionX(start);
    spriteTicket()->setPosition(start + caption + icon / 2, lblDes()->positionY() + ICON_RAISE);
    lblNum()->setPosition(start + caption + icon, lblDes()->positionY());
}

void LFairyLandView::onEnterTapped() {
    if (!lutils::check_cost(LShopConfigSpec::COST_TICKET, 1)) return;
    // Refuses at the limit itself, as a run can yield a mount: with a limit of 50, a player with
    // 49 may enter and one with 50 may not.
    if (LConfig::sharedInstance()->mountMax() <= LMemory::SharedInstance()->mounts().size()) {
        LAlertView::ShowAlert(tr("您已经拥有太多召唤兽了。"), "", tr("确定(OK)"), "");
        return;
    }
    // The team check sends the way in; no stone is taken here.
    LBandAdjustmentView::open(FIGHT_FAIRYLAND);
}
