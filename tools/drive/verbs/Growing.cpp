// A player who grows the team at the altar between fights, by touch.

#include <iostream>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LMainSpec.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Longer than the slowest enhancement's count of levels.
constexpr double GROWING_TIME = 60;
/// More than the cards of a team.
constexpr int MOST_CARDS = 8;
/// Rounds of feeding one card; each is a full set of materials.
constexpr int MOST_FEEDS = 6;

class Grower {
public:
    explicit Grower(Session& session) : session(session) {}

    void growTeam() {
        if (!sees("LHomeView")) perform("tap btnHomeStage");
        perform("tap btnAltar");
        perform("see LMainSceneGrowthView");
        session.run(1);
        if (!sees("LEnhancePreviewView")) perform("tap LMainSceneGrowthView btnEnhance");
        perform("see LEnhancePreviewView");
        for (int cell = 0; cell < MOST_CARDS && hasMaterials; ++cell) {
            if (!chooseTarget(cell)) break;
            feed();
        }
        evolveTeam();
        perform("tap btnHomeStage");
        describeTeam();
    }

private:
    engine::Node* sees(const std::string& words) { return session.sees(words); }

    bool shows(const std::string& words) {
        return session.runUntil([&] { return sees(words) != nullptr; });
    }

    void perform(const std::string& line) {
        std::cout << "        " << line << std::endl;
        session.perform(line);
    }

    static LUserCard* target() { return LMemory::SharedInstance()->enhanceTargetCard(); }

    static bool isInTeam(const LUserCard* card) {
        const LUserFormation* team = LMemory::SharedInstance()->formation();
        return card && team && team->contains(card->recordId());
    }

    static bool isAtTop(const LUserCard* card) { return card->level() >= card->maxLevel(); }

    /// The list shows the team first; a card outside it ends the round.
    bool chooseTarget(int cell) {
        perform("tap btnSelectCard");
        const std::string row = "LCardCellViewBase[" + std::to_string(cell) + "]";
        if (!shows(row)) {
            // Fewer cards than places: the player leaves the list as it is.
            perform("tap onBackTapped");
            return false;
        }
        perform("tap " + row);
        perform("see LEnhancePreviewView");
        return isInTeam(target());
    }

    void feed() {
        for (int round = 0; round < MOST_FEEDS && !isAtTop(target()); ++round) {
            perform("tap btnAutoAdd");
            session.run(0.5);
            if (dismissAlert()) {
                hasMaterials = false;
                return;
            }
            perform("tap LEnhancePreviewView onEnhanceTapped");
            session.run(0.5);
            if (dismissAlert()) return;
            perform("gone MPopupContainer within " + std::to_string(int(GROWING_TIME)));
        }
    }

    /// Every card of the team at its top level takes its next form, when the bag holds its materials.
    void evolveTeam() {
        perform("tap LMainSceneGrowthView btnEvolve");
        for (int attempt = 0; attempt < MOST_CARDS; ++attempt) {
            perform("tap btnSrcCard");
            if (!shows("LCardCellViewBase[0]")) return;
            perform("tap LCardCellViewBase[0]");
            const LUserCard* card = LMemory::SharedInstance()->evolveSrcCard();
            if (!isInTeam(card) || !isAtTop(card) || !card->mainSpec() || card->mainSpec()->evolveTo() == 0) return;
            perform("tap LEvolveEntryView onEvolveTapped");
            session.run(0.5);
            if (dismissAlert()) return;
            perform("gone MPopupContainer within " + std::to_string(int(GROWING_TIME)));
            session.run(5);
        }
    }

    static void describeTeam() {
        const LMemory* memory = LMemory::SharedInstance();
        std::cout << "        the team:";
        for (const unsigned recordId : memory->formation()->slots())
            if (const LUserCard* card = memory->getUserCard(recordId))
                std::cout << " " << card->cardId() << " at " << card->level() << "/" << card->maxLevel();
        std::cout << std::endl;
    }

    /// An alert, or the prompt that coins ran out: the player leaves it for now.
    bool dismissAlert() {
        if (sees("LCoinPromptView")) {
            perform("tap LCoinPromptView onClickOK");
            hasMaterials = false;
            return true;
        }
        if (!sees("LAlertView")) return false;
        perform("tap LAlertView Button");
        return true;
    }

    Session& session;
    bool hasMaterials = true;
};

const Verb verbs[] = {
    {"grow", "", "at the altar, feeds each card of the team what auto-add finds, and evolves those at their top level",
     [](Session& session, Arguments&) { Grower(session).growTeam(); }},
};

}  // namespace
}  // namespace drive
