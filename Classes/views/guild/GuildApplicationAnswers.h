#pragma once

#include <functional>

class LGuildApplication;

namespace guild {

/// Lets the applicant in, if the guild has a seat: the member joins the list and a tooltip says so. `done` follows a
/// success; `failed` any refusal, of which a player who joined elsewhere meanwhile has words of its own.
void approveApplication(LGuildApplication* application, std::function<void()> done, std::function<void()> failed);
/// Turns the application down.
void ignoreApplication(LGuildApplication* application, std::function<void()> done, std::function<void()> failed);

}  // namespace guild
