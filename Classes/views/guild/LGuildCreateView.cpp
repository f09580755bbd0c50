/*
 * Founds a guild under a chosen name for a price in cash or in coin. A tap on either price runs
 * createGuild, which checks the name and asks for confirmation; only then is the balance checked
 * and the request sent by sendCreation. Success and the answer that the player already has a guild
 * both end in an alert that leads to the guild page.
 */
#include "Classes/views/guild/LGuildCreateView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/Texts.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/shared/LEditBox.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LGuildCreateView> LGuildCreateViewLoader;

namespace {

constexpr int LONGEST_NAME = 15;
constexpr unsigned short RC_ALREADY_IN_GUILD = 21502;
constexpr const char* BADGE = "guild_icon1_spt.jpg";

const LConfig& config() {
    return *LConfig::sharedInstance();
}

void showTip(const char* text) {
    LAlertView::ShowAlert(tr(text), "", "", "");
}

// The alert hands its callback a string, which is not needed here.
void toTheGuild(const std::string&) {
    lutils::switch_to_guild();
}

}  // namespace

void LGuildCreateView::bind(Bindings& layout) {
    layout.member("txtName", txtName);
    layout.member("lblCashCost", lblCashCost);
    layout.member("lblCoinCost", lblCoinCost);
    layout.member("lblCashTotal", lblCashTotal);
    layout.member("lblCoinTotal", lblCoinTotal);
    layout.member("badgeSprite", badgeSprite);
    layout.tap("onCashTapped", [this] { createGuild(LMessageCenter::PAY_CASH); });
    layout.tap("onCoinTapped", [this] { createGuild(LMessageCenter::PAY_COIN); });
}

void LGuildCreateView::onLoaded() {
    txtName->setPlaceholderColor({255, 255, 255});
    txtName->placeholderLabel()->disableStroke();
    txtName->setMaxLength(LONGEST_NAME);
    badgeSprite->setSrc(BADGE);
}

void LGuildCreateView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The labels are filled at once from the config and the cached player, and again when the
    // answer arrives.
    reloadData();
    auto* request = LMessageCenter::SharedInstance()->getRandomGuilds();
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LGuildCreateView::reloadData() {
    lblCashCost->setText(std::to_string(config().guildFoundCash()));
    lblCoinCost->setText(std::to_string(config().guildFoundCoin()));
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    // Without a cached player both balances read 0.
    lblCashTotal->setText(std::to_string(player ? player->cash() : 0));
    lblCoinTotal->setText(std::to_string(player ? player->coin() : 0));
}

void LGuildCreateView::createGuild(unsigned payKind) {
    // The name is copied here and travels through the confirmation, so the name that was checked
    // is the one that is sent.
    const std::string name = txtName->text();
    if (name.empty()) return showTip("请先填写zu村名称！");
    if (!lutils::check_nickname(name)) return showTip("您输入的zu村名称中包含敏感词汇，请重新起名！");

    // Any kind other than PAY_CASH is priced and checked as coin.
    const bool inCash = payKind == LMessageCenter::PAY_CASH;
    const std::string question = inCash ? mlib::trf("是否确认花费 %u 金币创建你的zu村？", config().guildFoundCash())
                                        : mlib::trf("是否确认花费 %u 银币创建你的zu村？", config().guildFoundCoin());
    // The balance is checked after the confirmation, not before the question, so it is the balance
    // at that moment that counts. If it does not suffice, no request is sent.
    const auto confirmed = [self = Ref(this), name, payKind, inCash] {
        const bool affordable = inCash ? lutils::check_cash(static_cast<int>(config().guildFoundCash()))
                                       : lutils::check_coin(static_cast<int>(config().guildFoundCoin()));
        if (affordable) self->sendCreation(name, payKind);
    };
    // The action hangs on the second button, the confirming one; cancelling sends nothing.
    LAlertView::ShowAlert(question, "", tr("取消"), tr("确定(OK)"), LAlertView::on(LAlertView::BUTTON2, confirmed));
}

void LGuildCreateView::sendCreation(const std::string& name, unsigned payKind) {
    auto* request = LMessageCenter::SharedInstance()->createGuild(name, payKind);
    request->onSuccess([self = Ref(this)] {
        LAudio::playEffect(AudioEffect_t::GuildCreate);
        LAlertView::ShowAlertWithText(tr("zu村创建成功！"), toTheGuild);
    });
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        // Other codes leave before the reply is marked as handled, so they stay open to whatever
        // deals with errors in general.
        if (reply.returnCode() != RC_ALREADY_IN_GUILD) return;
        LAlertView::ShowAlertWithText(tr("你已经加入了zu村。"), toTheGuild);
        reply.isErrorHandled(true);
    });
    request->send();
}
