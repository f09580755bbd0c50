#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmallWithNum;
class LOperationalActivity;
class LUserActivity;

/// The claims that wait for a tier: in the context's elements, the first that names the tier gives the count, also
/// when it is 0.
unsigned propSaleClaims(unsigned expect, const Json::Value& context);

/// A tier of an item sale with the claims that wait, or a way to the deposit shop. Whoever places it gives it a tier
/// and the player's progress before it enters the screen.
class LActPropSaleCellView : public FromLayout<LActPropSaleCellView, "ActPropSaleCellView.ccbi", engine::TableViewCell>,
                             public mlib::MEventDispatcher {
public:
    static constexpr size_t SLOTS = 4;

    Property<Ref<LOperationalActivity>> act;
    Property<Ref<LUserActivity>> userAct;
    Property<Ref<engine::Label>> lblTitle, lblDes;
    Property<Ref<engine::Button>> btnAward, btnBuy;
    Property<Ref<engine::Scale9Sprite>> spriteEnable, spriteDisEnable;
    std::array<Ref<LCardViewSmallWithNum>, SLOTS> cardViews;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAwardTapped();
    void onBuyTapped();
};
