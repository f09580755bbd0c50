// A player who does as the game asks: reads on, taps what is pointed at, and walks through fights and their results.

#include <algorithm>
#include <iostream>

#include "Classes/specs/CampaignProgress.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTalkLayer.h"
#include "engine/base/Text.h"
#include "engine/controls/Button.h"
#include "engine/text/Label.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Placement.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Virtual seconds, as are the next three.
constexpr double GLANCE = 0.5;
/// Longer than any run of fights.
constexpr double IDLE_LIMIT = 600;
/// A line is typed out within this, and an entrance is over.
constexpr double READING_TIME = 1;
/// When nothing has been asked of the player for so long, the guide has let go.
constexpr double REST = 4;
/// After the last fight of a `clear`, the guide may first lead the player back to the map.
constexpr double LAST_REST = 10;
constexpr int MOST_MOVES = 300;

/// What a player does on seeing something, when no conversation is open. The first that applies is done.
constexpr struct {
    const char* sight;
    const char* move;
} HABITS[] = {
    // The travelling merchant's offer, which stands over anything and has no way out but to look at the pack.
    {"LCustomGiftPackTriggerView", "tap LCustomGiftPackTriggerView btnOpen"},
    {"LCustomGiftPackView", "tap LCustomGiftPackView onCloseTapped"},
    {"LandingScene", "tap LandingScene onPlayTapped"},
    {"LFriendAddPromptView", "tap LFriendAddPromptView onCancelTapped"},
    {"LCampaignRewardView", "tap 50%,8%"},
    {"LNewCardObtainView", "tap 50%,8%"},
    {"CampaignScene btnGo", "tap btnGo"},
    {"LCandidatesView", "tap LUserCellViewForFriendHelp[0]"},
    {"LBandAdjustmentView", "tap LBandAdjustmentView btnFight"},
};

/// The tab of the campaigns' map that shows each line that `clear` plays.
constexpr struct {
    unsigned type;
    const char* tab;
} LINES[] = {
    {CAMPAIGN_NORMAL, "btnNormal"},
    {CAMPAIGN_ELITE, "btnElite"},
};

/// The next stage of a line of campaigns. Its very last stage stays the next one once it is won, so a cleared
/// campaign counts as one stage further.
std::pair<unsigned, unsigned> progress(unsigned type) {
    const CampaignProgress line = CampaignProgress::ofPlayer(type);
    if (line.campaign != 0 && line.lastCleared >= line.campaign) return {line.campaign, line.stage + 1};
    return {line.campaign, line.stage};
}

class Follower {
public:
    /// Takes the options that both verbs begin with.
    Follower(Session& session, Arguments& arguments)
        : session(session), restarts(arguments.accept("restarting")), takesPictures(arguments.accept("shooting")) {
        if (!session.hasStarted()) session.boot();
    }

    void playUntil(const Target& goal) {
        while (session.find(goal).empty()) move();
    }

    void clear(std::pair<unsigned, unsigned> stage) {
        const LCampaignConfigSpec* campaign = LCampaignConfigSpec::getCampaignById(stage.first);
        const auto line = std::find_if(std::begin(LINES), std::end(LINES),
                                       [&](const auto& line) { return campaign && line.type == campaign->type(); });
        if (line == std::end(LINES))
            throw Failure(engine::format("campaign %u is none of the normal or elite ones", stage.first));
        type = line->type;
        tab = line->tab;
        for (;;) {
            while (idle < (progress(type) > stage ? LAST_REST : REST) || !sees("MainScene")) move();
            if (progress(type) > stage) return;
            perform(wayToNextStage());
            countMove();
        }
    }

private:
    engine::Node* sees(const std::string& words) { return session.sees(words); }

    std::string wayToNextStage() {
        const auto [campaign, stage] = progress(type);
        const LStageConfigSpec* next = LStageConfigSpec::getStage(campaign, stage);
        if (!next) throw Failure(engine::format("the line leads on to stage %u-%u, which is none", campaign, stage));
        const std::string row = "LStageCellView has " + drive::quoted(next->info());
        const std::string land =
            "LCampaignMapCellView has " + drive::quoted(LCampaignConfigSpec::getCampaignById(campaign)->name());
        if (sees("LEventsView")) return "tap LEventsView btnClose";
        if (sees(row)) return "tap " + row;
        if (sees("LStageView")) return "tap LStageView btnBack";
        if (!sees("LHomeView")) return "tap btnHomeStage";
        if (!sees("LCampaignEntry")) return "tap btnNavCamp";
        if (!cast<engine::Control>(sees(std::string("LCampaignEntry ") + tab))->isSelected())
            return std::string("tap ") + tab;
        return sees(land) ? "tap " + land : "tap btnPageNext";
    }

