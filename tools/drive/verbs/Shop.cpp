// Opens the shop's views that no screen opens yet, and looks at what was bought.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/views/shop/LBannerView.h"
#include "Classes/views/shop/LBoxOpenEffectView.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

// The rewards are set before the popup, so the view already has its contents when it is shown.
// Their text is in the preview format that LReward parses.
void openBox(Session& session, Arguments& arguments) {
    auto* effect = LBoxOpenEffectView::createWithCCB(engine::winSize());
    effect->rewards(LReward::parsePreviewRewards(arguments.text()));
    mlib::MScreenManager::popup(effect);
    session.settle();
}

void showBanners(Session& session, Arguments& arguments) {
    // Each remaining argument is one picture, and the banners keep the order in which they were
    // written.
    auto banners = Array<engine::Node>::create();
    while (!arguments.empty()) banners.add(engine::Sprite::create(arguments.text()));
    if (banners.empty()) throw Failure("a carousel needs a picture");
    // The first picture's size becomes the size of the whole carousel, which is why an empty list
    // has to be refused before this point.
    mlib::MScreenManager::popup(
        LBannerView::createWithBanners(banners, banners.first()->contentSize(), BALLS_RIGHT_BOTTOM));
    session.settle();
}

void expectProp(Session&, Arguments& arguments) {
    // The first number names the prop and the second, read in the next statement, is the expected
    // count. The two reads must stay in this order.
    const int held = LMemory::SharedInstance()->getProp(arguments.number())->amount();
    // The count must match exactly: holding 6 when 5 are expected fails just as holding 4 does.
    if (held != arguments.number()) throw Failure("the player has " + std::to_string(held));
}

const Verb verbs[] = {
    {"unbox", "\"REWARDS\"", "plays the opening of a box with these rewards", openBox},
    {"banners", "IMAGE ...", "pops up a carousel of these pictures", showBanners},
    {"owns", "PROP COUNT", "expects the player to have that many of a prop", expectProp},
    {"wanted", "ITEM", "asks the next shop to scroll to that item, as an activity would",
     [](Session&, Arguments& arguments) { LMemory::SharedInstance()->activityBuyItem(arguments.number()); }},
};

}  // namespace
}  // namespace drive
