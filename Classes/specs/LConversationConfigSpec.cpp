/*
 * Finds a conversation by id and turns its list of line ids into the dialogue rows themselves.
 */
#include "Classes/specs/LConversationConfigSpec.h"

#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/specs/SpecHelpers.h"
#include "mlib/ccext/MAnalysisManager.h"

LConversationConfigSpec* LConversationConfigSpec::getConversationById(unsigned id) {
    return findBy(&LConversationConfigSpec::conversation_id, id);
}

Array<LDialogueConfigSpec> LConversationConfigSpec::getDialogs() const {
    Array<LDialogueConfigSpec> lines;
    if (dialogue().empty()) return lines;
    for (const unsigned id : specs::splitNumbers(dialogue())) {
        if (auto* line = LDialogueConfigSpec::getDialogById(id)) {
            lines.add(line);
        } else {
            MAnalysisManager::sharedInstance()->logError("specError.dialogs", "dialogId:" + std::to_string(id));
        }
    }
    return lines;
}
