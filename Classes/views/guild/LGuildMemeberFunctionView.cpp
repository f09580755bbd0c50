/*
 * Shows one member's page and carries out what the player may do there. reloadData() works out the
 * roles of member and viewer, and guild::memberActions() turns them into the buttons to show.
 * Leaving the guild and sending a member away ask for confirmation first and act further only when
 * the server's answer succeeds. After a dismissal the page dispatches EVENT_GUILD_FUNCTION_DELETE,
 * upon which the pager that holds it closes.
 */
#include "Classes/views/guild/LGuildMemeberFunctionView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/GuildRole.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/guild/LGuildRoleView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/social/LFriendMessageDetailView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LGuildMemeberFunctionView> LGuildMemeberFunctionViewLoader;

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// A user who is null or no LGuildMember counts as a plain member, so callers need no check of
// their own.
unsigned roleOf(const LOtherUser* user) {
    const auto* member = dynamic_cast<const LGuildMember*>(user);
    return member ? member->role() : GUILD_ROLE_MEMBER;
}

}  // namespace

// An unknown role gives an empty text, which reloadData() takes as a sign to leave the label
// alone.
std::string guild::roleName(unsigned role) {
    switch (role) {
        case GUILD_ROLE_CONSULTANT: return tr("顾问");
        case GUILD_ROLE_MEMBER: return tr("成员");
        case GUILD_ROLE_FOUNDER: return tr("Sheveth");
        case GUILD_ROLE_ELITE: return tr("精英");
        default: return "";
    }
}

// The player's own page is settled first and does not look at viewerRole. On another's page a
// consultant sees the dismissal button for a plain member but not for an elite one, while the
// founder sees it for both. Messages and friend requests do not depend on role there.
guild::MemberActions guild::memberActions(bool isOwnPage, unsigned memberRole, unsigned viewerRole) {
    if (isOwnPage) return {memberRole == GUILD_ROLE_FOUNDER, true, false, false, false};
    // The leader may send anyone away, a consultant plain members only.
    const bool mayFire = viewerRole == GUILD_ROLE_FOUNDER ||
                         (viewerRole == GUILD_ROLE_CONSULTANT && memberRole != GUILD_ROLE_CONSULTANT &&
                          memberRole != GUILD_ROLE_ELITE && memberRole != GUILD_ROLE_FOUNDER);
    return {false, false, mayFire, true, true};
}

void LGuildMemeberFunctionView::bind(Bindings& layout) {
    layout.member("btnTransfer", btnTransfer);
    layout.member("btnAddMember", btnAddMember);
    layout.member("btnFire", btnFire);
    layout.member("btnQuit", btnQuit);
    layout.member("btnSendMessage", btnSendMessage);
    layout.member("btnRole", btnRole);
    layout.member("cardLayer", cardLayer);
    layout.member("levelLayer", levelLayer);
    layout.member("abilityLayer", abilityLayer);
    layout.member("roleLayer", roleLayer);
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblAbility", lblAbility);
    layout.member("lblRole", lblRole);
    layout.member("viewCard", viewCard);
    layout.tap("onTransferTapped", [] { MainScene::switchTab(TAB_GUILD_TRANSFER_LIST, nullptr, true); });
    layout.tap("onSendMessageTapped", [this] {
        // Without a member there is nobody to write to, and no thread is opened.
        if (!member) return;
        auto* thread = LFriendMessageDetailView::createWithCCB(director().winSize());
        thread->user(member);
        mlib::MScreenManager::popup(thread);
    });
    layout.tap("onQuitTapped", this, &LGuildMemeberFunctionView::onQuitTapped);
    layout.tap("onFireTapped", this, &LGuildMemeberFunctionView::onFireTapped);
    layout.tap("onAddTapped", this, &LGuildMemeberFunctionView::onAddTapped);
    layout.tap("onRoleTapped", this, &LGuildMemeberFunctionView::onRoleTapped);
}

