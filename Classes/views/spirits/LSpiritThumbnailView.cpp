/*
 * Shows which of a spirit's nine possible kinds it has devoured. Setting a spirit redraws the
 * slots at once, each slot looking up its kind in SPIRIT_IDS and checking it against the spirit's
 * devoured list.
 */
#include "Classes/views/spirits/LSpiritThumbnailView.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/views/shared/LCardViewSmall.h"

const LayoutLoader<LSpiritThumbnailView> LSpiritThumbnailViewLoader;

const std::vector<unsigned> LSpiritThumbnailView::SPIRIT_IDS{1, 2, 3, 4, 5, 6, 7, 8, 9};

void LSpiritThumbnailView::bind(engine::Bindings& layout) {
    layout.member("lblContent", lblContent_);
    for (size_t i = 0; i < icons.size(); ++i) {
        // Layout names count from 1 while slots count from 0: slot 0 binds viewCard1 and
        // LayerSpiritColor1.
        const std::string number = std::to_string(i + 1);
        layout.member("viewCard" + number, icons[i]);
        layout.member("LayerSpiritColor" + number, colours[i]);
    }
}

void LSpiritThumbnailView::uSpirit(LUserSpirit* spirit) {
    spirit_ = spirit;
    if (spirit) reloadData();
}

void LSpiritThumbnailView::reloadData() {
    if (!spirit_) return;
    const Array<LSpiritSpec> devoured = spirit_->getAllDevouredSpirits();
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        LSpiritSpec* kind = LSpiritSpec::getSpiritById(SPIRIT_IDS[slot]);
        // A kind without a spec row counts as not devoured, so its slot turns grey and gets null
        // data.
        const bool isDevoured = kind && devoured.contains(kind);
        icons[slot]->setGray(!isDevoured);
        colours[slot]->setVisible(!isDevoured);
        icons[slot]->data(kind ? LReward::create(kind) : nullptr);
    }
}

void LSpiritThumbnailView::setContent(const std::string& text) {
    lblContent_->setText(text);
}
