#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserProp;

/// A small popup that reports what a breakdown yielded.
class LCardBreakDownView : public FromLayout<LCardBreakDownView, "CardBreakDownView.ccbi">,
                           public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CLOSE = "event_close_maincarddetail";

    // Set these before the popup is shown.
    Property<Ref<LUserProp>> prop;
    Property<unsigned> count;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showDetail();
    void onOkTapped();

    Ref<engine::Label> lblPropNum;
    Ref<LCardViewSmall> viewProp;
};
