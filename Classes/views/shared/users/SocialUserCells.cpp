/*
 * Fills the rows for friends, helpers, guild members and recruits. Rows with a content button
 * share one path: a tap announces itself through `LMemory`, `createBar` picks the bar by the kind
 * of row and in some cases by its flag, and `slideIn` brings it in. Such a bar lasts only until
 * the row's next reload. The other rows only display, and reset their animations and visibility
 * for each player.
 */
#include "Classes/views/shared/users/SocialUserCells.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/shared/LUserCardViewSmall.h"
#include "Classes/views/shared/users/LUserActionBar.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

const LayoutLoader<LUserCellViewForFriendAdd> LUserCellViewForFriendAddLoader;
const LayoutLoader<LUserCellViewForFriendHelp> LUserCellViewForFriendHelpLoader;
const LayoutLoader<LUserCellViewForFriendList> LUserCellViewForFriendListLoader;
const LayoutLoader<LUserCellViewForGuildMember> LUserCellViewForGuildMemberLoader;
const LayoutLoader<LUserCellViewForGuildRecruit> LUserCellViewForGuildRecruitLoader;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
/// How much of a bar stays beyond the row's edge.
constexpr float BAR_OVERHANG = 30;
constexpr unsigned POINTS_FROM_FRIEND = 10;
constexpr unsigned POINTS_FROM_STRANGER = 5;
constexpr float GAP_BEFORE_POINTS = 5;
// Well below the table's own priority of 1, so the helper's card is asked for a touch before the
// table is.
constexpr int HELPER_CARD_PRIORITY = -10;
constexpr float FRIEND_GUILD_WIDTH = 380;
constexpr float CONTRIBUTION_WIDTH = 180;
constexpr float BLINK_SECONDS = 1;

// A role not listed here gives an empty text, which leaves the label blank.
std::string roleName(unsigned role) {
    switch (role) {
        case GUILD_ROLE_MEMBER: return mlib::tr("成员");
        case GUILD_ROLE_ELITE: return mlib::tr("精英");
        case GUILD_ROLE_FOUNDER: return mlib::tr("Sheveth");
        case GUILD_ROLE_CONSULTANT: return mlib::tr("顾问");
        default: return "";
    }
}

}  // namespace

void LActionUserCellView::bind(engine::Bindings& layout) {
    LUserCellViewBase::bind(layout);
    layout.member("btnContentShow", btnContentShow);
    layout.tap("onContentShowTapped", this, &LActionUserCellView::onContentShowTapped);
}

// Bars don't follow their player here: each reload drops them, even when the player is the same,
// since the row may be about to show someone else. They go before the base reload, which returns
// early for a blank row.
void LActionUserCellView::reloadData() {
    // One that is still sliding out may be there as well.
    while (Node* bar = childByTag(BAR_TAG)) bar->removeFromParent();
    LUserCellViewBase::reloadData();
}

void LActionUserCellView::onContentShowTapped() {
    // Sent before the new bar exists, so that it reaches only bars opened earlier. They are told
    // even if this row then has no bar to show.
    LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN);
    if (auto* bar = createBar()) slideIn(bar);
}

void LActionUserCellView::slideIn(LUserActionBar* bar) {
    // The tag is how `reloadData` finds the bar again; the row keeps no pointer to it.
    bar->setTag(BAR_TAG);
    attachBar(bar, btnContentShow(), btnContentShow());
    // With a bar 300 wide the move is 30 - 300 = -270. In a row of 640 it goes from x = 640 to
    // 370, and its right end stays 30 past the edge.
    bar->runAction(moveBy(SLIDE_SECONDS, {BAR_OVERHANG - bar->width(), 0}));
}

// Friends

void LUserCellViewForFriendAdd::bind(engine::Bindings& layout) {
    LActionUserCellView::bind(layout);
    layout.member("lblGuildName", lblGuildName);
}

void LUserCellViewForFriendAdd::showUser(LOtherUser*) {
    showGuildName(lblGuildName());
}

// The flag tells a player found by search, who can be sent a request, from one whose request
// awaits an answer. Any other flag gives null, and the tap then opens nothing.
LUserActionBar* LUserCellViewForFriendAdd::createBar() {
    // The friends' screens bring the bars, whose layouts name their classes.
    if (getCellFlag() == LUserCellViewCommon::FriendSearchResult)
        return engine::loadLayout<LUserActionBar>("InfoBarForFriendAddRequest.ccbi", contentSize());
    if (getCellFlag() == LUserCellViewCommon::FriendRequest)
        return engine::loadLayout<LUserActionBar>("InfoBarForFriendAddResponse.ccbi", contentSize());
    return nullptr;
}

void LUserCellViewForFriendHelp::bind(engine::Bindings& layout) {
    LUserCellViewBase::bind(layout);
    layout.member("lblSkillName", lblSkillName);
    layout.member("lblFriendPointTitle", lblFriendPointTitle);
    layout.member("lblFriendPointValue", lblFriendPointValue);
    layout.member("spriteStatusFriendOn", spriteStatusFriendOn);
}

