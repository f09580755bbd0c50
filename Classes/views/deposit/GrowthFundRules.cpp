#include "Classes/views/deposit/GrowthFundRules.h"

#include <cstdint>

#include "Classes/specs/LConfigSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace growthfund {

namespace {

unsigned readUnsigned(const std::string& text) {
    return mlib::value_from_string<unsigned>(text);
}

}  // namespace

unsigned cashRate(const std::string& language) {
    std::string key = language;
    if (const auto dash = key.find('-'); dash != std::string::npos) key[dash] = '_';
    const std::string own = LConfigSpec::getValue("recharge.usd_cash_" + key);
    return readUnsigned(own.empty() ? LConfigSpec::getValue("recharge.usd_cash") : own);
}

std::string cashReward(unsigned base, unsigned rate) {
    // Counted in tenths, so that the text is exact and never in the exponent form that the reward text cannot read.
    const std::uint32_t tenths = base * rate;
    const std::string whole = std::to_string(tenths / 10);
    return "cash," + (tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10));
}

StepState stepState(const std::vector<unsigned>& received, unsigned expected, bool reached) {
    if (std::find(received.begin(), received.end(), expected) != received.end()) return StepState::Claimed;
    return reached ? StepState::Claimable : StepState::NotReached;
}

}  // namespace growthfund
