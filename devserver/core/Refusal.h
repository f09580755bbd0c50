#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// Return codes that several modules use. A module names its own beside its actions: `constexpr Code FULL{21106};`.
/// The client has a reaction of its own to those marked *, and shows the number of any other.
enum class Code : int {
    Ok = 0,
    NoSuchAccount = 10001,    ///< * none
    WrongPassword = 10003,    ///< * none
    PasswordChanged = 10017,  ///< *
    NotEnoughCoin = 20101,    ///< *
    NotEnoughCash = 20102,    ///< *
    ClaimedToday = 20202,     ///< *
    NameTaken = 21507,        ///< *
    NotAllowed = 21503,       ///< * "you cannot do that": the rules forbid it just now
    BadRequest = 50001,       ///< a parameter is missing, malformed or names nothing of the player's
    UnknownAction = 50002,
    ServerFault = 50003,
    SessionExpired = 50005,  ///< *
    TablesChanged = 50011,   ///< *
    // The client has no words for these shortages, and would take a code of their own for a reason to reload.
    NotEnoughEnergy = NotAllowed,
    NotEnough = NotAllowed,  ///< of a prop or of any other currency
};

/// Ends an action with a return code. All that the action has changed is undone.
struct Refusal : std::runtime_error {
    Refusal(Code code, const std::string& why) : std::runtime_error(why), code(code) {}
    Code code;
};

/// `why` goes to the server's log.
[[noreturn]] inline void refuse(Code code, const std::string& why = "") {
    throw Refusal(code, why);
}

inline void require(bool condition, Code code = Code::NotAllowed, const std::string& why = "") {
    if (!condition) refuse(code, why);
}

}  // namespace server
