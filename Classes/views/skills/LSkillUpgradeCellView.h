#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LUserCard;
namespace engine {
class ProgressTimer;
}

/// One skill of a card on the skill-training page: its icon, name, level and experience, and the effects of a gain.
class LSkillUpgradeCellView : public InLayout<LSkillUpgradeCellView, engine::TableViewCell>,
                              public mlib::MEventDispatcher {
public:
    /// A LUserCard::SkillKind.
    Property<unsigned> skillType{2};

    void reloadData(LUserCard* card);
    void showEnhancedEffects(unsigned gain, bool levelRose, LUserCard* card, engine::Node* parent);
    void showLevelUpAnimation();
    void showAddExpAnimation(unsigned gain, engine::Node* parent);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Label> lblName, lblLv, lblExp;
    Ref<engine::Sprite> spriteIcon;
    Ref<engine::ProgressTimer> progCollected;
};

namespace skills {

/// The experience and the chance in percent of each outcome of skill.upgrade_weight, "exp,percent;...".
struct Outcome {
    unsigned exp;
    unsigned percent;
};
std::vector<Outcome> outcomes(const std::string& weights);
/// The position of the first outcome that gives this experience, or the number of outcomes.
size_t tierOf(const std::vector<Outcome>& outcomes, unsigned gain);
/// A description line up to its last "x", and its value at a level: level × parameter / 100, with "%" when the
/// description has one.
std::string descriptionText(const std::string& description);
std::string valueText(const std::string& description, unsigned parameter, unsigned level);

}  // namespace skills
