#pragma once

#include <string>
#include <vector>

#include "devserver/core/Json.h"

namespace server {

/// One row of a table of the sample world. Naming a column that it lacks is a fault of the server.
class Row {
public:
    explicit Row(Value cells) : cells_(std::move(cells)) {}

    int operator[](const std::string& column) const;
    double real(const std::string& column) const;
    std::string text(const std::string& column) const;
    std::vector<int> numbers(const std::string& column, char separator = ',') const;

private:
    const Value& cell(const std::string& column) const;

    Value cells_;
};

using Rows = std::vector<Row>;

/// The tables of configs.db and card_specs.db. A query is what follows "SELECT * FROM", or a whole SELECT, with a `?`
/// for each argument. Answers are kept, so asking again is cheap and references stay valid until the action ends.
namespace tables {

void open(const std::string& folder);
/// Forgets the answers kept when they have grown many, as the ids that requests make up would make them. Runs between
/// actions only, since an action holds references to them.
void forgetAnswersIfMany();
std::size_t answersKept();
/// What a client that holds these tables sends as "_spec".
const std::string& signature();

const Rows& query(const char* sql, const std::vector<Value>& arguments);
const Row& onlyRow(const char* sql, const std::vector<Value>& arguments);

template <class... Arguments>
const Rows& rows(const char* sql, const Arguments&... arguments) {
    return query(sql, {Value(arguments)...});
}

/// The first row, or null.
template <class... Arguments>
const Row* find(const char* sql, const Arguments&... arguments) {
    const Rows& found = rows(sql, arguments...);
    return found.empty() ? nullptr : &found.front();
}

/// The first row. Without one the request is refused as a bad one.
template <class... Arguments>
const Row& row(const char* sql, const Arguments&... arguments) {
    return onlyRow(sql, {Value(arguments)...});
}

// By id; these refuse like `row`.
const Row& card(int cardId);
const Row& equip(int cardId);
const Row& prop(int propId);
const Row& skill(int skillId);
const Row& spirit(int spiritId);
const Row& mount(int mountId);
const Row& level(int playerLevel);
const Row& stage(int campaign, int stage);

}  // namespace tables

/// The table "configs". A missing key is a fault of the server.
namespace config {

std::string text(const std::string& name);
int number(const std::string& name);
double real(const std::string& name);
std::vector<int> numbers(const std::string& name);
/// The price of the next purchase from a list of rising prices, whose last entry repeats.
int price(const std::string& name, int boughtSoFar);

}  // namespace config
}  // namespace server
