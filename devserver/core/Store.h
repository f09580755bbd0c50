#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devserver/core/Json.h"

/// All that the server remembers: JSON documents, each with a kind ("player", "guild") and an id. Change one through
/// its reference; the running transaction saves it. References hold until that transaction ends.
namespace server::store {

void open(const std::string& path);

/// Runs `work` and saves what it changed. If it throws, every change is undone.
void transact(const std::function<void()>& work);

/// Null when there is none.
Value* find(const std::string& kind, int id);
/// Creates an empty object when there is none. State that the server has only once needs no id.
Value& document(const std::string& kind, int id = 0);
void erase(const std::string& kind, int id);
/// Ascending.
std::vector<int> ids(const std::string& kind);

/// 1, 2, 3 ... for each name.
int nextId(const std::string& sequence);

}  // namespace server::store
