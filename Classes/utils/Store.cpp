/*
 * Starts payments, splits price texts and pops up the gift pack screens, whose announcement hangs
 * on a flag kept in the player's pack in LMemory.
 */
#include "Classes/utils/Store.h"

#include <algorithm>

#include "Classes/android/JavaBridge.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/utils/ScreenHooks.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

namespace lutils {

mlib::MIAPTask* handle_deposit(LIAPProductSpec* product) {
    pexa_deposit(product);
    return nullptr;
}

std::vector<std::string> parse_iap_price(const std::string& text) {
    // Without a digit find_first_of gives npos, and substr would throw on it, so min falls back to
    // the text's size. "US$ 4.99" gives "US$" and "4.99"; "Free" gives "Free" and an empty string.
    const std::size_t firstDigit = std::min(text.find_first_of("0123456789"), text.size());
    return {mlib::trim(text.substr(0, firstDigit), " "), text.substr(firstDigit)};
}

bool open_custom_gift_pack_trigger_view_if_need() {
    const auto* memory = LMemory::SharedInstance();
    LUserCustomGiftPack* pack = memory->userCustomGiftPack();
    if (memory->curConversationID() != 0 || !pack || !pack->shouldOpenTriggerView()) return false;
    // Cleared before the popup, so that a later call finds nothing to announce.
    pack->shouldOpenTriggerView(false);
    mlib::MScreenManager::popup(screens::createGiftPackTrigger(), {.keepOnCloseAll = true});
    return true;
}

bool open_custom_gift_pack_view() {
    mlib::MScreenManager::popup(screens::createGiftPackView());
    return true;
}

}  // namespace lutils
