/*
 * Finds spirits by id, lists those shown in the gallery and builds their image names. The three
 * image getters share one stem and differ only in the suffix.
 */
#include "Classes/specs/LSpiritSpec.h"

#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/SpecHelpers.h"

int sort_spirit_card_for_gallery(const LSpiritSpec* a, const LSpiritSpec* b) {
    // The id pair is swapped to reverse its order: among equal stars, id 7 comes before id 3.
    return specs::order({{a->star(), b->star()}, {b->spiritId(), a->spiritId()}});
}

LSpiritSpec* LSpiritSpec::getSpiritById(unsigned id) {
    return findBy(&LSpiritSpec::spiritId, id);
}

Array<LSpiritSpec> LSpiritSpec::getCardsForGallery(bool sorted) {
    auto listed = selectBy(&LSpiritSpec::isShow, 1);
    return sorted ? specs::sorted(listed, sort_spirit_card_for_gallery) : listed;
}

LSkillSpec* LSpiritSpec::getSkill() const {
    // Looked up on every call, so it follows a reloaded skill table.
    return LSkillSpec::getSkillById(skill());
}

std::string LSpiritSpec::srcSmall() const {
    return specs::imageStem(image(), spiritId()) + "_spt.jpg";
}

std::string LSpiritSpec::srcMedium() const {
    return specs::imageStem(image(), spiritId()) + "_m.png";
}

std::string LSpiritSpec::srcLarge() const {
    return specs::imageStem(image(), spiritId()) + "_l.png";
}
