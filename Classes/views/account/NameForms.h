#pragma once

#include "Classes/views/account/Forms.h"
#include "mlib/c++/MEventDispatcher.h"

/// What the three nickname forms share: the field and its checks. Each check tells the player what it finds.
class LNameForm : public LAccountForm, public mlib::MEventDispatcher, public engine::EditBoxDelegate {
protected:
    /// In characters.
    static constexpr unsigned LONGEST_NAME = 15;
    static constexpr const char* NAME_TAKEN = "您输入的昵称已经被占用。";

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    virtual void onOKTapped() = 0;

    bool isBlank();
    bool isSensitive() const;
    /// Also cuts the name, which the player then confirms again.
    static bool isOverLength(engine::EditBox* box, unsigned maxCharacters);

    Ref<engine::EditBox> editName;
    Ref<engine::Button> btnConfirm;

private:
    void editBoxEditingEnded(engine::EditBox* box) override;
};

/// The character's first nickname, which is free.
class LNicknameSettingView : public FromLayout<LNicknameSettingView, "NicknameSettingView.ccbi", LNameForm> {
public:
    /// Posted on the view before it closes, with or without a name.
    static constexpr const char* EVENT_CLOSED = "event_nicknamesettingview_closed";
    /// While the guide is at this conversation a name has to be given.
    static constexpr unsigned NAMING_CONVERSATION = 109;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onOKTapped() override;
    void onCancelTapped();
    void onNameAccepted();

    Ref<engine::Label> lblText;
    Ref<engine::Button> btnCancel;
};

/// The renaming that the player is owed, which is free too. It starts from the current name.
class LChangeNameView : public FromLayout<LChangeNameView, "ChangeNameView.ccbi", LNameForm> {
    void onLoaded() override;
    void onOKTapped() override;
};

/// Renaming for cash.
class LChangeNicknameSettingView
    : public FromLayout<LChangeNicknameSettingView, "ChangeNicknameSettingView.ccbi", LNameForm> {
public:
    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onOKTapped() override;
    void askToBuy(const std::string& name);
    void buy(const std::string& name);

    Ref<engine::Label> lblCash;
    Ref<engine::Layer> layerCost;
    Ref<engine::Button> btnCancel;
};
