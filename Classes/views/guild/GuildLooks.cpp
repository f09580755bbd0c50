/*
 * Holds the looks that guild rows and pages share, as functions that keep no state and write into
 * the nodes they are given. `showRow` puts a whole row together from the smaller ones. Texts are
 * set before positions, since their widths decide where the neighbours stand. `memberLimit` also
 * decides whether an applicant can still be let in.
 */
#include "Classes/views/guild/GuildLooks.h"

#include "Classes/module/LGuild.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildIconConfigSpec.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScrollView.h"

namespace guild {

namespace {
constexpr engine::Color3 NAME_FILL{255, 255, 255};
constexpr engine::Color3 NAME_STROKE{0, 0, 0};
constexpr float NAME_STROKE_WIDTH = 2;
constexpr float TIPS_MARGIN = 50;
constexpr float TIPS_TOP = 10;
constexpr float CAPTION_GAP = 5;
constexpr float LEVEL_GAP = 10;
}  // namespace

unsigned memberLimit(const LGuild* guild) {
    if (!guild) return 0;
    const LGuildConfigSpec* hall = guild->getSpec(LGuildConfigSpec::GREAT_HALL);
    // A hall with 20 seats and 4 added ones give 24; without a hall row just the 4 remain.
    return (hall ? hall->greatHallMemberLimit() : 0) + guild->memberIncreasedValue();
}

std::string memberCount(const LGuild* guild) {
    if (!guild) return "0/0";
    return std::to_string(guild->memberSize()) + "/" + std::to_string(memberLimit(guild));
}

std::string levelInBrackets(unsigned level) {
    return "(" + mlib::trf("Lv%u", level) + ")";
}

void showLeaderName(engine::Label* label, const std::string& name) {
    label->setText(name);
    label->setFillColor(NAME_FILL);
    label->enableStroke(NAME_STROKE, NAME_STROKE_WIDTH);
    // Comes last, so that a legend's colours replace the white set above.
    lutils::set_legend_name_color(label, name, false);
}

engine::Sprite* showBadge(mlib::MRemoteSprite* sprite, unsigned badgeId) {
    sprite->setSrc(LGuildIconConfigSpec::getSpecImageWithId(badgeId));
    return lutils::run_badge_effect_if_need(sprite, badgeId);
}

engine::Sprite* showRow(const RowParts& row, const LGuild& guild) {
    row.lblName->setText(guild.name());
    showLeaderName(row.lblFounder, guild.founderName());
    row.lblMembers->setText(memberCount(&guild));
    row.lblLevel->setVisible(true);
    row.lblLevel->setText(levelInBrackets(guild.level()));
    // A caption at 30 that is 60 wide puts the leader's name at 95.
    row.lblFounder->setPositionX(row.lblLordTheme->positionX() + row.lblLordTheme->width() + CAPTION_GAP);
    row.lblMembers->setPositionX(row.lblMemeberTheme->positionX() + row.lblMemeberTheme->width() + CAPTION_GAP);
    lutils::arrange_nodes_Horizontal(row.lblLevel, {{LEVEL_GAP, row.lblName}});
    return showBadge(row.spriteGuildBadge, guild.usedBadgeId());
}

void layOutTips(MScrollView* scrollView, engine::Layer* content, engine::Label* tips) {
    const engine::Size view = scrollView->viewSize();
    const float textHeight = tips->height();
    // In a view 400 high, a text of 300 gives a content height of 400, a text of 600 one of 650. A
    // text exactly as high as the view counts as longer and gets the margin too.
    const float height = textHeight < view.height ? view.height : textHeight + TIPS_MARGIN;
    tips->setPosition(view.width / 2, height - TIPS_TOP);
    scrollView->setScroll(false);
    // Laid out again on every reload; only the first time does the text move into the scroll view.
    if (scrollView->container() != content) {
        // Leaving the parent may give up the last other reference, so this one keeps the content
        // alive until the scroll view takes it.
        Ref<engine::Layer> kept = content;
        content->removeFromParent();
        scrollView->setContainer(content);
    }
    content->setContentSize({view.width, height});
    // Lines the content's top up with the view's: a height of 650 in a view of 400 puts it at
    // -250, so reading starts at the first line.
    content->setPosition(0, view.height - height);
}

}  // namespace guild
