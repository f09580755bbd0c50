/*
 * Runs two dialogs that fuse cards from fragments, one for a single card and one for a chosen
 * number, on top of a shared set of parts. Each draws its prop once the enter transition ends, and
 * a tap on the fuse button sends the request. The reply's card is stored, the effect plays, and
 * showSuccessLayer then turns the dialog to its success side. isSuccess decides which side
 * reloadData draws. The touch blocker is raised again on success and lowered after the final fade,
 * when the prop is cleared too.
 */
#include "Classes/views/props/LFragmentFuseDialog.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/props/FragmentRules.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/props/PropGrid.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MSprite.h"

using mlib::tr;
using namespace engine::actions;

const LayoutLoader<LFragmentFuseDialog> LFragmentFuseDialogLoader;
const LayoutLoader<LFragmentBatchFuseDialog> LFragmentBatchFuseDialogLoader;

namespace {

constexpr Color3 SHORT{255, 12, 12};
constexpr Color3 PLAIN{255, 255, 255};
constexpr float FADE_SECONDS = 0.5f;
constexpr float SECOND_EFFECT_AFTER = 1.0f;
constexpr float EFFECT_RATE = 12;
constexpr float EFFECT_SCALE = 2;
constexpr Point EFFECT_ANCHOR{0.499f, 0.523f};
constexpr float USE_ROW_X = 186;
constexpr float FREE_ROW_Y = -11;
/// From the use row's foot to its spending caption: the caption's line stands just above the clones' line.
constexpr float CAPTION_OVER_ROW = 186;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// Without a host profile this is 0, so any cost above 0 shows as too high.
long long coins() {
    return memory()->hostProfile() ? memory()->hostProfile()->coin() : 0;
}

LUserCard* firstCard(LHttpResponse& reply) {
    return reply.contextArray<LUserCard>().first();
}

// A main card and an equip card keep their names in different specs. A null card or a missing
// equip spec gives an empty name.
std::string cardName(const LUserCard* card) {
    if (!card) return {};
    if (card->isMainCard()) return card->mainSpec()->name();
    return card->equipSpec() ? card->equipSpec()->name() : std::string();
}

}  // namespace

// The shared parts

void FragmentFuseParts::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("cardView", cardView);
    layout.member("spriteMain", spriteMain);
    layout.member("spriteEquip", spriteEquip);
    layout.member("viewProp", viewProp);
    layout.member("lblFragmentNum", lblFragmentNum);
    layout.member("lblMagicNum", lblMagicNum);
    layout.member("lblCost", lblCost);
    layout.member("spriteCoin", spriteCoin);
    layout.member("layerUse", layerUse);
    layout.member("lblcostpatch", lblcostpatch);
    layout.member("fuseButton", fuseButton);
    layout.member("layerInformation", layerInformation);
    layout.member("layerSuccess", layerSuccess);
    layout.member("lblSuccess", lblSuccess);
    layout.member("lblCardName", lblCardName);
    layout.member("btnCancel", btnCancel);
    layout.member("btnOk", btnOk);
    layout.member("placeholder", placeholder);
}

void FragmentFuseParts::closeDialog(engine::Node* popup, mlib::MEventDispatcher* dialog, bool tellOpener) {
    // The event is sent before the popup is closed, so the dialog is still open at that moment.
    if (tellOpener) dialog->dispatchEvent(events::FUSE_DIALOG_CLOSE);
    mlib::MScreenManager::closePopup(popup);
}

void FragmentFuseParts::load() {
    viewProp->lblNum()->setVisible(false);
}

// The prop's property holds the card's id as text. The card is newly made from its spec on each
// call, purely to show or measure it, and is not one from the player's collection. Null when the
// prop, its row or the card is missing.
LUserCard* FragmentFuseParts::cardOf(LUserProp* prop) {
    const LPropSpec* row = prop ? prop->getProp() : nullptr;
    auto* card = row ? LMainSpec::getCardById(mlib::value_from_string<unsigned>(row->property())) : nullptr;
    return card ? LUserCard::create(card) : nullptr;
}

// The two groups are always opposites. Whoever reloads calls this first, so isSuccess must be set
// before the reload.
void FragmentFuseParts::showState(bool success) {
    layerSuccess->setVisible(success);
    btnOk->setVisible(success);
    btnCancel->setVisible(!success);
    fuseButton->setVisible(!success);
    layerInformation->setVisible(!success);
}

