/*
 * Shows the boss of one altar with its health, its remaining life and the wait before the next
 * attack, or a notice once it is killed or has escaped. A timer of one second keeps the labels
 * current and redraws the view when the boss's life or its day ends. Both ways to attack first
 * fetch a fresh status through refreshThen; a living boss then leads to a free fight or to a paid
 * one, which is bought first if need be. The fight itself starts elsewhere: the boss is selected
 * in LMemory and the choice of a team opens.
 */
#include "Classes/views/guildboss/LGuildBossView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "Classes/views/team/LCandidatesView.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MRemoteSprite.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LGuildBossView> LGuildBossViewLoader;

namespace {

constexpr float TAP_GUARD_SECONDS = 0.3f;
constexpr unsigned short RC_BOSS_KILLED = 24601;
constexpr float MILLION = 1000000;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

unsigned playerId() {
    const LUser* player = memory().hostProfile();
    return player ? player->userId() : 0;
}

// By the server's clock; zero or negative once the moment has come.
long secondsUntil(long long moment) {
    return static_cast<long>(moment - memory().serverTime());
}

std::string countDownText(long seconds) {
    // Clamped before the cast, because -1 as a 32-bit unsigned number would show as 4294967295
    // seconds.
    return lutils::format_count_down_1(static_cast<unsigned>(std::max(seconds, 0L)), false);
}

/// A point drawn evenly from [low, high] at a millionth's resolution; the low end when the range is empty.
float randomIn(float low, float high) {
    if (high <= low) return low;
    // Drawn in whole millionths: 100 to 540 becomes 100000000 to 540000000. The low end must not
    // be negative, and the high end must stay below about 4294 to fit 32 bits.
    return mlib::rand_in_range(unsigned(low * MILLION), unsigned(high * MILLION)) / MILLION;
}

}  // namespace

float guildboss::hpPercent(long long hpLeft, long long hpMax) {
    // Worked out in double, so the fraction survives and a large health times 100 does not
    // overflow: 250 of 1000 gives 25. A maximum of 0 or less gives 0 instead of a division by
    // zero.
    return hpMax <= 0 ? 0.0f : static_cast<float>(static_cast<double>(hpLeft) * 100.0 / static_cast<double>(hpMax));
}

void LGuildBossView::bind(Bindings& layout) {
    layout.member("spriteBoss", spriteBoss);
    layout.member("lblDes", lblDes);
    layout.member("layerAtk", layerAtk);
    layout.member("progressHP", progressHP);
    layout.member("lblProgress", lblProgress);
    layout.member("lblLifeDes", lblLifeDes);
    layout.member("lblLifeTime", lblLifeTime);
    layout.member("layerCost", layerCost);
    layout.member("spriteCost", spriteCost);
    layout.member("lblCost", lblCost);
    layout.member("btnAttack", btnAttack);
    layout.member("layerCd", layerCd);
    layout.member("lblCDTime", lblCDTime);
    layout.member("lblAtk", lblAtk);
    layout.member("layerKill", layerKill);
    layout.member("spriteKill", spriteKill);
    layout.member("lblKill", lblKill);
    layout.tap("onAttackTapped", this, &LGuildBossView::onAttackTapped);
    layout.tap("onBuyTapped", this, &LGuildBossView::onBuyTapped);
}

void LGuildBossView::onLoaded() {
    progressHP->setImage("pb_red_2.png");
    // A midpoint at the left and a change rate of 1 across and 0 up let the bar grow from left to
    // right at its full height.
    progressHP->setMidpoint({0, 0});
    progressHP->setBarChangeRate({1, 0});
    for (Label* label : {lblDes.get(), lblLifeTime.get(), lblCDTime.get(), lblCost.get(), lblKill.get()})
        label->setText("");
    lutils::arrange_nodes_Horizontal(lblLifeDes, {{10, lblLifeTime}});
}

void LGuildBossView::onEnter() {
    InLayout::onEnter();
    reloadData();
    schedule(
        "countDown", [this] { countDown(); }, 1.0f);
}

void LGuildBossView::onExit() {
    unschedule("countDown");
    InLayout::onExit();
}

