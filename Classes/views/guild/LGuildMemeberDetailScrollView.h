#pragma once

#include "Classes/views/shared/LFadePagerPopup.h"

class LGuildMember;

/// The members of the list one page at a time, in the list's order, turned by a swipe or the arrows.
class LGuildMemeberDetailScrollView
    : public FromLayout<LGuildMemeberDetailScrollView, "GuildMemeberDetailScrollView.ccbi", LFadePagerPopup> {
public:
    static constexpr const char* EVENT_GUILD_LIST_VIEW_REFRESH = "event_guild_list_view_refresh";

    void data(Array<LGuildMember> members, std::size_t index);

private:
    const char* closedEvent() const override { return EVENT_GUILD_LIST_VIEW_REFRESH; }
    std::size_t pageCount() const override { return members.size(); }
    engine::Node* makePage(std::size_t index) override;

    Array<LGuildMember> members;
};
