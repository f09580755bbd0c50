#pragma once

#include <string>

#include "engine/base/Prelude.h"

class LSpecsBase;

/// What the collection book lists, and what of it counts as collected.
namespace collection {

enum Kind : unsigned { KIND_HEROES = 3, KIND_EQUIPMENT = 28, KIND_SPIRITS_AND_MOUNTS = 192 };

/// Any other number is a kind without a title, a picture or entries.
std::string titleOf(unsigned kind);
std::string pictureOf(unsigned kind);
/// Spirits and mounts keep their tables' order.
Array<LSpecsBase> entriesOf(unsigned kind, bool sorted);

bool isCollected(const LSpecsBase* entry);

struct Progress {
    unsigned collected = 0;
    unsigned total = 0;

    float percentage() const;
    /// "1/3".
    std::string text() const;
    /// "2/3(66.66%)": cut off after two decimals, so that only a complete collection reads 100.
    std::string textWithShare() const;
};

Progress progressOf(const Array<LSpecsBase>& entries);

}  // namespace collection