// Draws the card and also hands back its figures, which the callers need for the amounts and the
// price. Without a card they come back as 0, 0 and false; a negative fragment cost counts as 0.
void FragmentFuseParts::drawCard(LUserProp* prop, unsigned& need, int& cost, bool& isCloneCard) {
    LUserCard* card = cardOf(prop);
    const LMainSpec* row = card ? card->mainSpec() : nullptr;
    need = row ? static_cast<unsigned>(std::max(row->fragmentCost(), 0)) : 0;
    cost = row ? row->fuseCost() : 0;
    isCloneCard = row && row->isBrellanLike();
    spriteMain->setVisible(true);
    spriteEquip->setVisible(false);
    viewProp->data(prop);
    // Comes after data(), so the icon's own count stays hidden whatever data() draws.
    viewProp->lblNum()->setVisible(false);
    cardView->userCard(card);
    cardView->spriteFragmentMask()->setVisible(true);
    lblName->setText(tr("合成(卡牌)") + " " + (row ? row->name() : std::string()));
}

// Sets colour and button both ways, because the chosen amount can go down again. With 500 coins
// and 200 a card, 2 cards cost 400 and stay plain, while 3 cost 600, turn red and disable the
// button. Having exactly the cost is enough.
void FragmentFuseParts::showCost(long long cost) {
    lblCost->setText(std::to_string(cost));
    const bool short_ = coins() < cost;
    lblCost->setFillColor(short_ ? SHORT : PLAIN);
    fuseButton->setEnabled(!short_);
}

void FragmentFuseParts::placeUseRow(long long cost, Point withBoth, Point coinsOnly) {
    // The own fragment count is read back from its label, so the caller must write that text
    // before placing the row.
    const bool fragmentsUsed = mlib::value_from_string<unsigned>(lblFragmentNum->text()) != 0;
    // A free fusion has a position of its own, hides the price and shows the fragments even when
    // their count is 0. With a price, a count of 0 hides the fragment icon and number, and the row
    // moves to its coins-only place.
    if (cost == 0) {
        layerUse->setPosition({USE_ROW_X, FREE_ROW_Y});
    } else {
        layerUse->setPosition(fragmentsUsed ? withBoth : coinsOnly);
    }
    // Follows the row wherever it went: a row at y 12 puts the caption at 198, and a free row at
    // -11 puts it at 175.
    lblcostpatch->setPositionY(layerUse->positionY() + CAPTION_OVER_ROW);
    lblCost->setVisible(cost != 0);
    spriteCoin->setVisible(cost != 0);
    viewProp->setVisible(cost == 0 || fragmentsUsed);
    lblFragmentNum->setVisible(cost == 0 || fragmentsUsed);
}

void FragmentFuseParts::showCardName(const std::string& suffix) {
    // The card is stored only when a reply arrives, so earlier reloads leave the mask and the name
    // alone.
    if (!userCard) return;
    cardView->spriteFragmentMask()->setVisible(false);
    lblCardName->setText(cardName(userCard) + suffix);
}

void FragmentFuseParts::playEffect(engine::Node* owner, std::function<void()> done) {
    // The sprites become children of owner, so the placeholder's origin goes through world space
    // into owner's coordinates.
    const Point place = owner->convertToNodeSpace(placeholder->convertToWorldSpace({0, 0}));
    LAudio::playEffect(AudioEffect_t::FragmentFuse);
    auto first = prop_grid::effect("eff_fusion_1", EFFECT_RATE, EFFECT_SCALE);
    auto second = prop_grid::effect("eff_fusion_2", EFFECT_RATE, EFFECT_SCALE);
    for (auto* sprite : {first.sprite, second.sprite}) {
        if (!sprite) continue;
        sprite->setAnchorPoint(EFFECT_ANCHOR);
        sprite->setPosition(place);
        // Hidden until its own sequence shows it; the second sprite would otherwise stand still on
        // screen during its one second delay.
        sprite->setVisible(false);
        owner->addChild(sprite);
    }
    if (first.sprite) first.sprite->runAction(sequence(show(), animate(first.animation), removeSelf()));
    // done hangs on the second sprite, so without that sprite it must run at once, or the dialog
    // would never reach its success side.
    if (!second.sprite) return done();
    second.sprite->runAction(
        sequence(delay(SECOND_EFFECT_AFTER), show(), animate(second.animation), call(std::move(done)), removeSelf()));
}

void FragmentFuseParts::fadeToSuccess(std::function<void()> settled) {
    layerInformation->runAction(fadeOut(FADE_SECONDS));
    layerSuccess->runAction(fadeIn(FADE_SECONDS));
    btnOk->runAction(fadeIn(FADE_SECONDS));
    btnCancel->runAction(fadeOut(FADE_SECONDS));
    // The fades start together and last equally long. Only the fuse button's sequence carries the
    // callback, so settled runs once, when its fade is over.
    fuseButton->runAction(sequence(fadeOut(FADE_SECONDS), call(std::move(settled))));
}

