#pragma once

class LDialogView;

namespace drive {

class Session;

/// Fails unless the open conversation of the guide leaves in sight what it marks and what it speaks of, and the tip
/// of its arrow stays on what its ring circles through a whole bob. Plays that second of the game.
void checkGuidePlacement(Session& session, LDialogView& dialog);

}  // namespace drive
