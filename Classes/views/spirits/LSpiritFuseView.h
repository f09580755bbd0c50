#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LPropViewSmall;

/// The question when several scrolls are complete: summon one spirit, or all of them. It decides nothing: each control
/// posts its event on the prompt and closes it.
class LSpiritFuseView : public FromLayout<LSpiritFuseView, "SpiritFuseView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_SPIRIT_FUSE_CLOSE = "event_spirit_fuse_close";
    static constexpr const char* EVENT_SPIRIT_FUSE_ONE = "event_spirit_fuse_one";
    static constexpr const char* EVENT_SPIRIT_FUSE_ALL = "event_spirit_fuse_all";

    /// How many spirits the complete scrolls summon.
    void updateText(unsigned count);
    Property<Ref<engine::Label>> lblText;

private:
    void bind(engine::Bindings& layout) override;
    void answer(const char* event);
};

/// A popup that shows one scroll piece as a prop icon. Its close control does nothing of its own; the layout that names
/// it closes it.
class LSpiritFragmentView : public FromLayout<LSpiritFragmentView, "SpiritFragmentView.ccbi"> {
public:
    Property<Ref<LPropViewSmall>> viewProp;

    void reloadData() {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped() {}
};
