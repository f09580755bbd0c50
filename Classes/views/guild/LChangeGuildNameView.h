#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/EditBox.h"
#include "mlib/c++/MEventDispatcher.h"

class LEditBox;

/// The leader's one renaming of the guild, when the server offers it. It closes only once a new name is taken.
class LChangeGuildNameView : public FromLayout<LChangeGuildNameView, "ChangeGuildNameView.ccbi">,
                             public engine::EditBoxDelegate,
                             public mlib::MEventDispatcher {
public:
    /// Alerts and cuts the text when it is longer than `max` characters.
    static bool isOverLength(engine::EditBox* editBox, unsigned max);
    void reloadData() {}
    void editBoxEditingEnded(engine::EditBox* box) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onOKTapped();

    Ref<engine::Label> lblError;
    Ref<LEditBox> editName;
    Ref<engine::Button> btnConfirm;
};
