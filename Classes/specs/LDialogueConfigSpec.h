#pragma once

#include "Classes/specs/SpecTable.h"

/// One line of a conversation.
class LDialogueConfigSpec : public SpecTable<LDialogueConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "dialogue_configs"};
    using SpecTable::SpecTable;

    enum Speaker { SPEAKER_CAPTAIN = -1, SPEAKER_HELPER = -2 };
    enum Side { SIDE_LEFT = 1, SIDE_RIGHT = 2 };

    Column<unsigned> dialogue_id{this, "dialogue_id"};
    Column<int> card_id{this, "card_id"};  ///< the speaker's card, or a Speaker
    TranslatedColumn name{this, "name"};
    TranslatedColumn content{this, "content"};
    Column<int> temp{this, "temp"};  ///< non-zero: waits for the guide's target, not for a tap
    Column<int> show_continue_button{this, "show_continue_button"};
    Column<int> location{this, "location"};      ///< height of the box: 0 bottom, 100 top
    Column<int> char_pos{this, "char_pos"};      ///< a Side
    Column<int> background{this, "background"};  ///< mask style 1 to 3

    static LDialogueConfigSpec* getDialogById(unsigned id);
};
