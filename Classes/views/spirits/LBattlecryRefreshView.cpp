/*
 * Shows a spirit's battle cries next to the candidates of its last refresh, and lets the player
 * roll new candidates or take them. The popup hands the spirit to two panels, which fill their
 * slots from its lists; the candidate panel also marks how a slot compares with the current cry.
 * Refresh and update each send a request that keeps the popup busy. A successful refresh reloads
 * both panels and turns the new slots over in a staggered row, while a successful update only
 * reloads.
 */
#include "Classes/views/spirits/LBattlecryRefreshView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattlecry.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Names.h"
#include "Classes/views/spirits/PriceRow.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LBattlecryItemUnit> LBattlecryItemUnitLoader;
const LayoutLoader<LBattlecryUnit> LBattlecryUnitLoader;
const LayoutLoader<LBattlecryRefreshView> LBattlecryRefreshViewLoader;

namespace {

constexpr float FLIP_SECONDS = 0.5f;
// Shorter than a flip, so neighbours overlap: the second slot starts at 0.3 s while the first is
// still turning until 0.5 s.
constexpr float NEXT_FLIP_DELAY = 0.3f;

// A value outside the three modes gives null, and changeBG then leaves the plate as it is.
const char* imageOf(LBattlecryItemUnit::Mode mode) {
    switch (mode) {
        case LBattlecryItemUnit::MODE_GRAY: return "misc_bg_battle_cry_gray_name.png";
        case LBattlecryItemUnit::MODE_NORMAL: return "misc_bg_battle_cry_name.png";
        case LBattlecryItemUnit::MODE_FIXED: return "misc_bg_battle_cry_fixed_name.png";
    }
    return nullptr;
}

// Without daily info the answer is 0, which the price line and the cash check both take as a free
// refresh.
unsigned refreshedToday() {
    const LUserDailyInfo* daily = LMemory::SharedInstance()->dailyInfo();
    return daily ? daily->battlecryRefreshedCount() : 0;
}

}  // namespace

// ---- Slot ----

void LBattlecryItemUnit::bind(engine::Bindings& layout) {
    layout.member("spriteBack", spriteBack);
    layout.member("spriteLock", spriteLock);
    layout.member("lblBattleCry", lblBattleCry);
    layout.member("lblBattleCryValue", lblBattleCryValue);
    layout.member("spriteUp", spriteUp);
    layout.member("spriteDown", spriteDown);
    layout.member("spriteRefresh", spriteRefresh);
}

void LBattlecryItemUnit::onLoaded() {
    spriteLock()->setVisible(true);
    spriteBack()->setVisible(true);
    lblBattleCry()->setVisible(false);
    lblBattleCryValue()->setVisible(false);
    // Noted once, before any text has moved the label. showBattleCry shifts the label, so
    // measuring from its current position would make the pair drift with each reload.
    labelX = lblBattleCry()->positionX();
}

void LBattlecryItemUnit::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBattlecryItemUnit::reloadData() {
    // The marks go first because the path without a battle cry does not touch them again; a mark
    // from an earlier cry would stay.
    spriteUp()->setVisible(false);
    spriteDown()->setVisible(false);
    spriteRefresh()->setVisible(false);
    if (data()) return showBattleCry(data());

    spriteBack()->setVisible(true);
    // With no cry to show, hasData tells an open slot from a locked one: open gives a normal or
    // fixed plate without the lock, locked gives the lock on gray.
    spriteLock()->setVisible(!hasData());
    changeBG(!hasData() ? MODE_GRAY : isFixed() ? MODE_FIXED : MODE_NORMAL);
    lblBattleCry()->setVisible(false);
    lblBattleCryValue()->setVisible(false);
}

