#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LConnectInfo;

/// A row of the settings menu: one way to register, log in or bind an account, or the account that is bound.
class LRegistCellView : public FromLayout<LRegistCellView, "RegistCellView.ccbi", engine::TableViewCell>,
                        public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CONNECT_TAPPED = "event_connect_tapped";

    Property<Ref<LConnectInfo>> connectInfo;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblUnRegist;
    Ref<engine::Label> lblRegist;
    Ref<engine::Label> lblNickName;
    Ref<engine::Button> btnRegist;
    Ref<engine::Sprite> spriteIcon;
};