    void perform(const std::string& line) {
        note(line);
        session.perform(line);
    }

    void countMove() {
        idle = 0;
        if (++moves > MOST_MOVES) throw Failure("the game leads in a circle");
    }

    void move() {
        if (react()) return countMove();
        if (sees("CampaignScene viewLost")) throw Failure("the fight is lost");
        if ((idle += GLANCE) > IDLE_LIMIT) throw Failure("the game shows no way on");
        session.run(GLANCE);
    }

    bool react() {
        if (auto* dialog = cast<LDialogView>(sees("LDialogView"))) return answer(Ref(dialog));
        for (const auto& habit : HABITS) {
            if (!sees(habit.sight)) continue;
            session.run(READING_TIME);
            if (sees("LDialogView") || !sees(habit.sight)) return true;
            perform(habit.move);
            return true;
        }
        return false;
    }

    bool answer(const Ref<LDialogView>& dialog) {
        session.run(READING_TIME);
        if (!dialog->isRunning()) return true;
        const auto showAll = [&] { tap(session, {dialog->btnShowAllText()->worldBoundingBox().center()}); };
        if (dialog->btnShowAllText()->isVisible() && !dialog->talkLayer()->isHasAllDisplayed()) {
            showAll();
            return true;
        }

        // Every line is read whole, and stands over the screen clear of what it speaks of, not only the last.
        const auto conversation = static_cast<int>(dialog->dialogSpecs().first()->dialogue_id());
        note(std::to_string(conversation) + " " + dialog->lblText()->text());
        checkGuidePlacement(session, *dialog);
        if (!dialog->isRunning()) return true;
        if (dialog->btnShowAllText()->isVisible() && !dialog->btnTarget()->isVisible()) {
            showAll();
            return true;
        }
        if (restarts) restartOnceAt(conversation);
        if (!dialog->btnTarget()->isVisible())
            session.perform("tap 50%,50%");
        else if (sees("LBandAdjustmentView spritLock") && sees("LUserCardViewMedium[4] spriteCaptain"))
            session.perform("drag LUserCardViewMedium[4] to LUserCardViewMedium[1]");
        else
            tap(session, {dialog->btnTarget()->worldBoundingBox().center()});
        return true;
    }

    void restartOnceAt(int conversation) {
        auto& done = session.plan().interruptions;
        if (std::find(done.begin(), done.end(), conversation) != done.end()) return;
        done.push_back(conversation);
        std::cout << "        restart" << std::endl;
        session.restart();
    }

    void note(const std::string& step) {
        static int count = 0;
        std::cout << "        " << step << std::endl;
        if (takesPictures) session.shoot(engine::format("step-%03d", ++count));
    }

    Session& session;
    bool restarts;
    bool takesPictures;
    /// The line of campaigns that `clear` plays, and the map's tab that shows it.
    unsigned type = CAMPAIGN_NORMAL;
    const char* tab = "btnNormal";
    double idle = 0;
    int moves = 0;
};

void follow(Session& session, Arguments& arguments) {
    Follower follower(session, arguments);
    if (!arguments.accept("until")) throw Failure("say until what");
    follower.playUntil(Target(arguments));
}

void clear(Session& session, Arguments& arguments) {
    Follower follower(session, arguments);
    const auto campaign = static_cast<unsigned>(arguments.number());
    follower.clear({campaign, static_cast<unsigned>(arguments.number())});
}

const Verb verbs[] = {
    {"follow", "[restarting] [shooting] until TARGET",
     "plays as the game leads; may restart once at each conversation, or take a picture of each step", follow},
    {"clear", "[restarting] [shooting] CAMPAIGN STAGE",
     "the same, and chooses stage after stage of the normal or the elite map until that one is won and the guide has "
     "had its say",
     clear},
};

}  // namespace
}  // namespace drive