void LBattlecryItemUnit::showBattleCry(const LBattlecry* cry) {
    // The trailing space keeps the name apart from the value, which is placed right behind it.
    lblBattleCry()->setText(lutils::get_battlecry_name(cry->type()) + " ");
    lblBattleCry()->setVisible(true);
    lblBattleCryValue()->setVisible(true);
    std::string value = lutils::get_battlecry_value(cry->type(), cry->value()) + " ";
    if (isFixed()) value += tr("(天赋)") + " ";
    lblBattleCryValue()->setText(value + cry->getLevelOfLocalized());

    // The pair is centred where the name stands in the layout.
    const float nameWidth = lblBattleCry()->width();
    // With labelX 200, a name 60 wide and a value 40 wide, the shift is 50: the name starts at
    // 150, the value at 210, and the pair ends at 250.
    const float shift = (nameWidth + lblBattleCryValue()->width()) / 2;
    lblBattleCry()->setPositionX(labelX - shift);
    lblBattleCryValue()->setPositionX(labelX + nameWidth - shift);

    spriteLock()->setVisible(false);
    spriteUp()->setVisible(isUp());
    spriteDown()->setVisible(isDown());
    spriteRefresh()->setVisible(isRefresh());
    changeBG(isFixed() ? MODE_FIXED : MODE_NORMAL);
    // Has to come last, since it overrides the plate and the labels that were set above.
    if (cry->refresh()) {
        // A placeholder stands for an open slot without a battle cry.
        changeBG(MODE_NORMAL);
        lblBattleCry()->setVisible(false);
        lblBattleCryValue()->setVisible(false);
    }
}

void LBattlecryItemUnit::changeBG(Mode mode) {
    if (const char* image = imageOf(mode)) spriteBack()->setImage(image);
}

// Hiding takes everything off the plate; showing brings back a mark only where its flag is set, so
// the flip cannot reveal one that does not apply.
void LBattlecryItemUnit::actionVisible(bool visible) {
    lblBattleCry()->setVisible(visible);
    lblBattleCryValue()->setVisible(visible);
    spriteUp()->setVisible(visible && isUp());
    spriteDown()->setVisible(visible && isDown());
    spriteRefresh()->setVisible(visible && isRefresh());
}

float LBattlecryItemUnit::runRefreshAction(float wait) {
    actionVisible(false);
    // Held by the last step of the sequence, so the slot still exists when its contents are shown
    // again.
    Ref<LBattlecryItemUnit> self(this);
    spriteBack()->runAction(sequence(delay(wait), call([] { LAudio::playEffect(AudioEffect_t::BattleCryRefresh); }),
                                     orbit(FLIP_SECONDS, 0, 360, 90), call([self] { self->actionVisible(true); })));
    return wait + FLIP_SECONDS;
}

// ---- Panel ----

void LBattlecryUnit::bind(engine::Bindings& layout) {
    // The layout counts its slots from 1, the array from 0: item1 is items[0].
    for (size_t i = 0; i < items.size(); ++i) layout.member("item" + std::to_string(i + 1), items[i]);
    layout.tap("onCloseTapped", this, &LBattlecryUnit::onCloseTapped);
}

void LBattlecryUnit::userSpirit(LUserSpirit* spirit) {
    spirit_ = spirit;
    if (spirit) reloadData();
}

void LBattlecryUnit::reset() {
    // isFixed is not cleared. A locked slot is gray whatever it says, and filling or comparing a
    // slot sets it again.
    for (const auto& item : items) {
        item->hasData(false);
        item->data(nullptr);
        item->isUp(false);
        item->isDown(false);
        item->isRefresh(false);
        item->reloadData();
    }
}

void LBattlecryUnit::reloadData() {
    // Slots beyond the new lists would otherwise keep the cries and marks of the previous fill.
    reset();
    if (!spirit_) return;
    const Array<LBattlecry> fixed = isCandidates ? spirit_->battlecryFixedRefresh() : spirit_->battlecryFixed();
    const Array<LBattlecry> random = isCandidates ? spirit_->battlecriesRefresh() : spirit_->battlecries();
    size_t slot = 0;
    // A fixed cry takes the first slot and moves the random ones along by one. One fixed and two
    // random cries fill slots 0 to 2; with no fixed cry the random ones start at slot 0.
    if (LBattlecry* first = fixed.first()) {
        items[0]->data(first);
        items[0]->isFixed(true);
        items[0]->reloadData();
        slot = 1;
    }
    // Only four slots; a longer list is cut short.
    for (size_t k = 0; k < random.size() && slot < items.size(); ++k, ++slot) {
        items[slot]->data(random[k]);
        items[slot]->isFixed(false);
        items[slot]->hasData(true);
        items[slot]->reloadData();
    }
    // Follows the fill, because it only adds marks and opens slots and leaves the cries in them
    // alone.
    if (isCandidates) compareWithCurrent();
}

