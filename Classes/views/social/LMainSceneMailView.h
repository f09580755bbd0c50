#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LMail;
class LMailCellView;

/// A list of mail rows, newest first, each as tall as its contents, with a tip when it is empty and a blank row at
/// its end. A row that deletes its mail makes the list read the mailbox again.
class LMailListView : public engine::Layer,
                      public engine::LayoutClient,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public mlib::MEventDispatcher {
public:
    engine::TableView* table() const { return table_; }
    /// The entries that have rows.
    std::size_t getTimestampCount() const;
    void hasMails();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

protected:
    void bind(engine::Bindings& layout) override;
    void placeTable(bool centred);
    /// The entries, oldest first.
    virtual Array<LMail> entries() const = 0;
    virtual void readMailbox() = 0;
    virtual const char* emptiedEvent() const = 0;
    virtual void reloadData() = 0;
    LMailCellView* rowFor(engine::TableView* table, size_t index);
    void onListChanged();

    Ref<engine::Layer> layerTableContent;
    Ref<engine::Label> lblTips;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
    Ref<engine::TableView> table_;
    Ref<LMailCellView> sizingCell;
};

/// The mail sub-tab: ordinary mail and one entry for each friend's conversation.
class LMailsView : public InLayout<LMailsView, LMailListView> {
public:
    static constexpr const char* EVENT_REFRESH_CLEAR_VIEW = "event_refresh_clear_view";

    Property<Array<LMail>> mails;
    void reloadData() override;
    void onEnterTransitionFinished() override;

private:
    void onLoaded() override;
    Array<LMail> entries() const override { return mails(); }
    void readMailbox() override;
    const char* emptiedEvent() const override { return EVENT_REFRESH_CLEAR_VIEW; }
};

/// The notice sub-tab; it reads the mailbox on every reload.
class LMailNoticeView : public InLayout<LMailNoticeView, LMailListView> {
public:
    static constexpr const char* EVENT_NOTICE_REFRESH_CLEAR_VIEW = "event_notice_refresh_clear_view";
    static constexpr const char* EVENT_NOTICE_REFRESH_VIEW = "event_notice_refresh_view";

    Property<Array<LMail>> noticeMails;
    void reloadData() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionFinished() override;

private:
    void onLoaded() override;
    void refreshNotices();
    Array<LMail> entries() const override { return noticeMails(); }
    void readMailbox() override;
    const char* emptiedEvent() const override { return EVENT_NOTICE_REFRESH_CLEAR_VIEW; }
};

/// Beside the information bar on the notices: clear the mail that has nothing left to claim, and claim all notices.
class LInfoBarForClearMail : public FromLayout<LInfoBarForClearMail, "InfoBarForClearMail.ccbi">,
                             public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CLEAR_MAIL_VIEW = "event_clear_mail_view";
    enum Type : unsigned { MAILS = 1, NOTICES = 2 };

    unsigned type() const { return type_; }
    void type(unsigned type);
    void reloadData() {}

private:
    void bind(engine::Bindings& layout) override;
    void onClearTapped();
    void onClaimAllTapped();

    Ref<engine::Button> btnClear, btnClaimAll;
    unsigned type_ = 0;
    Set<LMail> mails;
};

/// Tab 37: the mail and the notices, behind two buttons with a dot each for what is unread.
class LMainSceneMailView : public FromLayout<LMainSceneMailView, "MainSceneMailView.ccbi">, public LMainSceneTab {
public:
    enum Mode : unsigned { MODE_MAIL = 1, MODE_NOTICE = 2 };

    Property<unsigned> curMod{MODE_NOTICE};

    void reloadData() override;
    void onTabShown() override {}
    void onTabWillShow() override { reloadData(); }
    void onTabWillHide() override;
    void createInfoBar();
    void setNotify();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void show(unsigned mode);
    void onCleared();

    Ref<LMailsView> mailView;
    Ref<LMailNoticeView> noticeView;
    Ref<engine::Button> btnMail, btnNotice, btnBack;
    Ref<engine::Sprite> spriteNotifyRecruit, spriteNotifyRecruitNotice;
    Ref<LInfoBarForClearMail> curInfoBar;
};
