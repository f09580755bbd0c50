#pragma once

// How rewards look and what they are called, apart from the nodes that show them.

#include <string>

class LMainSpec;
class LPropSpec;
class LReward;

/// A reward that is only a quantity.
struct CurrencyLook {
    unsigned type;
    const char* name;  ///< untranslated
    const char* smallPicture;
    const char* mediumPicture;
    bool isDays = false;  ///< the quantity is a number of days
};

/// Null for a type that is no currency, or has no icon.
const CurrencyLook* currency_look(unsigned type);

/// What the small icon shows for a reward.
struct SmallIconLook {
    unsigned star = 1;  ///< colours the frame
    std::string picture;
    std::string amount;
    unsigned masks = 0;        ///< bits of IconMask
    bool isCharacter = false;  ///< goes into the card picture node
    bool isCutToMask = false;  ///< is cropped to the fragment mask
    bool showsStars = false;
    bool shines = false;
    bool canBeGray = false;       ///< is dimmed in grey mode
    bool isOnlyFragment = false;  ///< in collection mode: not collected, but a fragment is held
    bool isUndiscovered = false;  ///< in collection mode: hidden behind a question mark
};

SmallIconLook small_icon_look(const LReward& reward, bool isCollectionMode, bool showsCurrencyAmount);

/// An item of a given star that is yet to be drawn.
bool is_random_reward(const LReward& reward);
/// The row of a prop reward, whichever form its context has; else null.
LPropSpec* prop_row_of(const LReward& reward);
/// The character that a card fragment fuses into; null for any other prop.
LMainSpec* fragment_target_of(const LPropSpec& prop);
/// Translated; empty for a type that has no name.
std::string reward_name(const LReward& reward);
