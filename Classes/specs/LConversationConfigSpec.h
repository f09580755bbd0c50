#pragma once

#include "Classes/specs/SpecTable.h"

class LDialogueConfigSpec;

/// A scripted conversation.
class LConversationConfigSpec : public SpecTable<LConversationConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "conversation_configs"};
    using SpecTable::SpecTable;

    Column<unsigned> conversation_id{this, "conversation_id"};
    TranslatedColumn name{this, "name"};
    Column<std::string> dialogue{this, "dialogue"};  ///< comma-separated line ids

    static LConversationConfigSpec* getConversationById(unsigned id);
    /// The lines in playing order; a null array when there are none.
    Array<LDialogueConfigSpec> getDialogs() const;
};
