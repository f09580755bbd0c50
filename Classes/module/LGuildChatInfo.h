#pragma once

#include "Classes/module/DisplayName.h"
#include "Classes/module/LData.h"

#include <string>

class LGuildMember;

/// One line of the guild chat.
class LGuildChatInfo : public LData<LGuildChatInfo> {
public:
    void parseJson(JsonView json);

    /// The name to show: a default one while the player has chosen none.
    std::string nickname() const { return displayName(nickname_, randomId()); }
    void nickname(std::string name) { nickname_ = std::move(name); }

    Property<unsigned> guildId;
    Property<unsigned> chatId;
    Property<unsigned> userId;
    Property<unsigned> timestamp;
    Property<std::string> message;
    Property<Ref<LGuildMember>> user;  ///< The writer, once the chat screen has looked them up.
    Property<bool> isVip;
    Property<unsigned> randomId;

private:
    std::string nickname_;
};
