/*
 * Shows how much supply the main team takes out of the cap, read anew from the shared memory each
 * time the bar enters the scene or reloadData() is called.
 */
#include "Classes/views/cardlist/LInfoBarForBand.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/views/cardlist/CardListRules.h"

const LayoutLoader<LInfoBarForBand> LInfoBarForBandLoader;

void LInfoBarForBand::bind(engine::Bindings& layout) {
    layout.member("lblSupply", lblSupply);
    // A layout may have these buttons; the bar only informs.
    for (const char* handler : {"onOKTapped", "onClearTapped"}) layout.tap(handler, [] {});
}

void LInfoBarForBand::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LInfoBarForBand::reloadData() {
    const LUserFormation* team = LMemory::SharedInstance()->formation();
    // Without a team the used part reads 0, as in "0 / 100" for a cap of 100.
    if (lblSupply()) lblSupply()->setText(engine::format("%u / %u", team ? team->supply() : 0, cardlist::supplyCap()));
}
