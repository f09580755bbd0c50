#pragma once

class LUserMount;

namespace lutils {

// Orders for mlib::sort_ccarray: negative when a comes first, positive when b does.

/// In the team, worn, then the most developed and the newest first.
int sort_mount_for_breakthrough(const LUserMount* a, const LUserMount* b);

}  // namespace lutils
