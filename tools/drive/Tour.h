#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/utils/Tabs.h"

namespace drive {

class Session;

/// Takes the veteran's account through every built tab and through a fight, as often as wanted, and leaves the account
/// as it found it. It starts and ends on the home screen.
class Tour {
public:
    /// One way to open a tab; a tab with several pages has several.
    struct Stop {
        MainTab tab;
        std::string name;
        engine::Ref<engine::Object> context;
    };

    explicit Tour(Session& session);

    /// The built rows of the tab table that are the game's, by rising id: the driver's own showcases left out.
    static std::vector<MainTab> gameTabs();

    /// Every built row of the tab table.
    const std::vector<Stop>& stops() const { return stops_; }
    /// Only makes the view; it shows and loads its data in the frames that follow.
    void open(const Stop& stop, bool animated);
    /// Back to the home screen.
    void close();
    /// Plays all waves of a stage, its rewards and the way home. `afterFrame` runs for each frame of the battle scene.
    void fight(const std::function<void()>& afterFrame);
    /// Fights, then opens and closes every stop.
    void round(bool isDrawn);

    /// Record ids rise, so the cards above the newest one of before are loot.
    static unsigned newestCard();
    /// Sells the cards above that one, and waits for the sale.
    static void sellCardsAfter(Session& session, unsigned record);

private:
    void listStops();
    void rest();

    Session& session_;
    std::vector<Stop> stops_;
};

}  // namespace drive
