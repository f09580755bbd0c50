/*
 * Builds a tooltip that sets a picture beside a text and takes its height from that text. The
 * picture starts as an icon; setContentForPassiveSkill swaps in a skill's block and text. Both
 * ways end in adjustHeight, which measures the labels and whichever picture is visible.
 */
#include "Classes/views/common/LIconTooltipView.h"

#include "Classes/utils/Names.h"
#include "Classes/views/common/LPassiveSkillView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

const LayoutLoader<LIconTooltipView> LIconTooltipViewLoader;

constexpr float TEXT_MARGIN = 30;
constexpr float ICON_GAP = 10;

std::string translateUnlessEmpty(const std::string& source) {
    return source.empty() ? source : mlib::tr(source);
}

// Both texts are translated before the power replaces the marker, so a translation must keep
// ***EXTENT*** unchanged for the power to appear.
std::string passiveSkillText(unsigned type, unsigned level) {
    return mlib::string_replace(translateUnlessEmpty(lutils::get_passive_skill_tips(type)), "***EXTENT***",
                                translateUnlessEmpty(lutils::get_skill_power(level)));
}

}  // namespace

LIconTooltipView* LIconTooltipView::create(const std::string& text, const std::string& icon, float iconScale) {
    auto* view = createWithCCB(engine::winSize());
    view->lblText->setText(text);
    mlib::change_sprite_frame(view->spriteIcon, icon);
    view->spriteIcon->setScale(iconScale);
    // Visibility decides which picture adjustHeight measures, so it is set before that call.
    view->passiveSkillView->setVisible(false);
    view->adjustHeight();
    return view;
}

LIconTooltipView* LIconTooltipView::show(const std::string& text, const std::string& icon, float seconds,
                                         float iconScale) {
    LIconTooltipView* view = create(text, icon, iconScale);
    mlib::MScreenManager::popup(view, mlib::MPopupOptions::notice(seconds));
    return view;
}

void LIconTooltipView::bind(engine::Bindings& layout) {
    layout.member("spriteBg", spriteBg);
    layout.member("lblText", lblText);
    layout.member("lblTextTmp", lblTextTmp);
    layout.member("spriteIcon", spriteIcon);
    layout.member("passiveSkillView", passiveSkillView);
}

void LIconTooltipView::onEnter() {
    Layer::onEnter();
    adjustHeight();
}

void LIconTooltipView::setContentForPassiveSkill(unsigned type, unsigned level) {
    spriteIcon->setVisible(false);
    passiveSkillView->setVisible(true);
    passiveSkillView->setSkill(type, level, false);
    lblText->setText(passiveSkillText(type, level));
    adjustHeight();
}

void LIconTooltipView::adjustHeight() {
    setContentSize({width(), lblText->height() + 2 * TEXT_MARGIN});
    spriteBg->setPreferredSize(contentSize());
    spriteBg->setPosition(contentCenter());

    lblTextTmp->setText(lblText->text());
    Node* picture = spriteIcon->isVisible() ? static_cast<Node*>(spriteIcon) : passiveSkillView;
    // The bounding box includes the icon's scale, so a shrunken icon takes less room.
    const float indent = picture->boundingBox().size.width + ICON_GAP;
    // The smaller width is the one the text really fills: a short text is narrower on the one-line
    // label, a wrapped one in its own. In a view 480 wide, a picture of 60 and a text of 210 give
    // (480 - 70 - 210) / 2 = 100, and the text starts at 170.
    const float left = (width() - indent - std::min(lblText->width(), lblTextTmp->width())) / 2;

    lblText->setAnchorPoint({0, 1});
    lblText->setPosition(left + indent, height() - TEXT_MARGIN);
    picture->setAnchorPoint({0, 0.5f});
    // The label hangs from its top edge, so half a font size below it is about the middle of the
    // first line, where the picture is centred.
    picture->setPosition(left, lblText->positionY() - lblText->fontSize() / 2);
}
