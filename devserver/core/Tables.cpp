/*
 * Answers queries on two read-only SQLite files and keeps the answers in memory. The lookups by id
 * and the config functions all pass through query, which runs the SQL only for a question whose
 * answer is not kept yet. A Row turns its cells into numbers, text or lists when asked. Calling
 * open comes before the first query, and calling it again drops the old answers.
 */
#include "devserver/core/Tables.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "devserver/core/Database.h"
#include "devserver/core/Files.h"
#include "devserver/core/Refusal.h"
#include "devserver/core/Text.h"

namespace server {

const Value& Row::cell(const std::string& column) const {
    const Value* found = cells_.find(column.data(), column.data() + column.size());
    // A missing column is a logic_error and not a Refusal, so a misspelt name does not pass for a
    // bad request.
    if (!found) throw std::logic_error("no column " + column);
    return *found;
}

int Row::operator[](const std::string& column) const {
    const Value& value = cell(column);
    // A column may hold its number as text: "12" reads as 12, and text that starts with no number
    // reads as 0.
    return value.isString() ? toNumber(value.asString()) : value.asInt();
}

double Row::real(const std::string& column) const {
    const Value& value = cell(column);
    return value.isString() ? std::atof(value.asCString()) : value.asDouble();
}

std::string Row::text(const std::string& column) const {
    return cell(column).asString();
}

std::vector<int> Row::numbers(const std::string& column, char separator) const {
    return splitNumbers(text(column), separator);
}

namespace tables {
namespace {

/// Many times the questions that a game's play asks.
constexpr std::size_t ANSWERS_KEPT_AT_MOST = 20'000;

std::optional<Database> database;
// The key is the SQL together with its arguments. Map nodes stay put, so adding answers does not
// disturb references already given out.
std::map<std::pair<std::string, std::vector<Value>>, Rows> answers;
std::string filesSignature;

}  // namespace

void open(const std::string& folder) {
    const std::string configs = folder + "/configs.db";
    const std::string cards = folder + "/card_specs.db";
    answers.clear();
    database.emplace(configs, Database::ReadOnly);
    // SQLite looks up a table name without a prefix in the attached file too, so a query need not
    // say which file holds its table.
    database->run("ATTACH ? AS cards", {cards});
    filesSignature = fileSignature(readFile(cards)) + fileSignature(readFile(configs));
}

void forgetAnswersIfMany() {
    if (answers.size() > ANSWERS_KEPT_AT_MOST) answers.clear();
}

std::size_t answersKept() {
    return answers.size();
}

const std::string& signature() {
    return filesSignature;
}

const Rows& query(const char* sql, const std::vector<Value>& arguments) {
    const std::pair<std::string, std::vector<Value>> question{sql, arguments};
    if (const auto known = answers.find(question); known != answers.end()) return known->second;

    Rows rows;
    const std::string& text = question.first;
    // The text "prop_specs WHERE prop_id = ?" becomes "SELECT * FROM prop_specs WHERE prop_id =
    // ?". The test is for capitals, so a whole query must begin with SELECT written that way.
    for (Value& cells : database.value().run(text.starts_with("SELECT") ? text : "SELECT * FROM " + text, arguments))
        rows.emplace_back(std::move(cells));
    // An answer without rows is kept as well, so ids that match nothing also fill the map.
    return answers[question] = std::move(rows);
}

const Row& onlyRow(const char* sql, const std::vector<Value>& arguments) {
    const Rows& found = query(sql, arguments);
    if (found.empty()) refuse(Code::BadRequest, std::string("no row in ") + sql + " for " + toText(arrayOf(arguments)));
    return found.front();
}

const Row& card(int cardId) {
    return row("main_specs WHERE card_id = ?", cardId);
}

const Row& equip(int cardId) {
    return row("equip_specs WHERE card_id = ?", cardId);
}

const Row& prop(int propId) {
    return row("prop_specs WHERE prop_id = ?", propId);
}

const Row& skill(int skillId) {
    return row("skill_specs WHERE skill_id = ?", skillId);
}

const Row& spirit(int spiritId) {
    return row("spirit_specs WHERE spirit_id = ?", spiritId);
}

const Row& mount(int mountId) {
    return row("mount_specs WHERE id = ?", mountId);
}

const Row& level(int playerLevel) {
    return row("level_configs WHERE level = ?", playerLevel);
}

const Row& stage(int campaign, int stage) {
    return row("stage_configs WHERE campaign = ? AND stage = ?", campaign, stage);
}

}  // namespace tables

namespace config {
namespace {

const Row& setting(const std::string& name) {
    const Row* row = tables::find("configs WHERE k = ?", name);
    if (!row) throw std::logic_error("no setting " + name);
    return *row;
}

}  // namespace

std::string text(const std::string& name) {
    return setting(name).text("v");
}

int number(const std::string& name) {
    return setting(name)["v"];
}

double real(const std::string& name) {
    return setting(name).real("v");
}

std::vector<int> numbers(const std::string& name) {
    return setting(name).numbers("v");
}

int price(const std::string& name, int boughtSoFar) {
    const auto prices = numbers(name);
    // With prices 10, 20 and 50, the first purchase (0 bought) costs 10, and the sixth (5 bought)
    // takes index min(5, 2) = 2 and costs 50. An empty list makes at throw.
    return prices.at(std::min<std::size_t>(boughtSoFar, prices.size() - 1));
}

}  // namespace config
}  // namespace server
