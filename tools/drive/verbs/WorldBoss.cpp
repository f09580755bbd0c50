// Opens the world boss's kill popups, which no screen opens, on the running game.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/views/worldboss/LKillWorldBossViews.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Three of the player's cards, which the pager can show, and coins, which it cannot.
Array<LReward> sampleRewards() {
    LMemory* memory = LMemory::SharedInstance();
    auto rewards = Array<LReward>::create();
    const Array<LUserCard> cards = memory->mainCards();
    for (size_t index = 0; cards && index < cards.size() && index < 3; ++index)
        rewards.add(LReward::create(cards[index]));
    rewards.add(LReward::create(LReward::Coin, 5000));
    return rewards;
}

void openKillPopup(Session& session, Arguments& arguments) {
    const std::string kind = arguments.text();
    if (kind == "victory") {
        auto* popup = LKillWorldBossVectoryView::createWithCCB(engine::winSize());
        popup->rewards(sampleRewards());
        mlib::MScreenManager::popup(popup);
    } else if (kind == "failure") {
        mlib::MScreenManager::popup(LKillWorldBossFailureView::createWithCCB(engine::winSize()));
    } else {
        throw Failure("victory or failure, not " + kind);
    }
    session.settle();
}

const Verb verbs[] = {
    {"killpopup", "victory|failure",
     "opens the world boss's kill popup: the victory with three of the player's cards and coins, or the "
     "failure with the life of the player's boss",
     openKillPopup},
};

}  // namespace
}  // namespace drive
