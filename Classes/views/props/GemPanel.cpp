/*
 * Shows one gem stack in bound labels, an icon and a pair of fuse buttons, and opens the batch
 * fusion popup for a stack. bind comes first, because the other methods use the bound members
 * without checking them. draw stores the name of the gem one level up, and the congratulation
 * after a batch reads that name, so the stack passed to openBatchFuse should be the one drawn
 * last. The cost of one fuse goes to the shared LMemory, not to a member here.
 */
#include "Classes/views/props/GemPanel.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/props/GemRules.h"
#include "Classes/views/props/LGemBatchFuseView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;
using mlib::trf;

namespace {

constexpr float GAP = 5;
constexpr float BUTTON_GAP = 10;
constexpr float FUSED_SECONDS = 1.5f;
constexpr float NOT_ENOUGH_SECONDS = 1.0f;

}  // namespace

void GemPanel::bind(engine::Bindings& layout, const char* fuseName) {
    layout.member("lblName", lblName);
    layout.member("lblDesc", lblDesc);
    layout.member("viewProp", viewProp);
    layout.member(fuseName, btnFuse);
    layout.member("btnFuseDisable", btnFuseDisable);
    layout.member("spSeperatorDesc", spSeperatorDesc);
    layout.tap("onFuseDisableTapped", [] { LTextTooltipView::show(tr("当前符石数不足4块。"), NOT_ENOUGH_SECONDS); });
}

void GemPanel::load() {
    // The stack is read when the icon is tapped, not when the listener is added, so the detail
    // matches the latest draw. An icon without a stack or prop ignores the tap.
    viewProp->addEventListener(LPropViewSmall::EVENT_TAPPED, [this] {
        LUserProp* stack = viewProp->data();
        if (!stack || !stack->getProp()) return;
        if (auto* detail = screens::createPropDetail(stack->getProp())) mlib::MScreenManager::popup(detail);
    });
}

// A null stack, or one without a prop, still reaches the icon, but the texts, the buttons and the
// shared cost keep their previous values.
void GemPanel::draw(LUserProp* stack) {
    viewProp->data(stack);
    const LPropSpec* gem = stack ? stack->getProp() : nullptr;
    if (!gem) return;
    lblName->setText(gem->name());
    lblDesc->setText(gem->desc());
    const LGemConfigSpec* row = gems::configOf(gem);
    // Set before the early return below, so a gem that cannot be fused does not leave the previous
    // gem's cost behind. A missing row or a negative cost counts as 0.
    LMemory::SharedInstance()->_cost(row ? static_cast<unsigned>(std::max(row->fuse_cost(), 0)) : 0);
    const LPropSpec* next = gems::nextLevel(gem);
    if (!row || !next) {
        btnFuse->setVisible(false);
        btnFuseDisable->setVisible(false);
        return;
    }
    nextName = next->name();
    // A stack of 3 shows the grey button and a stack of 4 the green one, never both.
    const bool enough = stack->amount() >= gems::PER_FUSE;
    btnFuse->setVisible(enough);
    btnFuseDisable->setVisible(!enough);
}

// Each position builds on the one set before it, so the order matters: name, separator,
// description, then the green button and the grey. With the right button at x 300, 100 wide and
// scaled to 0.8, the fuse buttons go to 300 - 80 - 10 = 210.
void GemPanel::adjust(engine::Node* rightButton) {
    const Point name = lblName->position();
    spSeperatorDesc->setPosition({name.x, name.y - (lblName->height() + GAP)});
    lblDesc->setPosition({name.x, spSeperatorDesc->positionY() - (spSeperatorDesc->height() + GAP)});
    btnFuse->setPositionX(rightButton->positionX() - rightButton->width() * rightButton->scaleX() - BUTTON_GAP);
    // The grey button stands in for the green one, so it stands where the green one does.
    btnFuseDisable->setPositionX(btnFuse->positionX());
}

void GemPanel::openBatchFuse(LUserProp* stack, engine::Object* owner, std::function<void()> done) {
    // The reference is kept after the popup closes, until the next call replaces it.
    batchFuse = LGemBatchFuseView::createWithCCB(engine::winSize());
    batchFuse->currentProp(stack);
    batchFuse->addEventListener(
        LGemBatchFuseView::EVENT_GEM_BATCH_FUSE,
        [this, done = std::move(done)](mlib::MEvent* event) {
            const auto* result = event->context<GemBatchFuseResult>();
            // Stored before done runs, so a callback that asks fusedCount() gets this batch's
            // number. An event without a result counts as 0.
            fused = result ? result->count : 0;
            LTextTooltipView::show(trf("恭喜，您获得 %s × %u", nextName, fused), FUSED_SECONDS);
            if (done) done();
        },
        owner);
    mlib::MScreenManager::popupWithAnimation(batchFuse);
}
