#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

namespace engine {
class ProgressTimer;
}

/// One kind's panel in the collection book, with how much of it the player has found. A tap opens the kind's page.
class LGalleryTypeCellView : public InLayout<LGalleryTypeCellView, engine::TableViewCell> {
public:
    /// A `collection::Kind`.
    unsigned type() const { return kind; }
    /// Draws it.
    void type(unsigned newKind);
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    unsigned kind = 0;
    Ref<engine::Sprite> spriteImg;
    Ref<engine::Label> lblTitle;
    Ref<engine::ProgressTimer> progCollected;
    Ref<engine::Label> lblCollected;
};

/// The collection book's first screen: a panel for each kind.
class LGalleryView : public FromLayout<LGalleryView, "GalleryView.ccbi"> {
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LGalleryTypeCellView> viewVavud;
    Ref<LGalleryTypeCellView> viewEquip;
    Ref<LGalleryTypeCellView> viewSpiritAndMount;
};
