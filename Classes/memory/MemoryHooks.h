#pragma once

#include <functional>

// What the client state needs from the rooms above it.

/// Defined in Classes/network. Each builds its request and sends it.
namespace requests {

/// LMessageCenter::listen(0), without callbacks.
void pollBroadcasts();
/// LMessageCenter::loadDataRelyOnDateChange in the background, with an error callback that does nothing.
void reloadAfterDateChange(std::function<void()> onSuccess);
/// LMessageCenter::receiveUpgradeState, with an error callback that does nothing.
void receiveUpgradeState(std::function<void()> onSuccess);

}  // namespace requests

/// Defined among the views.
namespace screens {

/// An LAbilityView of the window's size that counts up, as a silent pop-up without a backdrop. It is not modal, is not
/// closed by a touch outside or a timer, and is kept on close-all.
void showAbilityRise(unsigned from, unsigned to);

}  // namespace screens
