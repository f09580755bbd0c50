#pragma once

#include "engine/base/Prelude.h"

/// What travels with a switch of the main scene's tab: data for the tab that opens, and the way back.
class LSwitchTabParam : public engine::Object {
public:
    static constexpr int NONE = -1;

    static LSwitchTabParam* create() { return make<LSwitchTabParam>(); }

    Property<Ref<engine::Object>> data;
    Property<Ref<engine::Object>> back_data;  ///< handed to the tab returned to
    Property<int> back_tab_main{NONE};
    Property<int> back_tab_child{NONE};  ///< a sub-tab or list entry inside it
};
