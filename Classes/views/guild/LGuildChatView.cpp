/*
 * Shows the guild chat out of the message cache in LMemory and keeps it current by polling. Once
 * the page has opened, the cached lines are copied into messages, the table is built from them and
 * the poll starts. An answer to the poll only dispatches a reload event; the open view hears it
 * and appends the lines it does not have yet. A sent message takes the same last step directly,
 * through reloadData.
 */
#include "Classes/views/guild/LGuildChatView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LGuildChatView> LGuildChatViewLoader;
const LayoutLoader<LGuildChatCellView> LGuildChatCellViewLoader;

namespace {

constexpr float POLL_SECONDS = 5;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LGuildChatView::bind(Bindings& layout) {
    LChatListView::bind(layout);
    layout.member("lblName", lblName);
    layout.tap("onBackTapped", [this] { mlib::MScreenManager::closePopup(this); });
    layout.tap("onSendTapped", this, &LGuildChatView::onSendTapped);
}

void LGuildChatView::onEnter() {
    FromLayout::onEnter();
    // The listener stands before the first poll goes out, and onExit removes it again, so the two
    // must stay paired.
    memory().addEventListener(EVENT_GUILD_CHAT_RELOAD, this, &LGuildChatView::reloadData);
    // Legends' names are drawn in their colours.
    LMessageCenter::SharedInstance()->getLegendRecords()->send();
}

void LGuildChatView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    if (const LGuild* guild = memory().guild()) lblName->setText(guild->name());
    setSendButtonEnable();
    // The table counts its rows from messages, so they must be filled before it reloads.
    refreshMessages();
    tableView()->reloadData();
    scrollToNewest();
    schedule(
        "refreshView", [this] { refreshView(); }, POLL_SECONDS);
    // One request goes out now, in addition to the scheduled ones.
    refreshView();
}

void LGuildChatView::onExit() {
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

void LGuildChatView::refreshView() {
    auto* request = LMessageCenter::SharedInstance()->getGuildChatMessages(memory().maxChatId());
    // The answer only tells the cache; a closed chat hears nothing of it.
    request->onSuccess([] { memory().dispatchEvent(EVENT_GUILD_CHAT_RELOAD); });
    request->sendInBackground();
}

unsigned LGuildChatView::refreshMessages() {
    unsigned appended = 0;
    for (LGuildChatInfo* line : memory().guildChatMessages()) {
        // Ids must rise along the cache. With newestShown at 7 and cached ids 6, 7 and 8, only 8
        // is appended; a lower id that arrived later would stay out.
        if (line->chatId() <= newestShown) continue;
        messages().add(line);
        newestShown = line->chatId();
        ++appended;
    }
    // While the chat is open, everything cached counts as read, even when nothing was appended.
    memory().maxChatIdRead(memory().maxChatId());
    memory().save();
    return appended;
}

void LGuildChatView::reloadData() {
    // Lines only ever come after those shown.
    refreshMessages();
    addLines();
}

void LGuildChatView::onSendTapped() {
    const std::string text = textView()->getText();
    if (text.empty()) return;
    auto* request = LMessageCenter::SharedInstance()->sendGuildChatMessage(text, memory().maxChatId());
    // The reference keeps the view alive until the answer. The text is cleared only on success, so
    // a failed message stays in the box.
    request->onSuccess([self = Ref(this)] {
        self->textView()->setText("");
        self->reloadData();
    });
    request->send();
}

LChatCellView::Line LGuildChatView::lineAt(std::size_t index) const {
    LGuildChatInfo* line = messages()[index];
    // The member is looked up each time a line is asked for, so the line follows the cached member
    // list.
    line->user(memory().getGuildMemberById(line->userId()));
    const LUser* player = memory().hostProfile();
    return {.name = line->nickname(),
            .isVip = line->isVip(),
            .isOwn = player && line->userId() == player->userId(),
            .time = line->timestamp(),
            .text = line->message()};
}

LChatCellView* LGuildChatView::createCell() {
    return LGuildChatCellView::createWithCCB(director().winSize());
}

void LGuildChatView::prepareCell(LChatCellView* cell, std::size_t index) {
    // Hands the cell the whole record, beyond the plain fields that lineAt gives.
    if (auto* guildCell = dynamic_cast<LGuildChatCellView*>(cell)) guildCell->chatInfo(messages()[index]);
}
