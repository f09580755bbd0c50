#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/Json.h"
#include "mlib/c++/MEventDispatcher.h"

class LPVPRecord;
class LPVPSignUp;
class LUserCardViewMedium;

/// One side of a tournament match: the captain, name, level, server and ability, or that nobody is there, as a bye
/// or because the opponent is still to be drawn.
class LPVPSingleCellView : public FromLayout<LPVPSingleCellView, "PVPSingleCellView.ccbi"> {
public:
    /// Null is nobody.
    void parseSignUp(const LPVPSignUp* entrant);
    /// A fighter of a record; an empty object is nobody.
    void parseInfo(JsonView info);
    void isWaiting(bool waiting) { this->waiting = waiting; }
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;

    bool hasPlayer = true;
    bool waiting = false;
    std::string name, serverName;
    unsigned level = 0, battleAbility = 0, captainCard = 0;
    bool isLegend = false;

    Ref<engine::Layer> layerInfo;
    Ref<engine::Label> lblName, lblLevel, lblServer, lblAbility, lblDes;
    Ref<LUserCardViewMedium> viewCard;
};

/// One match of the tournament: the round, the player on top and his opponent below, and once it is fought its
/// result and a replay. It draws a fought match from its record or a coming one from the two entrants.
class LPVPCellView : public FromLayout<LPVPCellView, "PVPCellView.ccbi", engine::TableViewCell>,
                     public mlib::MEventDispatcher {
public:
    /// The tournament's status; only the preparation, 2, changes what is shown.
    Property<unsigned> status;
    Property<unsigned> round;
    Property<unsigned> selfId;
    Property<bool> isUseRecord;
    Property<Ref<LPVPRecord>> pvpRecord;
    Property<Ref<LPVPSignUp>> infoTop;
    Property<Ref<LPVPSignUp>> infoBtm;
    /// The player's result, worked out by reloadData from the record.
    Property<bool> isWon;

    void reloadData();
    void onPlayTapped();

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lbTitle;
    Ref<LPVPSingleCellView> playerTop, playerBtm;
    Ref<engine::Button> btnPlay;
    Ref<engine::Sprite> spriteVictory;
};
