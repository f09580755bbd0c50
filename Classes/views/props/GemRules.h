#pragma once

#include <string>

#include "engine/base/Prelude.h"

class LGemConfigSpec;
class LPropSpec;
class LUserProp;

// The rules of gems, apart from their drawing. A gem's kind is its prop row's family, its level the row's property.
namespace gems {

/// Four gems of one kind and level make one of the next.
constexpr int PER_FUSE = 4;
/// The most fuses of one batch.
constexpr unsigned LARGEST_BATCH = 99;

unsigned levelOf(const LPropSpec* gem);
/// The gem table's row of the gem's kind and level, or null.
LGemConfigSpec* configOf(const LPropSpec* gem);
/// The gem one level up; null at the top level, or when no prop has that level.
LPropSpec* nextLevel(const LPropSpec* gem);
/// Whether the gem can be fused at all: it has a row with a fuse cost and a next level.
bool canFuse(const LPropSpec* gem);
/// The most fuses that the stack and the coins allow, and at most LARGEST_BATCH. A cost of 0 sets no coin limit.
unsigned batchMaximum(int coins, int fuseCost, int stackAmount);
/// One gem of each other kind of the same level that the gem table knows, in its order: what the gem may become.
Array<LUserProp> transformCandidates(const LPropSpec* gem);
/// What one fuse of each amount costs, as the player's coin balance can hold it.
long long fuseCost(int perFuse, unsigned fuses);

}  // namespace gems
