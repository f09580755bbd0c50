#pragma once

#include <string>

/// The whole of one table as SQLite returned it, with a current row that the getters read.
/// The texts it hands out live as long as it does.
class LSpecsResultSet {
public:
    /// Takes over `table`, a result of sqlite3_get_table: the column names, then the cells row by row.
    LSpecsResultSet(char** table, int rows, int fields);
    LSpecsResultSet(LSpecsResultSet&& other) noexcept;
    LSpecsResultSet& operator=(LSpecsResultSet&& other) noexcept;
    ~LSpecsResultSet();

    int rowsCount() const { return numRows; }
    int fieldsCount() const { return numFields; }
    void setRow(int row) { currentRow = row; }

    /// Null for an unknown column and for SQL NULL.
    const char* fieldValue(const char* name) const;
    const char* fieldValue(int index) const;
    const char* operator[](const char* name) const { return fieldValue(name); }
    const char* operator[](int index) const { return fieldValue(index); }
    const char* fieldName(int index) const;

    /// The name form logs an error when it answers true, and so do the getters that take a name.
    bool fieldIsNull(const char* name) const;
    bool fieldIsNull(int index) const;

    int getIntField(const char* name, int fallback) const;
    int getIntField(int index, int fallback) const;
    double getFloatField(const char* name, double fallback) const;
    double getFloatField(int index, double fallback) const;
    const char* getStringField(const char* name, const char* fallback) const;
    const char* getStringField(int index, const char* fallback) const;

    /// Shorthands with the defaults that every table uses: 0 and the empty text.
    unsigned number(const std::string& name) const { return static_cast<unsigned>(getIntField(name.c_str(), 0)); }
    std::string text(const std::string& name) const { return getStringField(name.c_str(), ""); }
    std::string translatedText(const std::string& name) const;

    /// Frees the result; the set then has no rows.
    void finalize();

private:
    const char* requiredValue(const char* name) const;

    int numFields = 0;
    int numRows = 0;
    int currentRow = 0;
    char** resultTable = nullptr;
};
