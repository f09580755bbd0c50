/*
 * Fills a table row from its connectInfo entry and reports a tap on its button as an event,
 * leaving the action to whoever listens. The row fills itself when its enter transition ends, so a
 * later change of the entry needs a call to reloadData.
 */
#include "Classes/views/account/LRegistCellView.h"

#include "Classes/module/LConnectInfo.h"
#include "Classes/utils/Labels.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LRegistCellView> LRegistCellViewLoader;

void LRegistCellView::bind(engine::Bindings& layout) {
    layout.member("lblUnRegist", lblUnRegist);
    layout.member("lblRegist", lblRegist);
    layout.member("lblNickName", lblNickName);
    layout.member("btnRegist", btnRegist);
    layout.member("spriteIcon", spriteIcon);
    layout.tap("onRegistTapped", [this] { dispatchEvent(EVENT_CONNECT_TAPPED); });
}

void LRegistCellView::onEnterTransitionFinished() {
    TableViewCell::onEnterTransitionFinished();
    reloadData();
}

void LRegistCellView::reloadData() {
    const LConnectInfo* entry = connectInfo();
    // Without an entry the row keeps the texts and visibility it already has.
    if (!entry) return;
    lblUnRegist->setText(entry->unConnectName());
    lblRegist->setText(entry->connectName());
    btnRegist->setTitle(entry->btnName());
    lblNickName->setText(entry->nickName());
    lutils::set_legend_name_color(lblNickName, entry->nickName(), false);
    mlib::change_sprite_frame(spriteIcon, entry->iconName());

    // Both states' texts are set above, and only one pair is shown: name and nickname when
    // connected, the other label and the button when not.
    lblRegist->setVisible(entry->isConnect());
    lblNickName->setVisible(entry->isConnect());
    lblUnRegist->setVisible(!entry->isConnect());
    btnRegist->setVisible(!entry->isConnect());
}
