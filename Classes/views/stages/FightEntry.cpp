/*
 * Decides whether a stage may be fought and opens what comes next. Each check returns true without
 * a message, or shows a tooltip, alert or prompt and returns false, so callers can chain them and
 * stop at the first refusal. The checks read the player, cards and formation from the shared
 * client state, and only the energy explanation writes to it. The chosen stage travels through
 * that state as curStage, since the team screens are told only that this is a campaign fight.
 */
#include "Classes/views/stages/FightEntry.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Advice.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/cards/LMainCapacityPromptView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/stages/LEnergyPromptView.h"
#include "Classes/views/stages/StageRules.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "Classes/views/team/LCandidatesView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

namespace stages {
namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

bool hasEnergyFor(const LStageConfigSpec& stage) {
    return memory().hostProfile()->realEnergy() >= stage.energy();
}

// The energy prompt opens only once the conversation has been closed, so the two never compete for
// the screen.
void explainEnergy() {
    auto* dialog = LDialogView::showConversation(guide::OUT_OF_ENERGY);
    if (!dialog) return;
    dialog->addEventListener(LDialogView::EVENT_CLOSED, [] {
        // Despite its name, true means that the first shortage has already been explained;
        // checkEnergyWithGuide goes straight to the prompt from then on.
        memory().isFirstEnergyNotEnough(true);
        memory().save();
        LEnergyPromptView::show();
    });
}

// Nothing is requested unless the cost check passes, and onBought runs only when the request
// succeeds.
void buyAttempt(const LStageConfigSpec& stage, unsigned price, std::function<void()> onBought) {
    if (!lutils::check_cost(LShopConfigSpec::COST_CASH, static_cast<int>(price))) return;
    auto* request = LMessageCenter::SharedInstance()->buyStageAdmission(stage.campaign(), stage.stage(), stage.type());
    request->onSuccess(std::move(onBought));
    request->send();
}

}  // namespace

bool checkLeadership() {
    // A formation may use the whole supply: 50 of 50 passes, 51 is refused.
    if (memory().formation()->supply() <= memory().hostProfile()->supply()) return true;
    lutils::show_out_of_supply_alert_view();
    return false;
}

bool checkAttemptsLeft(const LStageConfigSpec& stage) {
    if (stage.getLeftTimes() > 0) return true;
    LTextTooltipView::show(tr("超出每日历练次数上限！"));
    return false;
}

bool checkVip(const LStageConfigSpec& stage) {
    if (!isVipLocked(stage)) return true;
    LTextTooltipView::show(tr("仅限VIP玩家进入。"));
    return false;
}

bool checkBagRoom(EarlySelling selling) {
    // The bag needs at least one free place: with a capacity of 100, 99 cards pass and 100 do not.
    // std::cmp_less compares by value even where one side is signed and the other unsigned.
    if (std::cmp_less(memory().mainCards().size(), memory().hostProfile()->getBagCap())) return true;
    auto* prompt = LMainCapacityPromptView::createWithCCB(engine::winSize());
    prompt->reloadData();
    const bool canSell = lutils::checkOpenConditions(LConfig::sharedInstance()->openStageCardSell());
    if (selling == EarlySelling::Disabled) prompt->btnSell()->setEnabled(canSell);
    if (selling == EarlySelling::Hidden) prompt->btnSell()->setVisible(canSell);
    mlib::MScreenManager::popupWithAnimation(prompt);
    return false;
}

bool checkEnergy(const LStageConfigSpec& stage) {
    if (hasEnergyFor(stage)) return true;
    LEnergyPromptView::show();
    return false;
}

bool checkEnergyWithGuide(const LStageConfigSpec& stage, std::function<void()> onPromptClosed) {
    if (hasEnergyFor(stage)) return true;
    // The else branch opens the prompt in its initializer, so it appears even without a callback;
    // only the listener depends on onPromptClosed. The explained first shortage drops the
    // callback.
    if (!memory().isFirstEnergyNotEnough()) {
        explainEnergy();
    } else if (auto* prompt = LEnergyPromptView::show(); onPromptClosed) {
        prompt->addEventListener(LEnergyPromptView::EVENT_ENERGY_PROMPT_CLOSE, std::move(onPromptClosed));
    }
    return false;
}

void offerAttempt(LStageConfigSpec* stage, std::function<void()> onBought) {
    // The attempt would be paid for and still be of no use.
    if (!checkVip(*stage)) return;
    const unsigned price = memory().getStageAdmissionCost(stage->campaign(), stage->stage(), stage->type());
    // The callback can run after this call has returned, so it holds the stage by Ref. It also
    // keeps the price, so that the amount checked is the amount the player agreed to.
    LAlertView::confirm(mlib::trf("是否花费%u金币，增加1次攻击本关卡次数？本次攻击boss双倍掉落。", price),
                        [stage = Ref(stage), price, onBought] { buyAttempt(*stage, price, onBought); });
}

void openTeamCheck(Helpers helpers) {
    const bool areFriendsOpen = lutils::checkOpenConditions(LConfig::sharedInstance()->openStageFriend());
    // Until the guide's second stage is done, both values of Helpers lead straight to the team
    // check.
    if (guide::isDone(NEWBIE_SECOND_STAGE) && (helpers == Helpers::Always || areFriendsOpen))
        LCandidatesView::offer(FIGHT_CAMPAIGN);
    else
        LBandAdjustmentView::open(FIGHT_CAMPAIGN);
}

void enterFromMap(LStageConfigSpec* stage) {
    if (!checkAttemptsLeft(*stage) || !checkBagRoom(EarlySelling::Offered) || !checkEnergy(*stage)) return;
    // Stored only after every check has passed, so a refused touch leaves the previous curStage in
    // place, and before the team check, which works on it.
    memory().curStage(stage);
    openTeamCheck(Helpers::Always);
}

}  // namespace stages
