// The Evolve button: its checks and questions, the request, and the show that follows.

#include <algorithm>
#include <memory>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/growth/LEvolveEntryView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using namespace growth;
using mlib::tr;

namespace {

constexpr unsigned RC_EVOLVE_OUT_OF_SYNC = 21603;
constexpr int OVERLAY_PRIORITY = -150;
constexpr Point CARD_EFFECT_ANCHOR{0.19f, 0.5f};
constexpr Point MATERIAL_EFFECT_ANCHOR{0.5f, 0.25f};

void notice(const char* text, const std::string& title = "") {
    LAlertView::ShowAlert(tr(text), title, "", "");
}

// Tells whether a card among the evolve materials passes the test; materials that are not cards
// are left out of the search.
template <class Test>
bool anyMaterialCard(Test test) {
    return cardsAmong(memory().evolveMaterials()).find(test) != nullptr;
}

}  // namespace

void LEvolveEntryView::onEvolveTapped() {
    // Marked before the evolution can change it; the ENHANCE_FINISH event sent afterwards makes
    // the visible page call showAbility().
    memory().abilityMark(memory().hostProfile()->ability());
    const LUserCard* source = memory().evolveSrcCard();
    const LUserCard* result = memory().evolveDstCard();
    // The first branch that matches decides, and the order matters: the source is known to exist
    // before its level is read, and both cards exist before outgrowsSupply() compares them. The
    // first three branches refuse, the next two ask.
    if (!source) {
        notice("请先选择一张卡牌。");
    } else if (source->level() < source->maxLevel()) {
        LAlertView::ShowAlertWithText(tr("卡牌升级到满级后才能进阶。"));
    } else if (!result) {
        notice("这张卡牌不能再进阶了。");
    } else if (outgrowsSupply(source, result)) {
        LAlertView::confirm(tr("zu进阶后，你小队的总领导力将会超过你的领导力上限。是否确认进阶？"),
                            [self = Ref(this)] { self->checkEvolve(); });
    } else if (anyMaterialCard([](LUserCard* card) { return memory().hasUpgradeSkill(card); })) {
        LAlertView::confirm(tr("该zu已经升级过技能，是否确认吞噬？"), [self = Ref(this)] { self->doEvolve(); });
    } else {
        checkEvolve();
    }
}

void LEvolveEntryView::checkEvolve() {
    // Asks only when a material card has upgraded equipment; otherwise the evolution goes ahead at
    // once.
    if (!anyMaterialCard([](LUserCard* card) { return card->hasUpgradeEquip(); })) return doEvolve();
    LAlertView::confirm(tr("作为进阶材料的卡牌中包含升级过装备的卡牌，是否确认进阶？"),
                        [self = Ref(this)] { self->doEvolve(); });
}

void LEvolveEntryView::doEvolve() {
    // Read again from the client state instead of being handed over, since a question may have
    // been open in between and the selection may be gone.
    LUserCard* source = memory().evolveSrcCard();
    // A price that the table lacks is left to the server.
    if (!source || !lutils::check_coin(evolveCost(source).value_or(0))) return;
    if (!memory().isEvolveMaterialEnough()) return notice(shortageReason(memory().evolveMaterials()), tr("材料不足"));

    // Input is blocked before the request leaves, so a second tap cannot send another. On success
    // the cover stays through the animation until afterEvolve(); on failure it closes at once.
    blockInput();
    auto* request = LMessageCenter::SharedInstance()->evolve(source, memory().evolveMaterials(), false);
    request->onSuccess([self = Ref(this)] { self->showEvolveEffect(); });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) {
        closeCover(self->overlay);
        answerFailure(reply, RC_EVOLVE_OUT_OF_SYNC);
    });
    request->send();
}

void LEvolveEntryView::blockInput() {
    // A cover that is still open is kept, since a second one would replace it in overlay and leave
    // the first with nothing to close it.
    if (overlay && mlib::MScreenManager::isOpen(overlay)) return;
    overlay = Layer::create();
    popupCover(overlay);
    if (auto* container = mlib::MPopupContainer::getPopupContainer(overlay))
        container->setTouchPriority(OVERLAY_PRIORITY);
}

void LEvolveEntryView::showEvolveEffect() {
    const float sourceSeconds = dissolveSource();
    const float materialSeconds = dissolveMaterials();
    for (Node* node : costRow()) node->runAction(fadeTo(materialSeconds, 0));
    runTimeline("surge");
    runAction(sequence(delay(std::max(sourceSeconds, materialSeconds)), call([this] { afterEvolve(); })));
}

/// Answers how long it takes.
float LEvolveEntryView::dissolveSource() {
    const Effect effect("eff_evolve_card", this, pointIn(this, placeholderSrcEffect), CARD_EFFECT_ANCHOR);
    effect.sprite->runAction(
        sequence(effect.animation, call([] { LAudio::playEffect(AudioEffect_t::EvolveToTarget); }), removeSelf()));
    // The two cards fade against each other for the length of the effect, so the result appears as
    // the source vanishes.
    viewSrcCard()->runAction(fadeTo(effect.seconds, 0));
    viewDstCard()->runAction(fadeTo(effect.seconds, 255));
    return effect.seconds;
}

/// Answers how long it takes; 0 without materials.
float LEvolveEntryView::dissolveMaterials() {
    float seconds = 0;
    bool isFirst = true;
    for (const Slot& slot : slots) {
        if (!slot.icon->data()) continue;
        // The sound plays once, for the first filled slot, however many materials dissolve.
        if (std::exchange(isFirst, false)) LAudio::playEffect(AudioEffect_t::EvolveMaterialDisappear);
        const Effect effect("eff_evolve_material", slot.placeholder, {}, MATERIAL_EFFECT_ANCHOR);
        // Each slot plays the same sheet, so the last value written holds for all of them.
        seconds = effect.seconds;
        effect.sprite->runAction(sequence(effect.animation, removeSelf()));
        slot.icon->runAction(fadeTo(seconds, 0));
        slot.count->setVisible(false);
        slot.rotatingFrame->setVisible(false);
    }
    return seconds;
}

/// The result stays on show until the next reload.
void LEvolveEntryView::afterEvolve() {
    // Clears the source side by hand and does not call reloadData(), because a reload would also
    // take the result off the page.
    viewSrcCard()->userCard(nullptr);
    memory().evolveSrcCard(nullptr);
    lblSelectCard->setVisible(true);
    src.showStars(0);
    for (engine::Label* label : {src.level, src.hp, src.damage, src.supply}) label->setText("0");
    for (const Slot& slot : slots) slot.clear();
    for (Node* node : costRow()) {
        steady(node);
        node->setVisible(false);
    }

    // Sent after the selection has been cleared, so that listeners meet the finished state.
    memory().dispatchEvent(events::ENHANCE_FINISH);
    closeCover(overlay);
    if (advanceGuide(GUIDE_EVOLVED, GUIDE_NONE)) LDialogView::showConversation(GUIDE_EVOLVED);
    memory().dispatchEvent(events::BAND_CHANGED);
}