// Until the boss's day ends, a killed or escaped boss shows its notice and sends the refresh
// event. After that it sends the complete event and both layers stay hidden. A boss that is
// neither keeps the attack panel in both cases.
void LGuildBossView::reloadData() {
    layerAtk->setVisible(false);
    layerKill->setVisible(false);
    if (!boss_) return;
    const bool over = boss_->isKilled() || boss_->hasEscaped();
    if (secondsUntil(boss_->endOfDay()) > 0) {
        if (boss_->isKilled()) {
            layerKill->setVisible(true);
            spriteKill->setVisible(true);
            lblKill->setText(tr("已成功击杀"));
        } else if (boss_->hasEscaped()) {
            layerKill->setVisible(true);
            spriteKill->setVisible(false);
            lblKill->setText(tr("未成功击杀"));
        } else {
            reloadAtkInfo();
        }
        if (over) dispatchEvent(EVENT_REFRESH_GUILD_BOSS);
    } else if (over) {
        dispatchEvent(EVENT_GUILD_BOSS_COMPLETE);
    } else {
        reloadAtkInfo();
    }
    countDown();
}

void LGuildBossView::reloadAtkInfo() {
    layerAtk->setVisible(true);
    const unsigned me = playerId();
    // The price is shown only while the player has no bought attack waiting.
    layerCost->setVisible(!boss_->hasBoughtAtk(me));
    progressHP->setPercentage(guildboss::hpPercent(boss_->hpLeft(), boss_->hpMax()));
    lblProgress->setText(std::to_string(boss_->hpLeft()) + "/" + std::to_string(boss_->hpMax()));
    lblCost->setText(std::to_string(boss_->getNextAtkCost(me)));
    // Centres the icon and the price as one block, measured after the price is set. With a room of
    // 200, an icon of 30 and a text of 50, the icon goes to 60 and the text to 90.
    const float room = spriteCost->parent()->width();
    const float icon = spriteCost->width() * spriteCost->scaleX();
    const float text = lblCost->width();
    spriteCost->setPositionX((room - (icon + text)) * 0.5f);
    lblCost->setPositionX(spriteCost->positionX() + icon);
}

void LGuildBossView::countDown() {
    if (!boss_) return;
    const long lifeLeft = secondsUntil(boss_->endTime());
    if (lifeLeft > 0) {
        isLifeOver = false;
        lblLifeTime->setText(countDownText(lifeLeft));
    } else if (!isLifeOver) {
        // Set before reloadData, which calls countDown again: the flag makes that inner call pass
        // by, where otherwise the two would call each other without end. isDayOver does the same
        // below.
        isLifeOver = true;
        reloadData();
    }
    // Checked again, because reloadData sends events and a listener may have changed the boss.
    if (!boss_) return;
    const int wait = boss_->getAtkWaitTime(playerId());
    // The ready state is drawn once, when the wait runs out, while the waiting state is rewritten
    // each second for its label.
    if (wait <= 0 && !isAtkReady) {
        isAtkReady = true;
        lblAtk->setVisible(true);
        btnAttack->setEnabled(true);
        layerCd->setVisible(false);
    } else if (wait > 0) {
        isAtkReady = false;
        lblAtk->setVisible(false);
        btnAttack->setEnabled(false);
        layerCd->setVisible(true);
        lblCDTime->setText(countDownText(wait));
    }
    if (secondsUntil(boss_->endOfDay()) > 0) {
        isDayOver = false;
    } else if (!isDayOver) {
        isDayOver = true;
        reloadData();
    }
}

// Fetches the status of the guild's bosses and runs next with the fresh one in place. It stops
// silently if the altar has no boss any more, and with an alert if the boss is dead. The altar is
// copied before sending, since boss_ may be another one when the reply comes.
void LGuildBossView::refreshThen(std::function<void(LGuildBossView*)> next) {
    if (!boss_) return;
    lutils::disable_fullscreen(TAP_GUARD_SECONDS);
    const unsigned altar = boss_->altar();
    auto* request = LMessageCenter::SharedInstance()->getGuildBossesStatus(boss_->guildId());
    request->onSuccess([self = Ref(this), altar, next] {
        // Without a fresh status there is nothing to fight.
        LGuildBossStatus* fresh = memory().getGuildBoss(altar);
        if (!fresh) return;
        self->boss(fresh);
        if (fresh->isKilled()) return self->showKilledAlert();
        next(self);
    });
    request->send();
}

