#include "Classes/views/legend/LLegendSummonView.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Nothing in the game starts the summoning's effect yet; this shows it.
void playSummonEffect(Session& session, Arguments&) {
    Arguments words("LLegendSummonView");
    auto* view = dynamic_cast<LLegendSummonView*>(session.await(Target(words)));
    if (!view) throw Failure("the summoning is not on the screen");
    view->runCallEffectAction();
}

const Verb verbs[] = {
    {"summoneffect", "", "plays the legendary summoning's effect on the summoning screen", playSummonEffect},
};

}  // namespace
}  // namespace drive
