// An impatient player's second tap: the same place touched again a moment after the first, whatever now lies there.

#include "engine/scene/Node.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// The second tap comes a tenth of a second after the first was lifted: the first one's request is still under way
/// when `reply ACTION hang` holds it, and its reply is in otherwise, as on a quick network.
void tapTwice(Session& session, Arguments& arguments) {
    constexpr double GAP_SECONDS = 0.1;
    const Aim aim = aimAt(session, Target(arguments));
    press(session, aim);
    session.host().touchEnded(aim.point);
    session.run(GAP_SECONDS);
    // The busy overlay, an alert or the next screen may take this one: that is what is being tried.
    session.host().touchBegan(aim.point);
    session.step();
    session.host().touchEnded(aim.point);
    session.settle();
}

const Verb verbs[] = {
    {"twice", "TARGET", "taps the target and, a tenth of a second later, the same place again, whatever lies there now",
     tapTwice},
};

}  // namespace
}  // namespace drive
