#pragma once

#include "Classes/module/LGuildChatInfo.h"
#include "Classes/views/shared/chat/LChatListView.h"
#include "mlib/c++/MEventDispatcher.h"

/// A line of the guild's chat.
class LGuildChatCellView : public FromLayout<LGuildChatCellView, "GuildChatCellView.ccbi", LChatCellView>,
                           public mlib::MEventDispatcher {
public:
    Property<Ref<LGuildChatInfo>> chatInfo;
};

/// The guild's chat: the cached lines and those that the five-second poll brings, and the player's own.
class LGuildChatView : public FromLayout<LGuildChatView, "GuildChatView.ccbi", LChatListView>,
                       public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_GUILD_CHAT_RELOAD = "EVENT_GUILD_CHAT_RELOAD";

    Property<Array<LGuildChatInfo>> messages{Array<LGuildChatInfo>::create()};

    void refreshView();
    /// Appends what the cache holds beyond the newest line shown, and answers how many.
    unsigned refreshMessages();
    void reloadData();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onSendTapped();

    std::size_t lineCount() const override { return messages().size(); }
    LChatCellView::Line lineAt(std::size_t index) const override;
    std::string textAt(std::size_t index) const override { return messages()[index]->message(); }
    LChatCellView* createCell() override;
    void prepareCell(LChatCellView* cell, std::size_t index) override;

    Ref<engine::Label> lblName;
    unsigned newestShown = 0;
};
