/*
 * Finds store products by channel and kind, and works out which first-purchase doubles the player
 * has used. Month card, growth fund and custom gift packs have getters of their own and are left
 * out of the general list. The first-purchase checks combine that list with the channel and the
 * purchase record kept in LMemory.
 */
#include "Classes/specs/LIAPProductSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/SpecHelpers.h"

namespace {

LIAPProductSpec* firstOfKind(const std::string& channel, LIAPProductSpec::Kind kind) {
    return LIAPProductSpec::getRecords().find(
        [&](auto* product) { return product->channel() == channel && product->type() == kind; });
}

int compareProduct(const LIAPProductSpec* a, const LIAPProductSpec* b) {
    // The cash operands are swapped to sort that key descending: within one type, a pack of 500
    // comes before one of 100.
    return specs::order({{a->type(), b->type()}, {b->cash(), a->cash()}});
}

}  // namespace

LIAPProductSpec* LIAPProductSpec::getProduct(const std::string& productId) {
    return findBy(&LIAPProductSpec::product_id, productId);
}

LIAPProductSpec* LIAPProductSpec::getProductByFlag(const std::string& channel, IAPFlag_t flag) {
    return find([&](auto* product) { return product->channel() == channel && product->flag() == flag; });
}

LIAPProductSpec* LIAPProductSpec::getMonthCardSpec(const std::string& channel) {
    return firstOfKind(channel, MONTH_CARD);
}

LIAPProductSpec* LIAPProductSpec::getGrowthFundSpec(const std::string& channel) {
    return firstOfKind(channel, GROWTH_FUND);
}

LIAPProductSpec* LIAPProductSpec::getCustomGiftPackSpec(const std::string& channel, unsigned cost) {
    auto* pack = find([&](auto* product) {
        // The channel and kind are not enough here, since custom packs are told apart by their
        // cost.
        return product->channel() == channel && product->type() == CUSTOM_GIFT_PACK && product->cost() == cost;
    });
    if (!pack) mlib::logFatal("can not find product spec for Custom Gift Pack channel = %s, cost = %u", channel, cost);
    return pack;
}

Array<LIAPProductSpec> LIAPProductSpec::getAllProducts(const std::string& channel) {
    auto products = select([&](auto* product) {
        // Undoubled packs stay in this list; isALLFirstRechargeDouble has to filter them out
        // itself.
        const unsigned kind = product->type();
        return product->channel() == channel && kind != MONTH_CARD && kind != GROWTH_FUND && kind != CUSTOM_GIFT_PACK;
    });
    return specs::sorted(products, compareProduct);
}

bool LIAPProductSpec::isALLFirstRechargeDouble() {
    const auto doubled = getAllProducts(LMemory::SharedInstance()->getIAPChannel()).filtered([](auto* product) {
        return product->type() != UNDOUBLED_PACK;
    });
    // Looks for a pack whose double is still unused; finding none means all are used up. The empty
    // test comes first because a channel without such packs would otherwise pass as fully used.
    return !doubled.empty() && !doubled.find([](auto* product) { return !product->isFirstPayDouble(); });
}

bool LIAPProductSpec::isFirstPayDouble() const {
    // Purchases are recorded without the last dotted part of the product id, so "pack.500.x" is
    // looked up as "pack.500". Products that differ only in that part therefore share one first
    // purchase.
    const size_t lastDot = product_id().rfind('.');
    LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    // An id without a dot, or missing achievements, counts as not bought before.
    return lastDot != std::string::npos && achievements &&
           achievements->purchased_cash_packs().contains(product_id().substr(0, lastDot));
}

unsigned LIAPProductSpec::realCash() const {
    return (cash() + bonus()) * (isFirstPayDouble() ? 2 : 1);
}