// The dialog for one card

void LFragmentFuseDialog::bind(engine::Bindings& layout) {
    parts.bind(layout);
    parts.bindClosing(layout, this);
    layout.tap("onFuseTapped", this, &LFragmentFuseDialog::fuseSpiritFragment);
}

void LFragmentFuseDialog::onLoaded() {
    parts.load();
}

void LFragmentFuseDialog::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // Drawing waits for the end of the transition, so the opener must have set the prop and the
    // clone number by then.
    reloadData();
}

void LFragmentFuseDialog::reloadData() {
    parts.showState(isSuccess());
    const LPropSpec* row = prop() ? prop()->getProp() : nullptr;
    // Once the fusion has succeeded, or for a prop that is not a card fragment, only the visible
    // side and the card's name are updated.
    if (row && !isSuccess() && row->family() == LUserProp::CardFragment) {
        unsigned need = 0;
        int cost = 0;
        bool isCloneCard = false;
        parts.drawCard(prop(), need, cost, isCloneCard);
        // The card's own fragments fill what the clones leave: a need of 10 with 4 clones gives 6.
        // The min keeps 12 clones from wrapping the subtraction, so the result is 0. A clone card
        // uses none of its own.
        const unsigned own = isCloneCard ? 0 : need - std::min(magicPropNum(), need);
        parts.lblFragmentNum->setText(std::to_string(own));
        parts.lblMagicNum->setText(std::to_string(magicPropNum()));
        parts.lblCost->setText(std::to_string(cost));
        if (coins() < cost) {
            parts.lblCost->setFillColor(SHORT);
            parts.fuseButton->setEnabled(false);
        }
        parts.placeUseRow(cost, {USE_ROW_X, 12}, {USE_ROW_X, 45});
    }
    parts.showCardName("");
}

void LFragmentFuseDialog::fuseSpiritFragment() {
    if (!prop()) return;
    auto* request =
        LMessageCenter::SharedInstance()->fragmentFuse(LPropSpec::getPropById(prop()->propId()), isPriority(), 1);
    request->lock<LFragmentFuseDialog>(
        this, [](LFragmentFuseDialog& view) { view.parts.blockLayer.raise(); },
        [](LFragmentFuseDialog& view) { view.parts.blockLayer.lower(); });
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // The dialog stays blocked while the card is made.
        self->parts.blockLayer.raise();
        // Stored before the effect starts, because the success side takes the card's name from it.
        // The captured references keep the dialog alive until the effect has finished.
        self->parts.userCard = firstCard(reply);
        self->parts.playEffect(self, [self] { self->showSuccessLayer(); });
    });
    request->send();
}

void LFragmentFuseDialog::showSuccessLayer() {
    // Set before the reload below, which would otherwise draw the price side again.
    isSuccess(true);
    parts.fadeToSuccess([self = Ref(this)] {
        // Cleared only after the fade. From then on fuseSpiritFragment returns at its null check,
        // so the same dialog cannot send a second request.
        self->prop(nullptr);
        self->parts.blockLayer.lower();
    });
    reloadData();
}

// The dialog for several cards

void LFragmentBatchFuseDialog::bind(engine::Bindings& layout) {
    parts.bind(layout);
    picker.bind(layout);
    layout.tap("onFuseTapped", [this] {
        // An empty box becomes 1 before sending, so the labels and the price show the amount that
        // is requested.
        if (picker.box()->text().empty()) picker.setAmount(1);
        fuseSpiritFragment();
    });
    parts.bindClosing(layout, this);
}

void LFragmentBatchFuseDialog::onLoaded() {
    parts.load();
    // Each amount taken redraws the uses and the total price.
    picker.load([this](unsigned) { reloadData(); });
}

void LFragmentBatchFuseDialog::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The range comes first, since the reload draws the amount picked within it.
    resetSlider();
    reloadData();
}

// The limit comes from fragments alone, not from coins; an amount that is too dear can be picked,
// but showCost then disables the fuse button. 0 when the prop leads to no card, and a negative
// stack counts as empty.
unsigned LFragmentBatchFuseDialog::highest() const {
    LUserCard* card = FragmentFuseParts::cardOf(prop());
    const LMainSpec* row = card ? card->mainSpec() : nullptr;
    if (!row) return 0;
    const unsigned need = static_cast<unsigned>(std::max(row->fragmentCost(), 0));
    const unsigned clones = memory()->soulFragmentNum();
    const unsigned owned = static_cast<unsigned>(std::max(prop()->amount(), 0));
    const unsigned cap = fragments::cloneCap(LConfig::sharedInstance()->fragmentfusefactor(), need);
    if (row->isBrellanLike()) return fragments::clonesOnly(clones, need).cards;
    return isPriority() ? fragments::clonesFirst(clones, owned, need, cap).cards
                        : fragments::ownFirst(clones, owned, need, cap).cards;
}

