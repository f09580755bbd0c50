#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/ccext/MTextView.h"

/// A line of a conversation as a speech bubble: the writer's name, a VIP badge, the time and the text, in a bubble of
/// the player's own colour or the other one's. A row grows with its text; one hidden cell measures them all.
class LChatCellView : public engine::TableViewCell, public engine::LayoutClient {
public:
    struct Line {
        std::string name;
        bool isVip = false;
        bool isLegend = false;
        bool isOwn = false;
        unsigned time = 0;
        std::string text;
    };

    void showLine(const Line& line);
    /// Called on the measuring cell: the row size that a line of this text needs.
    Size getCellViewSize(const std::string& text);
    /// Sizes this cell for its text as the measuring cell finds it.
    void setCellViewSize(LChatCellView* measuringCell, const std::string& text);

    Property<Ref<engine::Label>> lblName, lblTime, lblText;
    Property<Ref<engine::Sprite>> spriteVIP;
    Property<Ref<engine::Scale9Sprite>> spriteChatCellViewDialog;
    Property<Ref<engine::Layer>> chatCellViewDialogLayer, chatCellViewSpriteLayer;

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    /// The layout's name of the header layer above the bubble.
    virtual const char* spriteLayerName() const { return "chatCellViewSpriteLayer"; }

private:
    void showText(const std::string& text);
    Point nameOrigin;
    Size loadedSize, loadedDialog, loadedBubble;
};

/// A conversation: its lines in a list, oldest at the top, and an input that grows with its text and keeps above the
/// keyboard. A reader who has scrolled up keeps the lines in view while new ones come in below.
class LChatListView : public engine::Layer,
                      public engine::LayoutClient,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public mlib::MTextViewDelegate {
public:
    static constexpr int LONGEST_LINE = 150;

    /// Reloads the list after the lines changed, keeping the reader's place.
    void reloadLines();
    /// The same after lines were only added after the last: only the new ones are measured.
    void addLines();
    void scrollToNewest();
    void setSendButtonEnable();

    void textViewTextChanged(mlib::MTextView* view, const std::string& text) override;
    void textViewReturn(mlib::MTextView*) override {}
    void textViewKeyboardWillShow(mlib::MTextView* view, float keyboardHeight, float duration) override;
    void textViewKeyboardWillHide(mlib::MTextView* view, float keyboardHeight, float duration) override;
    void textViewKeyboardChangeFrame(mlib::MTextView* view, float keyboardHeight, float duration) override;
    void textViewTextChangeSize(mlib::MTextView* view, float heightChange) override;

    Property<Ref<engine::TableView>> tableView;
    Property<Ref<engine::Layer>> tableViewContent;
    Property<Ref<mlib::MTextView>> textView;
    Property<Ref<engine::Layer>> movelayer;
    Property<Ref<engine::Button>> btnSend;
    Property<Ref<engine::Scale9Sprite>> textViewEdit;
    Property<Ref<LChatCellView>> tmpCellView;

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    virtual std::size_t lineCount() const = 0;
    virtual LChatCellView::Line lineAt(std::size_t index) const = 0;
    /// The text of a line alone; by default that of `lineAt`.
    virtual std::string textAt(std::size_t index) const { return lineAt(index).text; }
    /// A cell of the feature's own layout, at the window's size.
    virtual LChatCellView* createCell() = 0;
    /// Gives a cell the feature's own record of its line.
    virtual void prepareCell(LChatCellView* /*cell*/, std::size_t /*index*/) {}

private:
    void showText(const std::string& text);
    void refill(bool onlyAdded);
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void moveFor(float distance);

    Point moveLayerOrigin;
    /// The size of each row measured so far, with the text that it was measured for: a reload of a long
    /// conversation measures only its new lines.
    std::vector<std::pair<std::string, Size>> measuredRows;
};

namespace chat {
/// Where the list's offset goes when `grownBy` points of lines are added: the same lines stay in view for a reader
/// who scrolled away from the newest, and none otherwise.
std::optional<float> keptOffset(float offsetY, float viewHeight, float contentHeight, float grownBy);
}  // namespace chat
