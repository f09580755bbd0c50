#pragma once

#include "Classes/specs/SpecTable.h"

/// Ties a product to a purchase activity; the numbers are the server's.
using IAPFlag_t = unsigned;

/// A product that one store channel sells for real money.
class LIAPProductSpec : public SpecTable<LIAPProductSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "iap_configs"};
    using SpecTable::SpecTable;

    enum Kind : unsigned { CASH_PACK = 0, UNDOUBLED_PACK = 1, MONTH_CARD = 2, GROWTH_FUND = 3, CUSTOM_GIFT_PACK = 4 };

    Column<std::string> product_id{this, "product_id"};
    Column<std::string> channel{this, "channel"};
    TranslatedColumn name{this, "name"};
    Column<unsigned> type{this, "type"};
    Column<unsigned> time{this, "time"};
    TranslatedColumn desc{this, "desc"};
    Column<unsigned> cash{this, "cash"};
    Column<std::string> price{this, "price"};  ///< as shown to the player
    Column<std::string> icon{this, "icon"};
    TranslatedColumn price_before_discount{this, "price_before_discount"};
    Column<unsigned> pre_selected{this, "pre_selected"};
    Column<unsigned> bonus{this, "bonus"};
    Column<unsigned> cost{this, "cost"};  ///< in US dollars
    Column<std::string> currency_sign{this, "currency_sign"};
    Column<std::string> currency_amount{this, "currency_amount"};
    Column<unsigned> flag{this, "flag"};  ///< an IAPFlag_t

    static LIAPProductSpec* getProduct(const std::string& productId);
    static LIAPProductSpec* getProductByFlag(const std::string& channel, IAPFlag_t flag);
    static LIAPProductSpec* getMonthCardSpec(const std::string& channel);
    static LIAPProductSpec* getGrowthFundSpec(const std::string& channel);
    static LIAPProductSpec* getCustomGiftPackSpec(const std::string& channel, unsigned cost);
    /// What the deposit shop lists: by type, then the largest pack first.
    static Array<LIAPProductSpec> getAllProducts(const std::string& channel);
    /// Whether the player has used up the first-purchase double of every pack.
    static bool isALLFirstRechargeDouble();

    /// Whether this pack's first-purchase double is used up, that is, the pack was bought before.
    bool isFirstPayDouble() const;
    unsigned realCash() const;
};
