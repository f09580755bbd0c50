#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class LOtherUser;
class LProfessionViewSmall;
class LUserCardViewSmall;

/// What every player's row shows: the background, the captain, the level, the name and the VIP sign.
class LUserCellViewCommon : public FromLayout<LUserCellViewCommon, "UserCellViewCommon.ccbi">,
                            public mlib::MEventDispatcher {
public:
    enum CellState : unsigned { OtherPlayer = 0, HostPlayer = 1 };
    enum CellFlag : unsigned {
        Plain = 0,
        FriendSearchResult = 1,
        FriendRequest = 2,
        NotesCaptainFamily = 3,  ///< opening the captain's detail tells the client state its family
        ApplicationToHandle = 4,
    };

    static constexpr unsigned LAST_MEDAL_RANK = 3;

    /// A medal for the first ranks, else a shield with the number on it.
    static void updateRank(unsigned rank, engine::Sprite* rankSprite, engine::Node* rankLabel);
    static bool isHostPlayer(const LOtherUser* user);

    Property<Ref<LOtherUser>> otherUser;
    Property<CellFlag> cellFlag;

    Property<Ref<engine::Scale9Sprite>> spriteBG;
    Property<Ref<LUserCardViewSmall>> viewCard;
    Property<Ref<LProfessionViewSmall>> viewProfession;
    Property<Ref<engine::Label>> lblLevel;
    Property<Ref<engine::Label>> lblName;
    Property<Ref<engine::Sprite>> spriteVIP;

    CellState getCellState() const { return cellState; }
    void setCellState(CellState state);
    virtual void reloadData();
    void onDetailTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showName();
    void showVipSign();

    CellState cellState = OtherPlayer;
};
