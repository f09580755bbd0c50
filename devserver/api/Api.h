#pragma once

#include <string>

#include "devserver/core/Json.h"
#include "devserver/core/Refusal.h"

/// The server without its transport. Calls may come from any thread, and run one at a time.
namespace server::api {

/// Opens the tables and the saved state that `settings` name.
void open();

/// Handles a game request, given all its parameters as text, and answers the whole reply.
Value request(const Value& parameters, int serverId);
/// A reply with nothing but that code.
Value envelope(Code code);

// These throw when the call cannot be carried out.
Value control(const std::string& name, const Value& body);
std::string page(const std::string& name, const Value& query);

}  // namespace server::api
