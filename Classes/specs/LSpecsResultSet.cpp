/*
 * Owns a table returned by SQLite and converts its text cells on request. Every getter ends in
 * fieldValue, which checks the bounds of the current row and column. Lookups by name pass through
 * requiredValue and log a missing value, while lookups by index stay silent. Moving hands over the
 * table and leaves the other set empty, so one owner frees it.
 */
#include "Classes/specs/LSpecsResultSet.h"

#include "Classes/specs/SpecHelpers.h"
#include "mlib/c++/MLocalizationManager.h"

#include <sqlite3.h>
#include <cstdlib>
#include <cstring>
#include <utility>

LSpecsResultSet::LSpecsResultSet(char** table, int rows, int fields)
    : numFields(fields), numRows(rows), resultTable(table) {}

// The member defaults give a null table, so the finalize inside the assignment has nothing to
// free.
LSpecsResultSet::LSpecsResultSet(LSpecsResultSet&& other) noexcept {
    *this = std::move(other);
}

LSpecsResultSet& LSpecsResultSet::operator=(LSpecsResultSet&& other) noexcept {
    // Without this check a self-move would free the very table it is meant to keep.
    if (this != &other) {
        finalize();
        numFields = std::exchange(other.numFields, 0);
        numRows = std::exchange(other.numRows, 0);
        currentRow = std::exchange(other.currentRow, 0);
        resultTable = std::exchange(other.resultTable, nullptr);
    }
    return *this;
}

LSpecsResultSet::~LSpecsResultSet() {
    finalize();
}

void LSpecsResultSet::finalize() {
    // Nulling the pointer makes repeated calls harmless, including the one from the destructor,
    // since SQLite ignores a null table.
    sqlite3_free_table(std::exchange(resultTable, nullptr));
    numFields = 0;
    numRows = 0;
}

const char* LSpecsResultSet::fieldName(int index) const {
    return index >= 0 && index < numFields ? resultTable[index] : nullptr;
}

const char* LSpecsResultSet::fieldValue(int index) const {
    if (index < 0 || index >= numFields || currentRow < 0 || currentRow >= numRows) return nullptr;
    // The column names fill the first numFields entries, hence the + 1. With 3 fields, row 1 and
    // index 2 read entry (1 + 1) * 3 + 2 = 8.
    return resultTable[(currentRow + 1) * numFields + index];
}

const char* LSpecsResultSet::fieldValue(const char* name) const {
    // A null name ends the loop at once. The match is case-sensitive, and the first of two equal
    // names wins.
    for (int index = 0; name && index < numFields; ++index) {
        if (std::strcmp(resultTable[index], name) == 0) return fieldValue(index);
    }
    return nullptr;
}

const char* LSpecsResultSet::requiredValue(const char* name) const {
    const char* value = fieldValue(name);
    if (!value) mlib::logError("Field %s is missing in spec!!", name ? name : "");
    return value;
}

bool LSpecsResultSet::fieldIsNull(const char* name) const {
    return !requiredValue(name);
}

bool LSpecsResultSet::fieldIsNull(int index) const {
    return !fieldValue(index);
}

int LSpecsResultSet::getIntField(const char* name, int fallback) const {
    const char* value = requiredValue(name);
    // The fallback covers only a null value; a text that does not start with a number reads as 0.
    return value ? std::atoi(value) : fallback;
}

int LSpecsResultSet::getIntField(int index, int fallback) const {
    const char* value = fieldValue(index);
    return value ? std::atoi(value) : fallback;
}

double LSpecsResultSet::getFloatField(const char* name, double fallback) const {
    const char* value = requiredValue(name);
    return value ? std::strtod(value, nullptr) : fallback;
}

double LSpecsResultSet::getFloatField(int index, double fallback) const {
    const char* value = fieldValue(index);
    return value ? std::strtod(value, nullptr) : fallback;
}

const char* LSpecsResultSet::getStringField(const char* name, const char* fallback) const {
    const char* value = requiredValue(name);
    return value ? value : fallback;
}

const char* LSpecsResultSet::getStringField(int index, const char* fallback) const {
    const char* value = fieldValue(index);
    return value ? value : fallback;
}

std::string LSpecsResultSet::translatedText(const std::string& name) const {
    const std::string source = text(name);
    return source.empty() ? source : mlib::tr(source);
}
