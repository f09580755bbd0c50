#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devserver/core/Json.h"

struct sqlite3;

namespace server {

/// An SQLite connection. Every failure is a std::runtime_error.
class Database {
public:
    enum Access { ReadOnly, ReadWrite };

    Database(const std::string& path, Access access);

    /// Runs one statement with its `?` bound, and answers each row as an object.
    std::vector<Value> run(const std::string& sql, const std::vector<Value>& arguments = {});

private:
    [[noreturn]] void fail(const std::string& what) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