void LGuildBossView::onAttackTapped() {
    refreshThen([](LGuildBossView* self) {
        // The flag is shared through LMemory and keeps its last value, so each way into fight()
        // sets it first.
        memory().isAtkGuildBossByCash(false);
        self->fight();
    });
}

void LGuildBossView::onBuyTapped() {
    refreshThen([](LGuildBossView* self) {
        // An attack that is already paid for is used without asking or charging again.
        if (self->boss()->hasBoughtAtk(playerId())) {
            memory().isAtkGuildBossByCash(true);
            return self->fight();
        }
        LAlertView::ShowAlert(
            trf("是否确认花费 %d 金币，立即对Gorrath发动攻击？（无攻击CD）", self->boss()->getNextAtkCost(playerId())),
            "", tr("关闭"), tr("确定(Confirm)"), [self = Ref(self)](const std::string& key) {
                // BUTTON1 is the one answer that buys nothing.
                if (key != LAlertView::BUTTON1) self->buy();
            });
    });
}

void LGuildBossView::buy() {
    if (!boss_) return;
    // The price is read again here, since boss_ may have changed while the question was open. Too
    // little cash ends the purchase before a request is made.
    if (!lutils::check_cash(static_cast<int>(boss_->getNextAtkCost(playerId())))) return;
    const unsigned altar = boss_->altar();
    auto* request = LMessageCenter::SharedInstance()->buyGuildBossAtk(altar);
    request->onSuccess([self = Ref(this), altar] {
        LGuildBossStatus* fresh = memory().getGuildBoss(altar);
        if (!fresh) return;
        // The fresh status comes first, so that the redraw and the fight both work on the boss as
        // it stands after the purchase.
        self->boss(fresh);
        self->reloadData();
        memory().isAtkGuildBossByCash(true);
        self->fight();
    });
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        // Only a boss killed in the meantime is answered here; other errors are not marked as
        // handled.
        if (reply.returnCode() != RC_BOSS_KILLED) return;
        reply.isErrorHandled(true);
        self->showKilledAlert();
    });
    request->send();
}

void LGuildBossView::fight() {
    // The selection must be made before the team is chosen, because GuildBossScene takes the
    // altar, the map and the result's figures from it.
    memory().selectGuildBoss(boss_);
    // While the conditions of openStageFriend are not met, the candidates are skipped and the team
    // page opens directly.
    if (!lutils::checkOpenConditions(LConfig::sharedInstance()->openStageFriend()))
        return LBandAdjustmentView::open(FIGHT_GUILD_BOSS);
    LCandidatesView::offer(FIGHT_GUILD_BOSS);
}

void LGuildBossView::showKilledAlert() {
    // Without a boss or a table row the name is empty and the alert still appears; answering it
    // redraws the view.
    const LGuildBossSpec* row = boss_ ? LGuildBossSpec::GetBoss(boss_->family(), boss_->level()) : nullptr;
    LAlertView::ShowAlertTextWithHighestPriority(trf("%s已经被击杀了", row ? row->name() : std::string()),
                                                 [self = Ref(this)](const std::string&) { self->reloadData(); });
}

void LGuildBossView::showDamageEff(std::vector<unsigned> damages) {
    const Size size = contentSize();
    for (const unsigned damage : damages) {
        auto* number = BitmapLabel::create(std::to_string(damage), "font_red.fnt");
        number->setAnchorPoint({0.5f, 0.5f});
        // Keeps the numbers 100 from the sides, 250 from the bottom and 80 from the top. In a view
        // too small for that, randomIn gives the low end.
        number->setPosition({randomIn(100, size.width - 100), randomIn(250, size.height - 80)});
        addChild(number);
        // Taken before the scale is set to 0, or the target would be 0 too and the number would
        // never grow.
        const float target = number->scaleX() * 0.7f;
        number->setScale(0);
        const float wait = mlib::rand_in_range(1, 8) / 10.0f;
        // Each number waits, pops in, stays, then drifts up and removes itself, so nobody has to
        // keep track of it. With a wait of 0.4 s it is gone after 0.4 + 0.3 + 2.0 + 0.2 = 2.9 s.
        number->runAction(sequence(delay(wait), parallel(scaleTo(0.3f, target), fadeIn(0.3f)), delay(2.0f),
                                   parallel(moveBy(0.2f, {0, 30}), fadeOut(0.2f)), removeSelf()));
    }
}
