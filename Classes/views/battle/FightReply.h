#pragma once

class LBattleView;
class LHttpResponse;

namespace battle {

/// Hands the field what a fight reply brings: the report, the battle's type and both sides' starting fury. The
/// attackers stand shown and can no longer be rearranged.
void takeFightReply(LBattleView* field, LHttpResponse& reply);

}  // namespace battle
