/*
 * Script verbs that set, await and check the guide's conversations. The position and flags live in
 * the shared LMemory, while the open conversation is looked up by its tag in the running scene
 * whenever it is needed. The expecting verbs wait for their condition and throw a Failure when it
 * does not come true; two of them then check the placement of the dialog.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/controls/Button.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Placement.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Long enough for a reveal and a few typed lines.
constexpr double TALK_LIMIT = 20;

// Without the word flags only the conversation changes, and both the game's and the server's flags
// stay as they were.
void setGuide(Session& session, Arguments& arguments) {
    auto* memory = LMemory::SharedInstance();
    memory->curConversationID(static_cast<unsigned>(arguments.number()));
    if (!arguments.accept("flags")) return;
    // Base 0 lets the script write the bits in any C notation: 0x10 is 16, 16 is 16, and 010 is
    // octal 8.
    const auto flags = static_cast<unsigned>(std::stoul(arguments.text(), nullptr, 0));
    // Set in the game first, and also before login; the server's copy follows only once there is a
    // user ID to address it by.
    memory->achievements()->newbieFlag(flags);
    // The earlier screen would have told the server too, whose every copy of the record carries the flags.
    if (memory->userId() == 0) return;
    Json::Value state;
    state["user_id"] = static_cast<Json::UInt>(memory->userId());
    state["achievements"]["newbie_flag"] = flags;
    session.server().control("set", state);
}

void expectGuide(Session& session, Arguments& arguments) {
    const auto expected = static_cast<unsigned>(arguments.number());
    const auto current = [] { return LMemory::SharedInstance()->curConversationID(); };
    if (!session.runUntil([&] { return current() == expected; }))
        throw Failure("the guide is at conversation " + std::to_string(current()));
}

// The result serves as a condition for runUntil, where null means that no conversation is open.
// Callers fetch it anew instead of keeping the pointer, since the dialog or the scene may have
// changed while they waited.
LDialogView* openDialog() {
    return cast<LDialogView>(engine::director().runningScene()->childByTag(LDialogView::TAG));
}

// The conversation counts as pointing when its visible target button covers the center of the
// first node that matches. Both are looked up again at each try, because the dialog and the target
// may appear only while the wait runs.
void expectPointing(Session& session, Arguments& arguments) {
    const Target target(arguments);
    const auto isPointing = [&] {
        const LDialogView* dialog = openDialog();
        const Nodes nodes = session.find(target);
        return dialog && !nodes.empty() && dialog->btnTarget()->isVisible() &&
               dialog->btnTarget()->containsWorldPoint(nodes.front()->worldBoundingBox().center());
    };
    if (!session.runUntil(isPointing, TALK_LIMIT)) throw Failure("the guide does not point at " + target.source());
    // The dialog can be dereferenced here because the condition that just held includes its being
    // open.
    checkGuidePlacement(session, *openDialog());
}

void expectPlaced(Session& session, Arguments&) {
    if (!session.runUntil(openDialog)) throw Failure("no conversation is open");
    checkGuidePlacement(session, *openDialog());
}

void dismiss(Session& session, Arguments&) {
    if (!session.runUntil(openDialog)) throw Failure("no conversation is open");
    openDialog()->close();
    session.settle();
}

// Waits for the records first, since an empty list would make every row of the table look like a
// row of no line. The check then runs both ways, and all mismatches go into a single failure, one
// to a line.
void expectEveryLineConsidered(Session& session, Arguments&) {
    if (!session.runUntil([] { return !LDialogueConfigSpec::getRecords().empty(); }))
        throw Failure("the world's conversations are not loaded");
    std::vector<std::string> lines;
    for (LDialogueConfigSpec* line : LDialogueConfigSpec::getRecords()) lines.push_back(line->content());
    const Coverage coverage = coverageOf(lines);
    std::string missing;
    for (const std::string& line : coverage.linesWithoutRow) missing += "\n  line without a row: \"" + line + "\"";
    for (const std::string& row : coverage.rowsWithoutLine) missing += "\n  row of no line: \"" + row + "\"";
    if (!missing.empty()) throw Failure("the table of what the guide's lines speak of is not whole:" + missing);
}

const Verb verbs[] = {
    {"guide", "ID [flags BITS]", "puts the client's guide at that conversation, as an earlier screen would", setGuide},
    {"guided", "ID", "expects that to be the guide's current conversation", expectGuide},
    {"pointed", "TARGET", "waits until a conversation asks for a tap on the target", expectPointing},
    {"placed", "", "expects the open conversation to leave in sight what its line points at and speaks of",
     expectPlaced},
    {"dismiss", "", "closes the conversation without touching its target", dismiss},
    {"considered", "",
     "expects a row in the table of what the guide's lines speak of for every line of the world's conversations, and a "
     "line for every row",
     expectEveryLineConsidered},
};

}  // namespace
}  // namespace drive
