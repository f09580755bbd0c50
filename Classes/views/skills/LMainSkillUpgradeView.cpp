/*
 * Switches between the captain-skill page and the training page, with skillMod deciding which one
 * is visible, selected and reloaded. onLoaded picks the first mode and places the buttons
 * according to whether training is open; afterwards the button taps change the mode and call
 * reloadData. A red dot on the captain's button marks an unused daily refresh: it is made when the
 * page has entered, and hidden by the event that the captain-skill page posts.
 */
#include "Classes/views/skills/LMainSkillUpgradeView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/skills/LInfluenceView.h"
#include "Classes/views/skills/LSkillUpgradeView.h"

const LayoutLoader<LMainSkillUpgradeView> LMainSkillUpgradeViewLoader;

namespace {

// The dot has no field of its own; this tag is how the listener and the enter handler find it on
// the button.
constexpr int DOT_TAG = 1999;
constexpr Point DOT_INSET{20, 10};
constexpr float OVERLAP = 10;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

bool isTrainingOpen() {
    return lutils::checkOpenConditions(LConfig::sharedInstance()->openStageSkillUpgrade());
}

/// How far the captain's button moves left in the languages with longer titles.
float languageShift(const std::string& language) {
    if (language == "it-it") return 40;
    if (language == "de-de") return 172;
    if (language == "fr-fr") return 225;
    if (language == "tr-tr" || language == "es-es") return 25;
    return 0;
}

}  // namespace

void LMainSkillUpgradeView::bind(engine::Bindings& layout) {
    layout.member("viewInfluence", viewInfluence);
    layout.member("viewSkillUpgrade", viewSkillUpgrade);
    layout.member("btnCaptainSkill", btnCaptainSkill);
    layout.member("btnSkillUpgrade", btnSkillUpgrade);
    layout.tap("onCaptainSkillTapped", [this] {
        // A tap on the button already selected does nothing, which spares a needless reload.
        if (skillMod() == 0) return;
        skillMod(0);
        reloadData();
    });
    layout.tap("onSkillUpgradeTapped", [this] {
        if (skillMod() == 1) return;
        skillMod(1);
        reloadData();
    });
}

void LMainSkillUpgradeView::onLoaded() {
    viewInfluence()->addEventListener(
        LInfluenceView::EVENT_NOTIFY_DISAPPEAR,
        [this] {
            // The dot is only created once the enter transition finishes, so it may not exist yet;
            // the running main scene and its notify sign may be absent as well.
            if (engine::Node* dot = btnCaptainSkill()->childByTag(DOT_TAG)) dot->setVisible(false);
            if (const MainScene* main = MainScene::getRunningView(); main && main->evolveNotify())
                main->evolveNotify()->setVisible(false);
        },
        this);
    const Point skills = btnSkillUpgrade()->position();
    // Placed to the right of the training button with a slight overlap: at x 100 and width 150 it
    // lands on 240, and the Italian shift then brings it to 200.
    btnCaptainSkill()->setPosition({skills.x + btnSkillUpgrade()->width() - OVERLAP, skills.y});
    if (isTrainingOpen()) {
        skillMod(1);
        btnSkillUpgrade()->setVisible(true);
        btnCaptainSkill()->setPositionX(btnCaptainSkill()->positionX() - languageShift(memory().language()));
    } else {
        skillMod(0);
        btnSkillUpgrade()->setVisible(false);
        // With the training button hidden, the captain's button takes its place, and no language
        // shift is needed.
        btnCaptainSkill()->setPosition(skills);
    }
}

void LMainSkillUpgradeView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    LTabButton* button = btnCaptainSkill();
    // The page can enter more than once; the dot is built the first time and later only shown or
    // hidden.
    if (!button->childByTag(DOT_TAG)) {
        const Size box = button->boundingBox().size;
        const float scale = engine::director().contentScaleFactor();
        auto* dot = engine::Sprite::create("misc_radio.png");
        // The box is divided by the content scale before the inset comes off: 160 by 60 at scale 2
        // gives 80 by 30, so the dot sits at 60, 20.
        dot->setPosition(Point{box.width / scale, box.height / scale} - DOT_INSET);
        button->addChild(dot, 1, DOT_TAG);
        lutils::run_notify_lantern_animate(dot);
    }
    const LUserDailyInfo* daily = memory().dailyInfo();
    // Missing daily info hides the dot, although LInfluenceView::isFirstResetToday counts that
    // case as a free refresh.
    button->childByTag(DOT_TAG)->setVisible(daily && daily->influenceRefreshedCount() == 0);
    reloadData();
}

void LMainSkillUpgradeView::reloadData() {
    // A mode beyond the two pages leaves the screen untouched.
    if (skillMod() > 1) return;
    const bool training = skillMod() == 1;
    viewInfluence()->setVisible(!training);
    viewSkillUpgrade()->setVisible(training);
    btnCaptainSkill()->setSelected(!training);
    btnSkillUpgrade()->setSelected(training);
    if (training)
        viewSkillUpgrade()->reloadData();
    else
        viewInfluence()->reloadData();
}

void LMainSkillUpgradeView::onTabShown() {
    if (skillMod() == 0) viewInfluence()->onTabShown();
    if (skillMod() == 1) viewSkillUpgrade()->onTabShown();
}
