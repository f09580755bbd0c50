#pragma once

#include "engine/base/Prelude.h"

#include <map>
#include <string>
#include <typeindex>

class LSpecsResultSet;

/// A row of one of the static tables. A table class derives from it through SpecTable.
///
/// Loading a table again replaces its rows, so whatever outlives a frame holds its row in a `Ref`.
class LSpecsBase : public engine::Object {
public:
    /// The record list of every loaded class.
    static std::map<std::type_index, Array<LSpecsBase>>& DictRecords();

    /// Reads the prototype's whole table. A failure is logged and leaves the class's earlier records in place.
    static bool LoadFromDB(LSpecsBase* prototype);
    /// A null array when the class was never loaded.
    static Array<LSpecsBase> getRecords(LSpecsBase* prototype) { return recordsOf(typeid(*prototype)); }

    virtual std::string getDBPath() const = 0;
    virtual std::string getTableName() const = 0;
    /// A new record for the current row, or null to leave the row out.
    virtual LSpecsBase* specWithRow(LSpecsResultSet* rows) = 0;

protected:
    /// A field that fills itself from the named column when its record is made from a row.
    template <class T>
    class Column : public Property<T> {
    public:
        Column(const LSpecsBase* record, const char* column) {
            if (record->source) read(*record->source, column, (*this)());
        }
    };

    /// A text column that is translated as it is read.
    class TranslatedColumn : public Property<std::string> {
    public:
        TranslatedColumn(const LSpecsBase* record, const char* column);
    };

    static Array<LSpecsBase> recordsOf(std::type_index recordClass);

    /// The row that the columns read; set only while the record is being constructed.
    const LSpecsResultSet* source = nullptr;

private:
    static void read(const LSpecsResultSet& row, const char* column, unsigned& value);
    static void read(const LSpecsResultSet& row, const char* column, int& value);
    static void read(const LSpecsResultSet& row, const char* column, bool& value);
    static void read(const LSpecsResultSet& row, const char* column, float& value);
    static void read(const LSpecsResultSet& row, const char* column, std::string& value);
};
