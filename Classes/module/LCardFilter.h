#pragma once

#include "engine/base/Prelude.h"

class LUserCard;
class LUserEquipCard;
class LUserMount;

/// The player's choice of which kinds and stars a list of cards or mounts shows.
class LCardFilter : public engine::Object {
public:
    enum Mode : unsigned { CoinCardRule = 1, DefaultMode = 0xFFFFFFFF };

    static LCardFilter* create() { return make<LCardFilter>(); }
    LCardFilter() { defaultSelection(); }

    Property<bool> monster;
    Property<bool> weapon;
    Property<bool> armor;
    Property<bool> neck;
    Property<bool> star1;  ///< one and two stars
    Property<bool> star3;
    Property<bool> star4;
    Property<bool> star5;
    Property<bool> star6;  ///< six and more
    Property<bool> frog;   ///< coin cards, under `CoinCardRule`

    void selectAll();
    void unSelectAllType();
    /// Characters of every star, no equipment.
    void defaultSelection();
    void setFlags(unsigned mode) { flags = mode; }

    /// Whether the card's kind is not selected.
    bool filedTheCard(LUserCard* card) const;
    /// Takes a list of `LUserCard`, `LUserEquipCard` or `LUserBraveArenaSelfCard`.
    template <class Card>
    Array<Card> filterCards(Array<Card> cards) const {
        auto result = Array<Card>::create();
        for (auto* card : cards)
            if (passes(card)) result.add(card);
        return result;
    }
    Array<LUserMount> filterMounts(Array<LUserMount> mounts) const;

private:
    bool passes(engine::Object* entry) const;
    bool passesKind(const LUserCard& card) const;
    bool passesEquipType(unsigned type) const;
    bool passesStar(unsigned star) const;

    bool character = true;
    unsigned flags = DefaultMode;
};