void LUserCellViewForFriendHelp::onLoaded() {
    LUserCellViewBase::onLoaded();
    const engine::Label* title = lblFriendPointTitle();
    // Done once, as the title's text doesn't change between players. A title at x = 100 that is 80
    // wide puts the value at 185, which takes the title to be anchored at its left edge.
    lblFriendPointValue()->setPositionX(title->positionX() + title->width() + GAP_BEFORE_POINTS);
}

void LUserCellViewForFriendHelp::showUser(LOtherUser* user) {
    const bool isFriend = LMemory::SharedInstance()->isFriend(user->userId());
    spriteStatusFriendOn()->setVisible(isFriend);
    lblFriendPointValue()->setText(std::to_string(isFriend ? POINTS_FROM_FRIEND : POINTS_FROM_STRANGER));

    // Null both for a player without a captain and for a captain whose skill isn't found. The
    // label then says that there is no skill and is coloured as for 0 stars.
    const LInfluenceSpec* skill =
        user->captain() ? LInfluenceSpec::getSkillById(user->captain()->influence()) : nullptr;
    lblSkillName()->setText(skill ? skill->name() : mlib::tr("无队长技能"));
    lutils::set_label_color_by_star(lblSkillName(), skill ? skill->star() : 0, false);
    // Repeated on each reload, after the common part has given the card its captain.
    mlib::MScreenManager::setTouchPriorityForAllChildren(cellViewCommon()->viewCard(), HELPER_CARD_PRIORITY);
}

void LUserCellViewForFriendList::bind(engine::Bindings& layout) {
    LUserCellViewBase::bind(layout);
    layout.member("lblAbility", lblAbility);
    layout.member("lblGuildName", lblGuildName);
    layout.member("spriteStatusEnergyOn", spriteStatusEnergyOn);
}

void LUserCellViewForFriendList::showUser(LOtherUser* user) {
    lblAbility()->setText(std::to_string(user->ability()));
    showGuildName(lblGuildName(), FRIEND_GUILD_WIDTH);

    engine::Sprite* gift = spriteStatusEnergyOn();
    // A reused row may have been stopped in mid-fade, so the blinking ends and full opacity
    // returns before the new player's state is applied. The order matters: a fade still running
    // would change the opacity again.
    gift->stopAllActions();
    gift->setOpacity(255);
    gift->setVisible(user->energy() != 0);
    // One blink takes two seconds, one to fade out and one to come back.
    if (gift->isVisible())
        gift->runAction(repeatForever(sequence(fadeTo(BLINK_SECONDS, 0), fadeTo(BLINK_SECONDS, 255))));
}

// The guild

void LUserCellViewForGuildMember::bind(engine::Bindings& layout) {
    LUserCellViewBase::bind(layout);
    layout.member("lblAbility", lblAbility);
    layout.member("lblContribution", lblContribution);
    layout.member("lblGuildRole", lblGuildRole);
    layout.member("lblOfflineTime", lblOfflineTime);
    layout.member("layerOfflineTime", layerOfflineTime);
}

void LUserCellViewForGuildMember::showUser(LOtherUser* user) {
    lblAbility()->setText(std::to_string(user->ability()));
    const auto* member = cast<LGuildMember>(user);
    // For a user of another class only the ability has been set by now; the other labels stay as
    // they were.
    if (!engine::expect(member, "a guild's list holds only members")) return;

    lblContribution()->setText(engine::format("%u/%u", member->contribution(), member->totalContribution()));
    lutils::setFontSizeByLength(lblContribution(), CONTRIBUTION_WIDTH);
    lblGuildRole()->setText(roleName(member->role()));
    const int days = member->offlineTime();
    // One day and several days have separate keys, so that a translation can tell singular from
    // plural. Below one day the old text stays, but its layer is hidden in the next step.
    if (days >= 1) lblOfflineTime()->setText(mlib::trf(days == 1 ? "%u 天" : "%u 天（复数）", days));
    // The player's own row never shows an offline time, whatever the data says.
    layerOfflineTime()->setVisible(days >= 1 && !LUserCellViewCommon::isHostPlayer(member));
}

void LUserCellViewForGuildRecruit::bind(engine::Bindings& layout) {
    LActionUserCellView::bind(layout);
    layout.member("lblAbility", lblAbility);
}

void LUserCellViewForGuildRecruit::showUser(LOtherUser* user) {
    // The button is the only way to the bar, so hiding it is what keeps other lists from offering
    // an answer. `createBar` therefore doesn't look at the flag.
    btnContentShow()->setVisible(getCellFlag() == LUserCellViewCommon::ApplicationToHandle);
    lblAbility()->setText(std::to_string(user->ability()));
}

LUserActionBar* LUserCellViewForGuildRecruit::createBar() {
    // The guild's screens bring the bar, whose layout names its class.
    return engine::loadLayout<LUserActionBar>("InfoBarForGuildRecruitResponse.ccbi", contentSize());
}
