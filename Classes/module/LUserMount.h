#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LMountSpec;

/// One mount. Its star follows from its speed, until a breakthrough makes it six.
class LUserMount : public LData<LUserMount> {
public:
    using LData::create;
    /// A preview of the row; null for a null row.
    static LUserMount* create(LMountSpec* spec);
    void parseJson(JsonView json);

    Property<Ref<LMountSpec>> mountSpec;
    Property<unsigned> recordId;
    Property<unsigned> mountId;
    Property<unsigned> level;
    Property<unsigned> speed;   ///< in hundredths
    Property<unsigned> talent;  ///< speed per level, in hundredths
    Property<unsigned> main;    ///< the rider's record id
    Property<unsigned> status;
    Property<unsigned> bkth_level;

    static double caculateFinalSpeed(double realSpeed, double realTalent, unsigned level);
    double getRealSpeed() const { return speed() / 100.0; }
    double getRealTalent() const { return talent() / 100.0; }
    double getFinalSpeed() const { return getAfterInheritedSpeedBylevel(level()); }
    double getAfterInheritedSpeedBylevel(unsigned atLevel) const;
    unsigned getStar() const;
    bool isReachSpeed(unsigned grade) const;

    bool isTalentEnoughForBreakthrough() const;
    bool isCanBreakthrough() const;
    bool isMaxedBkthLevel() const;
    bool isSpeedEnoughToNextBKTHLevel() const;
    /// The breakthrough bonuses by promotion type.
    std::map<unsigned, float> getBuff() const;
    /// The least and the most stones that breaking it down yields; empty without a row.
    std::vector<unsigned> getDecomposeStoneRangeCount() const;

    /// False for a preview.
    bool isValid() const { return recordId() != 0; }
    bool isEquiped() const { return main() != 0; }
    bool isInBand() const;
    bool isStatusOKForTrain() const { return status() != 0; }

    std::string getName() const;
    std::string srcSmall() const;
    std::string srcMedium() const;
    std::string srcLarge() const;

private:
    double speedScore() const;
};
