/*
 * Declares the announcements popup, which acts as data source and delegate of its own table. Its
 * nodes come from the layout, except for the table, which reloadData() creates anew each time. The
 * rows own the texts and the cells only borrow them, so cells can be reused freely while
 * scrolling.
 */
#pragma once

#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"

namespace engine {
class Button;
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class LEventCellView;
class LEvents;

/// The popup that lists the server's announcements. Showing it marks them as seen for the day.
class LEventsView : public FromLayout<LEventsView, "EventsView.ccbi">,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public LMainSceneTab {
public:
    static LEventsView* popUp();

    // Works on the list that onEnter() copied. An empty list gives a table without rows in a frame
    // of the layout's height.
    void reloadData() override;

    void setTouchPriority(int priority) override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    /// A notice's texts are built once, to measure its row, and move into whichever cell shows it.
    struct Row {
        Ref<LEvents> notice;
        // These references keep the texts alive while no cell shows them.
        Ref<engine::Label> title;
        // Either a Label or a RichText; the cell accepts nothing else.
        Ref<engine::Node> content;
        Size size;
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void buildRows();
    void fitFrame(float frameHeight);
    void updateSpriteArrow();

    Ref<engine::Layer> layerContainer;
    Ref<engine::Scale9Sprite> spriteBG;
    Ref<engine::Layer> layerContent;
    Ref<engine::Scale9Sprite> spriteContentBG;
    Ref<engine::Layer> tableViewContent;
    Ref<engine::Sprite> spriteArrow;
    Ref<engine::Sprite> spriteTitleBG;
    Ref<engine::Label> lblTitle;
    Ref<engine::Button> btnClose;
    // Null until the first reloadData().
    Ref<engine::TableView> tableView;

    Array<LEvents> events;
    // In the table's order: the index of a cell is the index here.
    std::vector<Row> rows;
    Size tableSize;
    float loadedFrameHeight = 0;
    float loadedTableHeight = 0;
    // Sum of the row heights; decides whether the frame grows and whether the arrow can show.
    float contentHeight = 0;
};
