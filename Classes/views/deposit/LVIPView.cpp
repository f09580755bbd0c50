/*
 * Shows the VIP privileges in a scrolling text, the player's VIP state and the button that opens
 * or renews VIP. reloadData reads the state from LMemory, sets text, labels and icon, and ends
 * with layOutTips, which fits the scrolled layer to the text. Scrolling and layout changes both
 * end in updateSpriteArrow, which decides whether the arrow is seen.
 */
#include "Classes/views/deposit/LVIPView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/deposit/RulesScroll.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabTop.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScrollView.h"

using engine::ControlState;

const LayoutLoader<LVIPView> LVIPViewLoader;

namespace {

constexpr float TEXT_MARGIN = 50;
constexpr float TEXT_TOP = 10;
constexpr int INFORMATION_PAGE = 0;

}  // namespace

void LVIPView::bind(engine::Bindings& layout) {
    layout.member("lblTips", lblTips);
    layout.member("scrollView", scrollView);
    layout.member("layerControlView", layerControlView);
    layout.member("layerHolder", layerHolder);
    layout.member("btnConfirm", btnConfirm);
    layout.member("lblVIP", lblVIP);
    layout.member("spriteArrow", spriteArrow);
    layout.member("spriteVIP", spriteVIP);
    layout.member("lblTitle", lblTitle);
    layout.member("btnClose", btnClose);
    layout.member("tabTop", tabTop);
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME); });
    // The button buys nothing itself; it opens the deposit shop at its VIP tab.
    layout.tap("onConfirmTapped", [] { MainScene::showDepositShop(TAB_VIP, INFORMATION_PAGE); });
}

void LVIPView::onLoaded() {
    deposit::prepareRulesScroll(scrollView(), layerHolder(), spriteArrow());
    scrollView()->addEventListener(
        MScrollView::EVENT_SCROLLING, [this] { updateSpriteArrow(); }, this);
    updateSpriteArrow();
}

void LVIPView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LVIPView::reloadData() {
    const std::string tips = lutils::get_vip_desc();
    setTips(tips.c_str());
    const LMemory* memory = LMemory::SharedInstance();
    const LUser* player = memory->hostProfile();
    const bool isVip = memory->isVip();
    const std::string title = mlib::tr(isVip ? "续费" : "开通");
    // The title is set for both states, or the old word would come back while the button is
    // pressed.
    btnConfirm()->setTitle(title, ControlState::Highlighted);
    btnConfirm()->setTitle(title, ControlState::Normal);
    // The end date comes from the profile, so it takes both VIP status and a loaded player.
    if (isVip && player)
        lblVIP()->setText(mlib::trf("VIP到期：%s", lutils::localTime(player->vipTime())));
    else
        lblVIP()->setText(mlib::tr("尚未开通VIP"));
    mlib::change_sprite_frame(spriteVIP(), isVip ? "btn_vip.png" : "btn_vip_d.png");
    // Comes last because the layout depends on the height of the text set above.
    layOutTips();
}

// Sizes the scrolled layer to the text. A text shorter than the view keeps the view's size and
// cannot be dragged. Otherwise the layer gets the text's height plus a margin and starts at its
// top: 250 in a view of 200 makes the layer 300 high with an offset of 200 - 300 = -100.
void LVIPView::layOutTips() {
    Ref<engine::Layer> content = layerControlView();
    // The layer must leave a former parent before the scroll view can take it as container; once
    // it is the container, both steps are skipped.
    if (content->parent() && scrollView()->container() != content) content->removeFromParent();
    Size size = scrollView()->viewSize();
    Point offset{0, 0};
    const float textHeight = lblTips()->height();
    if (textHeight < size.height) {
        spriteArrow()->setVisible(false);
        scrollView()->setTouchEnabled(false);
    } else {
        const float height = textHeight + TEXT_MARGIN;
        offset = {0, size.height - height};
        size.height = height;
        spriteArrow()->setVisible(true);
        scrollView()->setTouchEnabled(true);
    }
    lblTips()->setPosition(0, size.height - TEXT_TOP);
    scrollView()->setScroll(false);
    if (scrollView()->container() != content) scrollView()->setContainer(content);
    content->setContentSize(size);
    content->setPosition(offset);
    // Has the last word on the arrow, whatever the branches above set, as it also looks at the
    // final offset.
    updateSpriteArrow();
}

// Sets the text and gives the layer the label's bare size. That size lasts only when this is
// called alone; within reloadData, layOutTips replaces it right after.
void LVIPView::setTips(const char* text) {
    if (!text || !lblTips()) return;
    lblTips()->setText(text);
    layerControlView()->setContentSize(lblTips()->contentSize());
    updateSpriteArrow();
}

void LVIPView::updateSpriteArrow() {
    deposit::updateRulesArrow(lblTips(), scrollView(), spriteArrow());
}
