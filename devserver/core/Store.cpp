/*
 * Keeps the documents in memory and mirrors them to one SQLite table. Both find and document note
 * a name in touched and hand out access to the live body. When the work of transact returns,
 * commit writes the touched documents that differ from their saved copy; when anything throws,
 * rollBack restores that copy. A commit with changes needs the database, so open comes first.
 */
#include "devserver/core/Store.h"

#include <map>
#include <set>
#include <stdexcept>

#include "devserver/core/Database.h"

namespace server::store {
namespace {

/// A null value stands for a document that does not exist.
struct Document {
    Value current;
    Value saved;
};

using Name = std::pair<std::string, int>;

std::optional<Database> database;
// Nodes of a std::map do not move, so a reference handed out survives the insertion of other
// documents.
std::map<std::string, std::map<int, Document>> documents;
std::set<Name> touched;

Document& at(const Name& name) {
    return documents[name.first][name.second];
}

void write(const Name& name) {
    const Value& body = at(name).current;
    if (body.isNull()) {
        database->run("DELETE FROM documents WHERE kind = ? AND id = ?", {name.first, name.second});
    } else {
        database->run("REPLACE INTO documents VALUES (?, ?, ?)", {name.first, name.second, toText(body)});
    }
}

void commit() {
    // Reading through find marks a document too; those still equal to their saved copy are dropped
    // here and cost no write.
    std::erase_if(touched, [](const Name& name) { return at(name).current == at(name).saved; });
    if (touched.empty()) return;
    database.value().run("BEGIN");
    try {
        for (const Name& name : touched) write(name);
        database->run("COMMIT");
    } catch (...) {
        database->run("ROLLBACK");
        throw;
    }
    // The names are let go only after COMMIT has succeeded: had a write thrown, rollBack would
    // still need them.
    for (const Name& name : std::exchange(touched, {})) at(name).saved = at(name).current;
}

void rollBack() {
    for (const Name& name : std::exchange(touched, {})) at(name).current = at(name).saved;
}

}  // namespace

void open(const std::string& path) {
    documents.clear();
    touched.clear();
    database.emplace(path, Database::ReadWrite);
    // A commit outlives the process without waiting for the disk; only a power cut could lose the last ones.
    database->run("PRAGMA journal_mode = WAL");
    database->run("PRAGMA synchronous = NORMAL");
    database->run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, id INT, body TEXT, PRIMARY KEY (kind, id))");
    for (const Value& row : database->run("SELECT * FROM documents")) {
        const auto body = parseJson(row["body"].asString());
        if (!body) throw std::runtime_error("a damaged document in " + path);
        at({row["kind"].asString(), row["id"].asInt()}) = {*body, *body};
    }
}

void transact(const std::function<void()>& work) {
    try {
        work();
        commit();
    } catch (...) {
        rollBack();
        throw;
    }
}

Value* find(const std::string& kind, int id) {
    auto& ofKind = documents[kind];
    const auto found = ofKind.find(id);
    if (found == ofKind.end() || found->second.current.isNull()) return nullptr;
    touched.emplace(kind, id);
    return &found->second.current;
}

Value& document(const std::string& kind, int id) {
    touched.emplace(kind, id);
    Value& body = at({kind, id}).current;
    if (body.isNull()) body = object();
    return body;
}

void erase(const std::string& kind, int id) {
    // A null body makes write delete the row at commit, and until then a rollback can bring the
    // document back.
    if (Value* body = find(kind, id)) *body = Value();
}

std::vector<int> ids(const std::string& kind) {
    std::vector<int> existing;
    for (const auto& [id, document] : documents[kind])
        if (!document.current.isNull()) existing.push_back(id);
    return existing;
}

int nextId(const std::string& sequence) {
    // The first call finds a null counter and answers 1. The counter is a document like any other,
    // so an undone transaction gives its numbers out again.
    return add(document("sequences")[sequence]);
}

}  // namespace server::store
