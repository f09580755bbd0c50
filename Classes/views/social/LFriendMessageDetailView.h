#pragma once

#include "Classes/views/shared/chat/LChatListView.h"
#include "mlib/c++/MEventDispatcher.h"

class LMail;
class LOtherUser;

/// A message of a thread with a friend.
class LFriendMessageCellDetailView
    : public FromLayout<LFriendMessageCellDetailView, "FriendMessageCellDetailView.ccbi", LChatCellView>,
      public mlib::MEventDispatcher {
public:
    Property<Ref<LMail>> mail;

private:
    const char* spriteLayerName() const override { return "messageCellViewSpriteLayer"; }
};

/// The messages between the player and one other player, oldest at the top, and a line to write. It reads the
/// mailbox that other replies keep up to date, and asks the server for nothing but the sending.
class LFriendMessageDetailView
    : public FromLayout<LFriendMessageDetailView, "FriendMessageDetailView.ccbi", LChatListView>,
      public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_FRIEND_MESSAGE_VIEW_CLOSE = "event_friend_message_view_close";

    Property<Ref<LOtherUser>> user;
    Property<Array<LMail>> messages;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSendTapped();

    std::size_t lineCount() const override { return messages() ? messages().size() : 0; }
    LChatCellView::Line lineAt(std::size_t index) const override;
    LChatCellView* createCell() override;
    void prepareCell(LChatCellView* cell, std::size_t index) override;

    Ref<engine::Label> lblName;
};