namespace {

// Values are compared only within one type: 12 against 10 is up, 8 against 10 is down, and equal
// values get no mark. Another type gets the refresh mark whatever the values are. If either cry is
// null, nothing is marked.
void flag(LBattlecryItemUnit* item, const LBattlecry* candidate, const LBattlecry* current) {
    if (!candidate || !current) return;
    if (candidate->type() != current->type())
        item->isRefresh(true);
    else if (candidate->value() > current->value())
        item->isUp(true);
    else if (candidate->value() < current->value())
        item->isDown(true);
}

}  // namespace

// Walks the spirit's own cries, not the candidates, so a slot that the spirit has is open even
// before the first refresh. Two random cries of its own and no candidates give two open empty
// slots and two locked ones.
void LBattlecryUnit::compareWithCurrent() {
    size_t slot = 0;
    if (LBattlecry* current = spirit_->battlecryFixed().first()) {
        flag(items[0], spirit_->battlecryFixedRefresh().first(), current);
        items[0]->hasData(true);
        items[0]->isFixed(true);
        items[0]->reloadData();
        slot = 1;
    }
    const Array<LBattlecry> current = spirit_->battlecries();
    const Array<LBattlecry> candidates = spirit_->battlecriesRefresh();
    for (size_t k = 0; k < current.size() && slot < items.size(); ++k, ++slot) {
        // A candidate list shorter than the current one leaves the rest unflagged.
        if (!candidates.empty()) flag(items[slot], candidates.at(k), current[k]);
        items[slot]->hasData(true);
        items[slot]->isFixed(false);
        items[slot]->reloadData();
    }
}

// Slots without a cry are skipped and cost no time. Three cries start at 0, 0.3 and 0.6 s, so the
// answer is 1.1 s; with no cries it is 0.
float LBattlecryUnit::runRefreshAction() {
    float wait = 0;
    float last = 0;
    for (const auto& item : items) {
        if (!item->data()) continue;
        last = item->runRefreshAction(wait);
        wait += NEXT_FLIP_DELAY;
    }
    return last;
}

void LBattlecryUnit::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

// ---- Popup ----

void LBattlecryRefreshView::bind(engine::Bindings& layout) {
    layout.member("battlecryOld", battlecryOld);
    layout.member("battlecryNew", battlecryNew);
    layout.member("btnRefresh", btnRefresh);
    layout.member("btnUpdate", btnUpdate);
    layout.member("lblBattleCry", lblBattleCry);
    layout.member("lblTitleOld", lblTitleOld);
    layout.member("lblTitleNew", lblTitleNew);
    layout.member("lblCash", lblCash);
    layout.member("btnDisableAll", btnDisableAll);
    layout.member("lblTitle", lblTitle);
    layout.member("layerCost", layerCost);
    layout.member("lblCost", lblCost);
    layout.member("lblCostTips", lblCostTips);
    layout.member("spriteCost", spriteCost);
    layout.tap("onCloseTapped", this, &LBattlecryRefreshView::onCloseTapped);
    layout.tap("onRefreshTapped", this, &LBattlecryRefreshView::onRefreshTapped);
    layout.tap("onUpdateTapped", this, &LBattlecryRefreshView::onUpdateTapped);
}

void LBattlecryRefreshView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBattlecryRefreshView::userSpirit(LUserSpirit* spirit) {
    spirit_ = spirit;
    if (spirit) reloadData();
}

