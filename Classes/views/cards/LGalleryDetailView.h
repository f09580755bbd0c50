#pragma once

#include "Classes/views/cards/Collection.h"
#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LReward;
namespace mlib {
class MEvent;
class MGrid;
}  // namespace mlib

/// Every entry of one kind of the collection book, five to a row. Those not yet found are hidden or darkened.
class LGalleryDetailView : public FromLayout<LGalleryDetailView, "GalleryDetailView.ccbi">,
                           public engine::TableViewDataSource {
public:
    /// Takes a `collection::Kind` as a `tabNumber`.
    void setContext(engine::Object* context);
    /// Opens the viewer, at the tapped icon, on the entries that the player may look at.
    void showDetail(mlib::MEvent* event);

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;

    Array<LSpecsBase> rows;
    Array<LReward> entries;  ///< One for each of `rows`.
    collection::Progress progress;
    Ref<engine::Label> lblTitle;
    Ref<engine::Label> lblCount;
    Ref<engine::Node> tableViewContent;
    Ref<engine::TableView> tableView;
};

/// A row of that page.
class LGalleryDetailCellView
    : public FromLayout<LGalleryDetailCellView, "GalleryDetailCellView.ccbi", engine::TableViewCell> {
public:
    /// Hears the icons' taps. Set it before the entries.
    Property<Weak<LGalleryDetailView>> viewGalleryDetail;

    /// Draws them. A row without entries hides.
    void data(Array<LReward> entries);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<mlib::MGrid> grid;
};
