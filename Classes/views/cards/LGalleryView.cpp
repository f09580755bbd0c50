#include "Classes/views/cards/LGalleryView.h"

#include "Classes/specs/LSpecsBase.h"
#include "Classes/utils/CampaignCells.h"
#include "Classes/views/cards/Collection.h"
#include "Classes/views/home/MainScene.h"
#include "engine/render/ProgressTimer.h"

const LayoutLoader<LGalleryView> LGalleryViewLoader;
const LayoutLoader<LGalleryTypeCellView> LGalleryTypeCellViewLoader;

void LGalleryView::bind(engine::Bindings& layout) {
    layout.member("viewVavud", viewVavud);
    layout.member("viewEquip", viewEquip);
    layout.member("viewSpiritAndMount", viewSpiritAndMount);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LGalleryView::onLoaded() {
    viewVavud->type(collection::KIND_HEROES);
    viewEquip->type(collection::KIND_EQUIPMENT);
    viewSpiritAndMount->type(collection::KIND_SPIRITS_AND_MOUNTS);
}

void LGalleryTypeCellView::bind(engine::Bindings& layout) {
    layout.member("spriteImg", spriteImg);
    layout.member("lblTitle", lblTitle);
    layout.member("progCollected", progCollected);
    layout.member("lblCollected", lblCollected);
    layout.tap("onTapped", [this] { MainScene::switchTab(TAB_GALLERY_DETAIL, tabNumber(kind)); });
}

void LGalleryTypeCellView::onLoaded() {
    progCollected->setImage("2misc/pb_yellow_3.png");
}

void LGalleryTypeCellView::type(unsigned newKind) {
    kind = newKind;
    reloadData();
}

void LGalleryTypeCellView::reloadData() {
    const collection::Progress progress = collection::progressOf(collection::entriesOf(kind, false));
    lblTitle->setText(collection::titleOf(kind));
    lutils::change_texture_for_campaign_map_cell(spriteImg, collection::pictureOf(kind), false);
    progCollected->setPercentage(progress.percentage());
    lblCollected->setText(progress.text());
}
