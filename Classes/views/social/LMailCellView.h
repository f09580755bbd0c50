#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LMail;

/// What a mail row shows of an ordinary mail: the first line of its subject, its time, whether it is read and
/// whether something waits to be claimed. Its height follows its text.
class LMailCellViewNormal : public FromLayout<LMailCellViewNormal, "MailCellViewNormal.ccbi"> {
public:
    LMail* mail() const { return mail_; }
    void mail(LMail* mail) { mail_ = mail; }
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<LMail> mail_;
    Ref<engine::Sprite> spriteUnreadIcon, spriteReadIcon, spriteAttachIcon;
    Ref<engine::Layer> layerContent, layerIcon;
    Ref<engine::Label> lblSubjectName, lblSubject, lblTimeName, lblTime;
};

/// What a mail row shows of a friend's conversation: the friend's captain and the first line of the newest message.
class LMailCellViewFriend : public FromLayout<LMailCellViewFriend, "MailCellViewFriend.ccbi"> {
public:
    LMail* mail() const { return mail_; }
    void mail(LMail* mail) { mail_ = mail; }
    /// The card takes touches before the row's own button.
    Property<int> fixTouchPriorityForUserCard;
    void reloadData();
    void showCardDetail();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LMail> mail_;
    Ref<engine::Layer> layerContent;
    Ref<engine::Label> lblMailTitle, lblMailContent;
    Ref<LCardViewSmall> userCardView;
};

/// What a table's row needs to be read from a layout.
class LMailCellBase : public engine::TableViewCell, public engine::LayoutClient {};

/// One row of the mailbox: read or not, from whom, and the mail's content, as tall as that content. It opens the
/// mail, or the conversation, and deletes it. A row without a mail is an invisible spacer.
class LMailCellView : public FromLayout<LMailCellView, "MailCellView.ccbi", LMailCellBase>,
                      public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_DELETE_TAPPED = "event_delete_tapped";
    static constexpr const char* EVENT_LIST_CHANGED = "event_list_changed";

    LMail* mail() const { return mail_; }
    void mail(LMail* mail) { mail_ = mail; }
    engine::Node* nodeContent() const { return content; }
    void nodeContent(engine::Node* node) { content = node; }

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void reloadBase();
    void reloadContent();
    void fixContentNodeByMail();
    void reCreateContentNode();
    void adjustLayer(engine::Node* content);
    void onDeleteTapped();
    void deleteFriendMail();
    void onMailTapped();

    Ref<LMail> mail_;
    Ref<engine::Button> btnMail, btnDelete;
    Ref<engine::Scale9Sprite> spriteRead, spriteUnRead;
    Ref<engine::Sprite> spriteVIP;
    Ref<engine::Label> lblFromTitle, lblFromName;
    Ref<engine::Node> nodeFromTitleHolder;
    Ref<engine::Layer> layerContentContainer, layerTitle;
    Weak<engine::Node> content;
    float heightMargin = 0;
};

namespace social {
/// The text up to its first line break.
std::string firstLine(const std::string& text);
}  // namespace social
