/*
 * Declares a table of guild technologies and the cell that draws one row of it. The view is data
 * source and delegate of its own table: it answers how many rows there are and how large each is,
 * supplies the cells and receives the touches. It holds one array of specs per technology, the
 * type that a cell takes through data(levels), while the cell keeps separate pointers to a current
 * and a next spec. Which row has its learn bar out and which rows need two lines is state of the
 * view, kept outside the cells.
 */
#pragma once

#include <vector>

#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LTabTopForList;
namespace mlib {
class MControl;
}

/// One technology: its level, what it gives now and next, and the price of the next level, or why there is none.
/// A touch slides in the learn bar.
class LGuildResearchTechCellView
    : public FromLayout<LGuildResearchTechCellView, "GuildResearchTechCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    // Listeners are matched by this string, so register with the constant rather than a copy of
    // the text.
    static constexpr const char* EVENT_GUILD_TECH_LEARN_TAPPED = "event_guild_tech_learn_tapped";
    static constexpr float SECOND_LINE = 40;

    Array<LGuildTechConfigSpec> data() const { return data_; }
    void data(Array<LGuildTechConfigSpec> levels);
    Property<bool> is_multiple_line;

    bool isNeedMultipleLine();
    Size getFixSize();
    bool showLearnBar(bool animated);
    void hideLearnBar(bool animated);
    bool onTouchMe();

    void reloadData();
    void updateSpec();
    LGuildTechConfigSpec* getCurSpecForList() const;
    bool isCanLearn() const;
    // There is no next spec at the top level. nextSpec also starts as null, so a cell that has
    // been given no data yet answers true as well.
    bool isLevelMaxed() const { return nextSpec == nullptr; }
    bool isLevelLimit() const;
    bool isContributionEnough() const;
    bool isRenownEnough() const;
    float adjustForSingleLine();
    void adjustForMultipleLine();
    void showEffect();

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onLearnTapped();
    void showEffects(const std::string& icon, const std::string& current, const std::string& next);
    void showStats(const std::string& icon, const char* first, const char* second);
    void placeCost(float lift);

    Array<LGuildTechConfigSpec> data_;
    // Raw pointers, unlike the Ref members below: they keep no spec alive, so whatever they point
    // to must stay held elsewhere for as long as the cell uses them.
    LGuildTechConfigSpec* curSpec = nullptr;
    LGuildTechConfigSpec* nextSpec = nullptr;
    // Starts as false, so a fresh cell counts its learn bar as showing until it is hidden.
    bool learnBarHidden = false;
    float contentTopMargin = 0;
    float learnTopMargin = 0;
    bool costHidden = true;

    Ref<engine::Layer> layerContent, layerInfo, layerCost, layerLearn;
    Ref<engine::Scale9Sprite> spriteBG;
    Ref<engine::Label> lblName, lblLevel, lblCurTitle, lblCur1, lblCur2, lblNextTitle, lblNext1, lblNext2, lblCostTitle,
        lblCostContribution, lblCostRenown, lblHint;
    Ref<engine::Sprite> spriteIcon, spriteCur1, spriteCur2, spriteNext1, spriteNext2, spriteCostContribution,
        spriteCostRenown;
    Ref<engine::Button> btnLearn;
};

/// Tab 27: the guild's technologies, learnt with the player's contribution and renown.
class LGuildResearchView : public FromLayout<LGuildResearchView, "GuildResearchView.ccbi">,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate,
                           public mlib::MEventDispatcher,
                           public LMainSceneTab {
public:
    void reloadData() override;
    // Deliberately empty: showing the tab again reloads nothing by itself.
    void onTabShown() override {}
    void onLearned(mlib::MEvent* event);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    std::vector<Array<LGuildTechConfigSpec>> data;
    Ref<LGuildResearchTechCellView> cellView;
    Ref<LTabTopForList> tabTop;
    Ref<mlib::MControl> layerContribution, layerRenown;
    Ref<engine::Label> lblContribution, lblRenown;
    Ref<engine::Layer> tableViewContent;
    Ref<engine::TableView> tableView;
    bool fixOffset = false;
    // -1 converted to size_t is the largest value the type has, which no real row index reaches.
    // It stands for "no row", so a comparison with a row index fails until a row is stored.
    std::size_t learnBarRow = static_cast<std::size_t>(-1);
    // vector<bool> packs its values into bits, so indexing yields a proxy object: a bool& cannot
    // bind to an element, and auto does not make a plain bool.
    std::vector<bool> multiLineRows;
};

namespace guild {
/// "+12.34%" of a technology's parameter in hundredths of a percent.
std::string techPercent(const char* sign, unsigned hundredths);
}  // namespace guild
