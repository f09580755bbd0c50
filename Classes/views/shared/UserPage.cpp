/*
 * Fills the head of a page about one player and fades the page as a whole; a derived class
 * supplies `reloadData`, which runs once the entering transition has finished.
 */
#include "Classes/views/shared/UserPage.h"

#include "Classes/module/LOtherUser.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/Nodes.h"
#include "Classes/views/shared/LCardViewMedium.h"

void UserPage::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// The name label stands for the whole page, since `setOpacity` passes one value to the children.
std::uint8_t UserPage::opacity() const {
    return lblName->opacity();
}

void UserPage::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    lutils::set_opacity_for_all_children(this, opacity);
}

void UserPage::showHead(const LOtherUser& user) {
    lblName->setText(user.realNickname());
    lutils::set_legend_name_color(lblName, "", user.isLegend());
    lblLevel->setText(std::to_string(user.level()));
    lblAbility->setText(std::to_string(user.ability()));
    if (user.captain()) viewCard->userCard(user.captain());
}
