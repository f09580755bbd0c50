#pragma once

#include "Classes/specs/LSpecsBase.h"

#include <utility>
#include <vector>

/// What every table class shares. A class names its table and lists its columns:
///
///     class LCardEvolveSpec : public SpecTable<LCardEvolveSpec> {
///     public:
///         static constexpr TableName TABLE{CARD_SPECS_DB, "card_Evolve_specs"};
///         using SpecTable::SpecTable;
///         Column<unsigned> star{this, "star"};
///     };
///
/// It may also hide `parseRow`, to read cells that have a grammar, and `acceptsRow`, to leave rows out.
template <class Row>
class SpecTable : public LSpecsBase {
public:
    struct TableName {
        const char* file;
        const char* table;
    };
    static constexpr const char* CONFIGS_DB = "configs.db";
    static constexpr const char* CARD_SPECS_DB = "card_specs.db";

    SpecTable() = default;
    explicit SpecTable(const LSpecsResultSet& row) { source = &row; }

    /// An empty record that belongs to no list.
    static Row* create() { return make<Row>(); }
    static bool LoadFromDB() { return LSpecsBase::LoadFromDB(create()); }
    /// The record list itself, not a copy; a null array when the table was never loaded.
    static Array<Row> getRecords() {
        // Typing a list checks each of its elements, so it is done once per load.
        static auto& typed = *new Array<Row>;
        engine::Object* current = recordsOf(typeid(Row)).object();
        if (typed.object() != current) typed = Array<Row>::from(current);
        return typed;
    }

    std::string getDBPath() const override { return Row::TABLE.file; }
    std::string getTableName() const override { return Row::TABLE.table; }
    LSpecsBase* specWithRow(LSpecsResultSet* rows) override {
        if (!Row::acceptsRow(*rows)) return nullptr;
        Row* record = make<Row>(*rows);
        record->source = nullptr;
        record->parseRow(*rows);
        return record;
    }

protected:
    static bool acceptsRow(const LSpecsResultSet&) { return true; }
    void parseRow(const LSpecsResultSet&) {}

    /// The first match in list order, or null.
    template <class Predicate>
    static Row* find(Predicate matches) {
        return getRecords().find(matches);
    }
    template <class Field, class Value>
    static Row* findBy(Field Row::*field, const Value& value) {
        return find([&](Row* row) { return (row->*field)() == value; });
    }
    /// A new array of the matches in list order.
    template <class Predicate>
    static Array<Row> select(Predicate matches) {
        return getRecords().filtered(matches);
    }
    template <class Field, class Value>
    static Array<Row> selectBy(Field Row::*field, const Value& value) {
        return select([&](Row* row) { return (row->*field)() == value; });
    }
};

/// The rows of a table grouped by a number, in the order in which the numbers first occur.
template <class Row>
class SpecGroups {
public:
    using Group = std::pair<unsigned, Array<Row>>;

    void add(unsigned key, Row* row) {
        if (!get(key)) groups.emplace_back(key, Array<Row>::create());
        get(key).add(row);
    }
    /// A null array for an unknown key.
    Array<Row> get(unsigned key) const {
        for (const Group& group : groups) {
            if (group.first == key) return group.second;
        }
        return {};
    }
    std::vector<Array<Row>> values() const {
        std::vector<Array<Row>> lists;
        for (const Group& group : groups) lists.push_back(group.second);
        return lists;
    }
    std::size_t size() const { return groups.size(); }

private:
    std::vector<Group> groups;
};

/// What is drawn over the icon of a prop or a shop item.
enum IconMask : unsigned { ICON_MASK_FRAGMENT = 1, ICON_MASK_BOX = 2 };
