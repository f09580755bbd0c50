/*
 * Script verbs that open the card and reward popups directly, with contents written in the script.
 * The reward verbs turn their quoted text into rewards with one shared parser and differ in what
 * they hand to the view. Each verb settles the session last.
 */
#include "Classes/module/LReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/views/cards/LCardBreakDownView.h"
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/cards/LMainCapacityPromptView.h"
#include "Classes/views/cards/LNewCardObtainView.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

void reveal(Session& session, Arguments& arguments) {
    // The view gets new rewards, built from only the type and value of each parsed preview.
    Array<LReward> obtained;
    for (const LReward* preview : LReward::parsePreviewRewards(arguments.text()))
        obtained.add(LReward::createById(preview->type(), preview->value()));
    LNewCardObtainView::open(obtained, nullptr);
    session.settle();
}

void inspect(Session& session, Arguments& arguments) {
    // Only the first reward of the text is used; further ones are ignored.
    LReward::showDetail(LReward::parsePreviewRewards(arguments.text()).first());
    session.settle();
}

void browse(Session& session, Arguments& arguments) {
    // The element type is the general engine::Object because the list can mix kinds: a reward's
    // context where it has one, otherwise the reward itself.
    Array<engine::Object> entries;
    for (LReward* reward : LReward::parsePreviewRewards(arguments.text()))
        entries.add(reward->context() ? reward->context() : reward);
    LCardScrollView::open(entries, 0);
    session.settle();
}

void showYield(Session& session, Arguments& arguments) {
    auto* view = LCardBreakDownView::createWithCCB(engine::winSize());
    // The first number is the prop and the second the count, so "yield 301 5" shows prop 301 with
    // a count of 5. The prop's own amount stays 1 either way.
    view->prop(LUserProp::create(static_cast<unsigned>(arguments.number()), 1));
    view->count(static_cast<unsigned>(arguments.number()));
    mlib::MScreenManager::popup(view);
    session.settle();
}

void checkBag(Session& session, Arguments&) {
    LMainCapacityPromptView::showIfBagIsFull();
    session.settle();
}

const Verb verbs[] = {
    {"reveal", "\"REWARDS\"", "reveals them as new cards", reveal},
    {"inspect", "\"REWARD\"", "opens its detail", inspect},
    {"browse", "\"REWARDS\"", "opens the viewer that pages through their details", browse},
    {"yield", "PROP COUNT", "reports the yield of a breakdown", showYield},
    {"checkbag", "", "checks the bag, as before a fight", checkBag},
};

}  // namespace
}  // namespace drive
