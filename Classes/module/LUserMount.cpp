/*
 * Derives a mount's speed, star and breakthrough checks from the fields that parseJson fills. The
 * stored speed and talent are combined with the level, and speedScore turns the result into whole
 * hundredths, which the star and breakthrough checks compare with config thresholds. Images and
 * decompose yields come from mountSpec and are empty without it.
 */
#include "Classes/module/LUserMount.h"

#include <cmath>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMountPromoteSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace {

constexpr unsigned LOWEST_STAR = 2;
constexpr unsigned TOP_SPEED_STAR = 5;
constexpr unsigned BREAKTHROUGH_STAR = 6;

}  // namespace

LUserMount* LUserMount::create(LMountSpec* spec) {
    if (!spec) return nullptr;
    auto* mount = create();
    mount->mountSpec(spec);
    mount->mountId(spec->id());
    mount->level(1);
    return mount;
}

void LUserMount::parseJson(JsonView json) {
    recordId(json["record_id"].asUInt());
    mountId(json["mount_id"].asUInt());
    level(json["level"].asUInt());
    speed(json["speed"].asUInt());
    talent(json["talent"].asUInt());
    main(json["main"].asUInt());
    status(json["status"].asUInt());
    bkth_level(json["bkth_level"].asUInt());
    // Must follow mountId, which the lookup reads.
    mountSpec(LMountSpec::getMountSpecById(mountId()));
}

// The score is floored, so the order and width of these operations decide the star near a threshold.
double LUserMount::caculateFinalSpeed(double realSpeed, double realTalent, unsigned level) {
    // Level 1 is the base and adds nothing. Level 0 is treated alike, since the unsigned level - 1
    // would wrap to a huge number. Speed 120 with talent 1.5 at level 11 gives 10 * 1.5 + 120 =
    // 135.
    const double levelsGained = level == 0 ? 0 : level - 1;
    return levelsGained * realTalent + realSpeed;
}

double LUserMount::getAfterInheritedSpeedBylevel(unsigned atLevel) const {
    return caculateFinalSpeed(getRealSpeed(), getRealTalent(), atLevel);
}

double LUserMount::speedScore() const {
    // Back to hundredths, the scale of the thresholds: a final speed of 135 scores 13500.
    return std::floor(getFinalSpeed() * 100.0);
}

unsigned LUserMount::getStar() const {
    if (bkth_level() != 0) return BREAKTHROUGH_STAR;
    // Tries 5, 4 and 3 in turn and stops at the first threshold met; a mount that meets none ends
    // at 2 without a check.
    unsigned star = TOP_SPEED_STAR;
    while (star > LOWEST_STAR && !isReachSpeed(star)) --star;
    return star;
}

bool LUserMount::isReachSpeed(unsigned grade) const {
    auto* config = LConfig::sharedInstance();
    switch (grade) {
        case 3: return speedScore() >= config->mountSpeed3();
        case 4: return speedScore() >= config->mountSpeed4();
        case 5: return speedScore() >= config->mountSpeed5();
        // Other grades have no speed threshold, so speed alone does not reach them.
        default: return false;
    }
}

bool LUserMount::isTalentEnoughForBreakthrough() const {
    return talent() >= LConfig::sharedInstance()->mountPromoteQuality();
}

bool LUserMount::isCanBreakthrough() const {
    return isTalentEnoughForBreakthrough() && isReachSpeed(TOP_SPEED_STAR);
}

bool LUserMount::isMaxedBkthLevel() const {
    return bkth_level() >= LMountPromoteSpec::max_level;
}

bool LUserMount::isSpeedEnoughToNextBKTHLevel() const {
    auto* next = LMountPromoteSpec::getSpec(bkth_level() + 1);
    // Without a row for the next level there is nothing to reach, so the answer is false.
    return next && speedScore() >= next->mountSpeed();
}

std::map<unsigned, float> LUserMount::getBuff() const {
    return LMountPromoteSpec::getBuff(bkth_level(), talent());
}

std::vector<unsigned> LUserMount::getDecomposeStoneRangeCount() const {
    if (!mountSpec()) return {};
    const auto yields = mlib::split_string(mountSpec()->broken(), ";");
    if (yields.size() == 1) return {1, 1};
    // The first and last entries are the bounds: "2;5" gives 2 and 5.
    return {mlib::value_from_string<unsigned>(yields.front()), mlib::value_from_string<unsigned>(yields.back())};
}

bool LUserMount::isInBand() const {
    auto* team = LMemory::SharedInstance()->formation();
    return team && team->contains(main());
}

std::string LUserMount::getName() const {
    const std::string name = mountSpec() ? mountSpec()->name() : "";
    return bkth_level() == 0 ? name : name + "+" + std::to_string(bkth_level());
}

std::string LUserMount::srcSmall() const {
    return mountSpec() ? mountSpec()->srcSmallByStar(getStar()) : "";
}

std::string LUserMount::srcMedium() const {
    return mountSpec() ? mountSpec()->srcMedium() : "";
}

std::string LUserMount::srcLarge() const {
    return mountSpec() ? mountSpec()->srcLarge() : "";
}
