#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildChatInfo.h"
#include "Classes/views/guild/LGuildChatView.h"
#include "tests/support/ViewTest.h"

namespace {

using GuildChat = support::ViewTest;

// Each merge of the chat into its list stores the client state with its lines, also when every line was read before.
TEST_F(GuildChat, EveryMergeKeepsTheLinesWithTheClientState) {
    memory.lastServerId(12);
    memory.save();
    memory.guildChatMessages(parseAll<LGuildChatInfo>(R"([{"chat_id": 3, "message": "Привет"}])"));
    memory.maxChatId(3);
    memory.maxChatIdRead(3);

    const Ref<LGuildChatView> chat = LGuildChatView::createWithCCB(engine::winSize());
    EXPECT_EQ(chat->refreshMessages(), 1u);
    const Json::Value kept = memory.getMemoryField(12, "guildchatmessages");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["chat_id"].asUInt(), 3u);

    // A merge that brings nothing new stores the state all the same.
    memory.guildChatMessages(Array<LGuildChatInfo>::create());
    EXPECT_EQ(chat->refreshMessages(), 0u);
    EXPECT_EQ(memory.getMemoryField(12, "guildchatmessages").size(), 0u);
}

}  // namespace
