#pragma once

#include <string>
#include <vector>

class LIAPProductSpec;

namespace mlib {
class MIAPTask;
}

// Purchases for real money.
namespace lutils {

/// Starts the payment. Always null: on this platform the activity reports the result, not a task.
mlib::MIAPTask* handle_deposit(LIAPProductSpec* product);
/// The currency before the first digit, and the rest.
std::vector<std::string> parse_iap_price(const std::string& text);

/// Announces a newly offered gift pack, once, and not during a conversation. Tells whether it did.
bool open_custom_gift_pack_trigger_view_if_need();
bool open_custom_gift_pack_view();

}  // namespace lutils
