/*
 * Lists the player's spirits and hands the tapped one on. The list is built and filled once on
 * loading; reloadData then swaps it with the empty layer, at the end of the enter transition and
 * when the tab is shown. A tap either asks the server for a new captain or passes the spirit to
 * the page in spiritView, and both paths end by popping the tab. While the guide conversation is
 * open, the list is frozen.
 */
#include "Classes/views/spirits/LSpiritSelectView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/spirits/LSpiritListView.h"
#include "Classes/views/spirits/LSpiritView.h"

const LayoutLoader<LSpiritSelectView> LSpiritSelectViewLoader;

namespace {
constexpr unsigned CONVERSATION_SELECTION = 62;
constexpr unsigned CONVERSATION_CAPTAIN = 63;
}  // namespace

void LSpiritSelectView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("emptyLayer", emptyLayer);
    layout.tap("onBackTapped", this, &LSpiritSelectView::onBackTapped);
}

void LSpiritSelectView::onLoaded() {
    tableView_ = LSpiritListView::create(tableViewContent()->contentSize(), LSpiritListView::TypeSelect);
    // The anchor has to count here, or the middle position below would not centre the list.
    tableView_->setIgnoresAnchorForPosition(false);
    tableView_->setAnchorPoint({0.5f, 0.5f});
    tableView_->setPosition(tableViewContent()->width() / 2, tableViewContent()->height() / 2);
    tableViewContent()->addChild(tableView_.get());
    tableView_->addEventListener(LSpiritListView::EVENT_SPIRIT_CELL_TAPPED, this, &LSpiritSelectView::onCellTapped);
    tableView_->spirits(LMemory::SharedInstance()->getUserSpirits());
}

void LSpiritSelectView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LSpiritSelectView::reloadData() {
    const bool hasSpirits = !tableView_->spirits().empty();
    tableView_->setVisible(hasSpirits);
    emptyLayer()->setVisible(!hasSpirits);
    if (hasSpirits) tableView_->reloadData();
}

void LSpiritSelectView::onCellTapped(mlib::MEvent* event) {
    auto* row = event->target<LSpiritSelectCellView>();
    LUserSpirit* spirit = row ? row->spiritCard() : nullptr;
    if (!spirit) return;
    if (updateCaptain()) {
        auto* request = LMessageCenter::SharedInstance()->setSpiritCaptain(spirit->recordId());
        // The tab closes only on success; after a failed request the list stays open for another
        // choice.
        request->onSuccess([] { MainScene::popTab(); });
        request->send();
        return;
    }
    // The page gets its spirit before the tab is popped, so it is already redrawn when it comes
    // back into view.
    if (spiritView()) spiritView()->userSpirit(spirit);
    MainScene::popTab();
}

void LSpiritSelectView::onBackTapped() {
    MainScene::popTab();
}

void LSpiritSelectView::onTabShown() {
    if (LMemory::SharedInstance()->curConversationID() != CONVERSATION_SELECTION) return reloadData();
    auto* first = cast<LSpiritSelectCellView>(tableView_->cellAt(0));
    if (!first) return;
    tableView_->setDirection(engine::ScrollView::Direction::None);
    first->viewCard()->btn()->setEnabled(false);
    // The closing callback needs this cell to enable its button again, so a reference keeps it
    // alive until then.
    Ref<LSpiritSelectCellView> row(first);
    guide::whenClosed(LDialogView::showConversation(CONVERSATION_SELECTION, first), [self = Ref(this), row] {
        self->tableView_->setDirection(engine::ScrollView::Direction::Vertical);
        row->viewCard()->btn()->setEnabled(true);
        LMemory::SharedInstance()->curConversationID(CONVERSATION_CAPTAIN);
    });
}
