#pragma once

#include <functional>

#include "engine/base/Prelude.h"

class LUserCard;

// The way from a row's icon to the card's detail.
namespace cardlist {

/// Which buttons the detail offers.
struct DetailButtons {
    bool lock = false;
    bool enhanceOrEvolve = false;
    bool equip = false;
};

/// Not before the guide has shown the team, nor during one of its conversations.
bool canOpenDetail();
/// `onClosed` runs only if `owner` is still alive.
void openDetail(LUserCard* card, DetailButtons buttons, engine::Object* owner, std::function<void()> onClosed);

}  // namespace cardlist