void LGuildMemeberFunctionView::reloadData() {
    if (!member) return;
    showHead(*member);
    const unsigned role = roleOf(member);
    if (const std::string name = guild::roleName(role); !name.empty()) lblRole->setText(name);
    // Decides whether the button can be pressed, not whether it is seen: a friend's page still
    // shows it, but disabled. Visibility follows further down from the actions.
    btnAddMember->setEnabled(!memory().isFriend(member->userId()));

    const bool isOwn = member->userId() == memory().userId();
    // The first entry of the list stands for the player. If there is none, the role falls back to
    // plain member, which brings no dismissal button.
    const LGuildMember* viewer = memory().guildMembers().first();
    const guild::MemberActions actions = guild::memberActions(isOwn, role, viewer ? viewer->role() : GUILD_ROLE_MEMBER);
    const LUser* player = memory().hostProfile();
    // The profile may be null, and then the button stays hidden.
    btnTransfer->setVisible(role == GUILD_ROLE_FOUNDER && player && member->userId() == player->userId());
    btnQuit->setVisible(actions.quit);
    btnFire->setVisible(actions.fire);
    btnAddMember->setVisible(actions.addFriend);
    btnSendMessage->setVisible(actions.sendMessage);
}

void LGuildMemeberFunctionView::onQuitTapped() {
    const LGuildMember* viewer = memory().guildMembers().first();
    // Picks the wording alone; the request sent is the same for leader and member.
    const bool isLeader = viewer && viewer->role() == GUILD_ROLE_FOUNDER;
    const std::string text =
        isLeader
            ? tr("退出zu村后，您的贡献将被清空，并且您学习的所有科技将暂时失去效果。“Sheveth”的职位将转让给zu村中累计贡献最高的玩家。确认要退出zu村吗？")
            : tr("退出zu村后，您的贡献将被清空，并且您学习的所有科技将暂时失去效果。确认要退出zu村吗？");
    LAlertView::ShowAlert(text, "", tr("取消"), tr("确定(Confirm)"), LAlertView::on(LAlertView::BUTTON2, [] {
                              // The handlers capture nothing, so they do not depend on this page
                              // still being there. The switch to the home stage waits in the
                              // callback of the second alert and does not come with the answer
                              // itself.
                              auto* request = LMessageCenter::SharedInstance()->quitGuild();
                              request->onSuccess([] {
                                  LAlertView::ShowAlertWithText(tr("你已经退出了zu村。"), [](const std::string&) {
                                      MainScene::switchToStage(STAGE_HOME, nullptr);
                                  });
                              });
                              request->send();
                          }));
}

void LGuildMemeberFunctionView::onFireTapped() {
    // Holds on to the member the question is about. Were the field read when the answer comes,
    // otherUser() could have put someone else there, and the alert would name the wrong person.
    Ref<LOtherUser> target = member;
    // The Ref to the page is needed as well, since the event is dispatched from it after the
    // answer arrives.
    const auto kick = [self = Ref(this), target] {
        auto* request = LMessageCenter::SharedInstance()->kickGuildMember(target->userId());
        request->onSuccess([self, target] {
            LAlertView::ShowAlertWithText(mlib::trf("%s 被驱逐出了zu村。", target->nickname()));
            // Sent on success alone, so after a failed request the pager stays open at this
            // member.
            self->dispatchEvent(EVENT_GUILD_FUNCTION_DELETE);
        });
        request->send();
    };
    LAlertView::ShowAlert(mlib::trf("是否确认将 %s 踢出zu村？", member->nickname()), tr("确认"), tr("取消"),
                          tr("确定(Confirm)"), LAlertView::on(LAlertView::BUTTON2, kick));
}

void LGuildMemeberFunctionView::onAddTapped() {
    auto* request = LMessageCenter::SharedInstance()->requestToAddFriend(member->userId());
    request->onSuccess([] { LAlertView::ShowAlertWithText(tr("好友申请发送成功。")); });
    request->send();
}

void LGuildMemeberFunctionView::onRoleTapped() {
    auto* roles = LGuildRoleView::createWithCCB(director().winSize());
    // The cast gives null for a user who is not an LGuildMember, and the role view then receives
    // null.
    roles->member(dynamic_cast<LGuildMember*>(member.get()));
    // Hands this page to the role view before it is shown.
    roles->upperLevelView(this);
    mlib::MScreenManager::popupWithAnimation(roles);
}
