#pragma once

#include <string>
#include <vector>

// The arithmetic of the growth funds' steps, apart from their rows.
namespace growthfund {

enum class StepState { NotReached = 0, Claimable = 1, Claimed = 2 };

/// Cash for a unit of a step's base: the setting for the language ("ru-ru" reads "recharge.usd_cash_ru_ru"), or
/// else the plain one.
unsigned cashRate(const std::string& language);
/// The reward text of a bought step: a tenth of base times rate in cash, in plain digits however large.
std::string cashReward(unsigned base, unsigned rate);
StepState stepState(const std::vector<unsigned>& received, unsigned expected, bool reached);
/// Where the claimed steps go: after all the others, each group in table order.
template <class Row, class Key>
std::vector<Row> unclaimedFirst(const std::vector<Row>& rows, const std::vector<unsigned>& received, Key key);

}  // namespace growthfund

#include <algorithm>

template <class Row, class Key>
std::vector<Row> growthfund::unclaimedFirst(const std::vector<Row>& rows, const std::vector<unsigned>& received,
                                            Key key) {
    std::vector<Row> order = rows;
    std::stable_partition(order.begin(), order.end(), [&](const Row& row) {
        return std::find(received.begin(), received.end(), key(row)) == received.end();
    });
    return order;
}