void LFragmentBatchFuseDialog::resetSlider() {
    picker.reset(highest());
}

void LFragmentBatchFuseDialog::showUses(unsigned count) {
    LUserCard* card = FragmentFuseParts::cardOf(prop());
    const LMainSpec* row = card ? card->mainSpec() : nullptr;
    if (!row) return;
    const unsigned need = static_cast<unsigned>(std::max(row->fragmentCost(), 0));
    const unsigned clones = memory()->soulFragmentNum();
    const unsigned owned = static_cast<unsigned>(std::max(prop()->amount(), 0));
    const unsigned cap = fragments::cloneCap(LConfig::sharedInstance()->fragmentfusefactor(), need);
    if (row->isBrellanLike()) {
        // Widened before multiplying, so a large count cannot overflow 32 bits. A clone card
        // spends clones alone, so its use is simply count times need.
        parts.lblMagicNum->setText(std::to_string(static_cast<unsigned long long>(count) * need));
        return;
    }
    // Uses the same functions as highest(), now limited to count, so what is shown agrees with the
    // top of the slider. Spending own fragments first, with 23 owned, 9 clones, a need of 10 and a
    // cap of 8, 2 cards show 0 clones and 20 own, and 3 cards show 7 and 23.
    const auto spent = isPriority() ? fragments::clonesFirst(clones, owned, need, cap, count)
                                    : fragments::ownFirst(clones, owned, need, cap, count);
    parts.lblMagicNum->setText(std::to_string(spent.clones));
    parts.lblFragmentNum->setText(std::to_string(spent.own));
}

void LFragmentBatchFuseDialog::reloadData() {
    parts.showState(isSuccess());
    const LPropSpec* row = prop() ? prop()->getProp() : nullptr;
    if (row && !isSuccess() && row->family() == LUserProp::CardFragment) {
        unsigned need = 0;
        int cost = 0;
        bool isCloneCard = false;
        parts.drawCard(prop(), need, cost, isCloneCard);
        // Writes the fragment label that placeUseRow reads below, so the order must stay.
        showUses(selectedValue());
        // The product is taken in long long, as one card's cost times the amount may not fit an
        // int.
        const long long total = static_cast<long long>(cost) * selectedValue();
        parts.showCost(total);
        parts.placeUseRow(total, {USE_ROW_X, 5}, {USE_ROW_X, 30});
    }
    parts.showCardName(" x " + std::to_string(selectedValue()));
}

void LFragmentBatchFuseDialog::fuseSpiritFragment() {
    const unsigned count = picker.amountToSend();
    // An amount of 0 means the stock yields no card, so no request is made.
    if (!prop() || count == 0) return;
    auto* request = LMessageCenter::SharedInstance()->fragmentFuse(LPropSpec::getPropById(prop()->propId()),
                                                                   isPriority(), static_cast<int>(count));
    request->lock<LFragmentBatchFuseDialog>(
        this, [](LFragmentBatchFuseDialog& view) { view.parts.blockLayer.raise(); },
        [](LFragmentBatchFuseDialog& view) { view.parts.blockLayer.lower(); });
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->parts.blockLayer.raise();
        self->parts.userCard = firstCard(reply);
        // showState does not touch these three nodes, so they are hidden here before the effect
        // plays.
        for (engine::Node* node : std::initializer_list<engine::Node*>{self->picker.progressBar(), self->parts.layerUse,
                                                                       self->parts.lblcostpatch})
            node->setVisible(false);
        self->parts.playEffect(self, [self] { self->showSuccessLayer(); });
    });
    // Any failure makes the same three nodes visible, so the amount can be changed and sent again.
    request->onAnyFailure([self = Ref(this)] {
        for (engine::Node* node : std::initializer_list<engine::Node*>{self->picker.progressBar(), self->parts.layerUse,
                                                                       self->parts.lblcostpatch})
            node->setVisible(true);
    });
    request->send();
}

void LFragmentBatchFuseDialog::showSuccessLayer() {
    // The flag precedes the reload at the end, as in the dialog for one card. The prop is still
    // set during that reload and is cleared only when the fade is over, just before the blocker
    // comes down.
    isSuccess(true);
    parts.fadeToSuccess([self = Ref(this)] {
        self->prop(nullptr);
        self->parts.blockLayer.lower();
    });
    reloadData();
}
