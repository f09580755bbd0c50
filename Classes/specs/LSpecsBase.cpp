/*
 * Loads each table into a record list filed under the record's class, and converts cells to the
 * types of the columns. LoadFromDB walks the rows through the prototype, and recordsOf later finds
 * the list by the same type key.
 */
#include "Classes/specs/LSpecsBase.h"

#include "Classes/specs/SpecDatabase.h"

std::map<std::type_index, Array<LSpecsBase>>& LSpecsBase::DictRecords() {
    // Allocated once and not destroyed, so the lists remain usable while other static objects are
    // torn down at exit.
    static auto& lists = *new std::map<std::type_index, Array<LSpecsBase>>;
    return lists;
}

bool LSpecsBase::LoadFromDB(LSpecsBase* prototype) {
    auto rows = SpecDatabase(prototype->getDBPath()).readTable(prototype->getTableName());
    if (!rows) return false;
    auto records = Array<LSpecsBase>::create();
    for (int row = 0; row < rows->rowsCount(); ++row) {
        rows->setRow(row);
        records.add(prototype->specWithRow(&*rows));
    }
    // Replaces the old list only after all rows are read. typeid of the dereferenced prototype
    // gives its derived class, not LSpecsBase.
    DictRecords()[typeid(*prototype)] = records;
    return true;
}

Array<LSpecsBase> LSpecsBase::recordsOf(std::type_index recordClass) {
    const auto found = DictRecords().find(recordClass);
    return found != DictRecords().end() ? found->second : Array<LSpecsBase>();
}

LSpecsBase::TranslatedColumn::TranslatedColumn(const LSpecsBase* record, const char* column) {
    // The source must be set before the derived class's columns are constructed; without it the
    // text stays empty.
    if (record->source) (*this)(record->source->translatedText(column));
}

void LSpecsBase::read(const LSpecsResultSet& row, const char* column, unsigned& value) {
    value = row.number(column);
}

void LSpecsBase::read(const LSpecsResultSet& row, const char* column, int& value) {
    value = row.getIntField(column, 0);
}

void LSpecsBase::read(const LSpecsResultSet& row, const char* column, bool& value) {
    value = row.number(column) != 0;
}

void LSpecsBase::read(const LSpecsResultSet& row, const char* column, float& value) {
    value = static_cast<float>(row.getFloatField(column, 0));
}

void LSpecsBase::read(const LSpecsResultSet& row, const char* column, std::string& value) {
    value = row.text(column);
}