// Either list is enough: a refresh that brought only a fixed candidate can be taken too.
bool LBattlecryRefreshView::isBtnUpdateEnable() const {
    return spirit_ && (!spirit_->battlecryFixedRefresh().empty() || !spirit_->battlecriesRefresh().empty());
}

void LBattlecryRefreshView::reloadData() {
    lblCash->setText(engine::format("%d", LMemory::SharedInstance()->hostProfile()->cash()));
    // Set before the panel gets its spirit, because userSpirit reloads at once and would otherwise
    // fill it with the spirit's own cries.
    battlecryNew()->bNew(true);
    showPrice();
    if (spirit_) {
        battlecryOld()->userSpirit(spirit_.get());
        battlecryNew()->userSpirit(spirit_.get());
        battlecryNew()->setVisible(true);
    } else {
        battlecryOld()->userSpirit(nullptr);
    }
    btnUpdate()->setEnabled(isBtnUpdateEnable());
}

void LBattlecryRefreshView::showPrice() {
    // A count of 0 means that today's free refresh is unspent; the sentence and the cost row take
    // turns.
    const bool isFree = refreshedToday() == 0;
    lblBattleCry->setVisible(isFree);
    layerCost->setVisible(!isFree);
    if (isFree) {
        lblBattleCry->setText(tr("每天可以免费刷新一次。"));
        return;
    }
    lblCost->setText(std::to_string(LConfig::sharedInstance()->battlecryRefreshCost()));
    // Comes after the cost is set, so that the row is arranged around the current number.
    spirits::centre_price_row(layerCost.get(), lblCostTips.get(), spriteCost.get(), lblCost.get());
}

void LBattlecryRefreshView::setBusy() {
    btnDisableAll()->setVisible(true);
    btnUpdate()->setEnabled(false);
    btnRefresh()->setEnabled(false);
}

void LBattlecryRefreshView::setIdle() {
    btnDisableAll()->setVisible(false);
    btnRefresh()->setEnabled(true);
    // Not simply switched on: the request may have ended with no candidates to take.
    btnUpdate()->setEnabled(isBtnUpdateEnable());
}

void LBattlecryRefreshView::lockUntilAnswered(LHttpRequest* request) {
    request->lock<LBattlecryRefreshView>(
        this, [](LBattlecryRefreshView& view) { view.setBusy(); }, [](LBattlecryRefreshView& view) { view.setIdle(); });
}

void LBattlecryRefreshView::revealCandidates() {
    // Goes before setBusy, since reloadData can switch the update button back on.
    reloadData();
    // The popup stays busy while the new battle cries turn over.
    setBusy();
    // The time at which the last flip ends, so the buttons return only when the new cries can be
    // read.
    const float reveal = battlecryNew()->runRefreshAction();
    Ref<LBattlecryRefreshView> self(this);
    runAction(sequence(delay(reveal), call([self] { self->setIdle(); })));
}

void LBattlecryRefreshView::onRefreshTapped() {
    if (!spirit_) return;
    // The first refresh of the day skips the cash check. From the second on, a refusal by
    // check_cash ends the tap here and no request is sent.
    if (refreshedToday() > 0 &&
        !lutils::check_cash(static_cast<int>(LConfig::sharedInstance()->battlecryRefreshCost())))
        return;
    auto* request = LMessageCenter::SharedInstance()->spiritBattlecryRefresh(spirit_.get());
    lockUntilAnswered(request);
    request->onSuccess([self = Ref(this)] { self->revealCandidates(); });
    request->send();
}

void LBattlecryRefreshView::onUpdateTapped() {
    if (!spirit_) return;
    auto* request = LMessageCenter::SharedInstance()->spiritUpdate(spirit_.get());
    lockUntilAnswered(request);
    // Reloads both panels without a flip, and the update button again follows whether candidates
    // are left.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LBattlecryRefreshView::onCloseTapped() {
    // Posted while the popup is still open, so a listener can still ask it for its spirit.
    dispatchEvent(EVENT_BATTLECRY_CLOSED);
    mlib::MScreenManager::closePopup(this);
}
