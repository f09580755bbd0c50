/*
 * Finds props by id, by family or by the number in their property text, and builds their icon
 * paths. parseRow splits the image text once into name, suffixes and mask flags; srcSmall and
 * srcMedium later join these parts and put in defaults for missing suffixes.
 */
#include "Classes/specs/LPropSpec.h"

#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

#include <cstdlib>

namespace {

unsigned propertyOf(const LPropSpec* prop) {
    // Text without a leading number yields 0, so a search for 0 also matches props with an empty
    // property.
    return static_cast<unsigned>(std::atoi(prop->property().c_str()));
}

}  // namespace

void LPropSpec::parseRow(const LSpecsResultSet& row) {
    parseImage(row.text("image"));
}

void LPropSpec::parseImage(const std::string& image) {
    // The mask is cut off first so that it cannot end up in a suffix: "gem;_a.jpg|_b.png#3" gives
    // gem, _a.jpg and _b.png. Both splits are indexed without a size check and rely on splitInto
    // returning two entries even when a separator is missing.
    const auto nameAndSuffixes = specs::splitInto(specs::withoutIconMask(image), ";", 2);
    const auto suffixes = specs::splitInto(nameAndSuffixes[1], "|", 2);
    imageName(nameAndSuffixes[0]);
    smallSuffix(suffixes[0]);
    mediumSuffix(suffixes[1]);
    maskFlags(specs::iconMaskOf(image));
}

LPropSpec* LPropSpec::getPropById(unsigned id) {
    return findBy(&LPropSpec::prop_id, id);
}

Array<LPropSpec> LPropSpec::getPropByFamily(unsigned family) {
    return selectBy(&LPropSpec::family, family);
}

LPropSpec* LPropSpec::getPropByProperty(unsigned value) {
    // The number means a card in one family and a gem level in another; this search takes the
    // first match from any family.
    return find([&](auto* prop) { return propertyOf(prop) == value; });
}

LPropSpec* LPropSpec::getPropByFamilyAndProperty(unsigned family, unsigned value) {
    return find([&](auto* prop) { return prop->family() == family && propertyOf(prop) == value; });
}

Array<LPropSpec> LPropSpec::getBrellanLikeFragments() {
    return select([](auto* prop) { return prop->family() == FAMILY_CARD_FRAGMENT && prop->isBrellanLikeFragment(); });
}

bool LPropSpec::isBrellanLikeFragment() const {
    // The property is a card id only for card fragments, which is why getBrellanLikeFragments
    // tests the family first. An unknown card counts as no.
    const auto* card = LMainSpec::getCardById(specs::toUnsigned(property()));
    return card && card->isBrellanLike();
}

std::string LPropSpec::getDesc() const {
    return desc_short().empty() ? desc() : desc_short();
}

std::string LPropSpec::srcSmall() const {
    return specs::imageStem(imageName(), prop_id()) + (smallSuffix().empty() ? "_spt.jpg" : smallSuffix());
}

std::string LPropSpec::srcMedium() const {
    return specs::imageStem(imageName(), prop_id()) + (mediumSuffix().empty() ? "_m.png" : mediumSuffix());
}
