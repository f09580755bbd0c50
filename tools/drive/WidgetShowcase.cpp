/*
 * Opens popups, tooltips, a loading view and reward effects on taps of named layout elements, so
 * that a script can bring up each one by name. Binding connects the nodes to the members and hangs
 * one callback on each tap name; once the layout is loaded, the two icons get their tooltips. The
 * alerts share one callback that writes the answer's key into a label, which makes the outcome
 * visible on the screen.
 */
#include "Classes/memory/MemoryHooks.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LCommonTipsView.h"
#include "Classes/views/common/LDailyTooltipView.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/common/LLoadingView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/mounts/LMountTipsView.h"
#include "mlib/ccext/MControl.h"

namespace {

// Shared by the titled tip, the tooltip of iconHeld and every line of numberedRules.
constexpr const char* SENTENCE = "Каждый день герой может бросить вызов пяти соперникам и подняться в рейтинге арены.";

// Puts the line break before each rule but the first, so the text neither starts nor ends with
// one: a count of 3 gives three lines and two breaks. A count of 0 gives an empty string.
std::string numberedRules(int count) {
    std::string rules;
    for (int i = 1; i <= count; ++i) rules += (i > 1 ? "\n" : "") + std::to_string(i) + ". " + SENTENCE;
    return rules;
}

/// Opens the common widgets that only code can open, for the journeys of tests/journeys/widgets.
class WidgetShowcase : public InLayout<WidgetShowcase>, public mlib::MControlListener {
    void bind(engine::Bindings& layout) override {
        layout.member("lblAnswer", lblAnswer);
        layout.member("iconHeld", iconHeld);
        layout.member("iconAtEdge", iconAtEdge);
        layout.member("viewVictory", viewVictory);
        layout.member("viewDefeat", viewDefeat);
        bindAlerts(layout);
        bindNotices(layout);
        bindTips(layout);
    }

    void bindAlerts(engine::Bindings& layout) {
        // Captures only this, so the label is looked up when an alert answers and not when the
        // taps are bound. Each handler below copies the callback.
        const auto answer = [this](const std::string& key) { lblAnswer->setText(key); };
        layout.tap("alert", [=] { LAlertView::ShowAlertWithText("В сумке не осталось места.", answer); });
        // This callback is handed no key, so it writes a fixed word of its own into the label.
        layout.tap("confirm", [=] {
            LAlertView::confirm(
                "Продать карту?", [=] { answer("sold"); }, "Продажа");
        });
        layout.tap("longAlert", [=] { LAlertView::ShowAlert(numberedRules(3), "Арена", "", "", answer, true); });
        layout.tap("cash", [=] {
            LAlertView::ShowAlertCash("Расширить сумку на 5 мест?", 120, "Сумка", "Отмена", "Купить", answer, true);
        });
        layout.tap("countdown", [=] { LAlertView::ShowAlertWithTextAndAutoClose("Бой через ", " с", 3, answer); });
    }

    void bindNotices(engine::Bindings& layout) {
        layout.tap("tip", [] { LTextTooltipView::show("Награды придут по почте."); });
        layout.tap("titled", [] { LTextTooltipWithTitleView::show(SENTENCE, "Арена"); });
        layout.tap("busy", [] { LLoadingView::show(); });
        layout.tap("ability", [] { screens::showAbilityRise(12400, 13510); });
        // Builds a fresh tooltip on each tap and hands it to iconHeld, which already got a plain
        // one in onLoaded.
        layout.tap("passive", [this] {
            auto* tip = LIconTooltipView::createWithCCB(engine::winSize());
            tip->setContentForPassiveSkill(12, 3);
            iconHeld->tooltip(tip);
        });
        // One tap runs the effect on both views, with opposite flags.
        layout.tap("banners", [this] {
            viewVictory->showEff(true);
            viewDefeat->showEff(false);
        });
    }

    void bindTips(engine::Bindings& layout) {
        // Twenty rules and a closing line make 21 lines; the closing line marks where the text
        // ends.
        layout.tap("rules", [] { LFusionTipsView::showFusionTipsView(numberedRules(20) + "\nКонец"); });
        layout.tap("mounts", [] { LMountTipsView::showFusionTipsView(numberedRules(5)); });
        layout.tap("content", [] {
            auto* picture = engine::Sprite::create("bg_scene_forest.jpg");
            picture->setContentSize({500, 740});
            LCommonTipsView::showBaseTipsView(picture);
        });
    }

    // Uses iconHeld and iconAtEdge without a null check, so bind must have filled them by then.
    void onLoaded() override {
        iconHeld->tooltip(LIconTooltipView::create(SENTENCE, "icon_battle_ability.png"));
        auto* bubble = LDailyTooltipView::createWithCCB(engine::winSize());
        bubble->setText("Монеты × 12 000");
        iconAtEdge->popupCenter(false);
        // This class overrides none of the listener's methods, so the base class decides what
        // happens on the icon's events.
        iconAtEdge->listener(this);
        iconAtEdge->tooltip(bubble);
    }

    Ref<engine::Label> lblAnswer;
    Ref<mlib::MControl> iconHeld;
    Ref<mlib::MControl> iconAtEdge;
    Ref<LGeneralRewardView> viewVictory;
    Ref<LGeneralRewardView> viewDefeat;
};

// A namespace-scope object, built during static initialization. No other code here names the
// widget class, so without this object nothing here would bring it into use.
const LayoutLoader<WidgetShowcase> WidgetShowcaseLoader;

}  // namespace
