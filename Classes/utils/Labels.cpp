/*
 * Sets label sizes and colours by language, star grade or legend name. A null label is ignored
 * throughout.
 */
#include "Classes/utils/Labels.h"

#include "Classes/memory/LMemory.h"
#include "Classes/utils/Colors.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MFontDefinition.h"

namespace lutils {
namespace {

constexpr Color3 LEGEND_GOLD{255, 229, 39};

float extraFontSize(const std::string& language, LabelType type) {
    if (language == "ru-ru") return 2;
    // Korean gets 4 on the home stage and the navigation, and 2 elsewhere.
    if (language == "ko-kr") return type == LabelType::HomeStage || type == LabelType::Navigation ? 4 : 2;
    if (language == "ar-ar") return 15;
    return 0;
}

void outline(engine::Label* label) {
    label->enableStroke({0, 0, 0}, 2);
}

}  // namespace

void fix_label_font_size_for_l10n(engine::Label* label, LabelType type) {
    // Adds to the current size, so a second call adds again: an Arabic label of 20 becomes 35,
    // then 50.
    if (label) label->setFontSize(label->fontSize() + extraFontSize(LMemory::SharedInstance()->language(), type));
}

void setLabelFontSize(engine::Label* label, const std::string& designFont, unsigned designSize, bool addExtra,
                      unsigned extra) {
    if (!label) return;
    const auto* memory = LMemory::SharedInstance();
    const bool isBrazilian = memory->language() == "pt-br" || memory->language() == "pt-br_fake";
    const float size = memory->getFontDefinition(designFont, designSize).fontSize;
    // Starts from the design font and not from the current size, so repeated calls do not add up.
    label->setFontSize(addExtra && isBrazilian ? size + extra : size);
}

void set_label_color_by_star(engine::Label* label, unsigned star, bool stroke) {
    if (!label) return;
    if (stroke) outline(label);
    label->setFillColor(get_color_by_star(star));
}

void set_legend_name_color(engine::Label* label, const std::string& name, bool force) {
    // The force flag counts only for an empty name; a given name must be that of a legend.
    const bool isLegend = name.empty() ? force : LMemory::SharedInstance()->getLegendByName(name) != nullptr;
    if (!label || !isLegend) return;
    label->setFillColor(LEGEND_GOLD);
    outline(label);
}

}  // namespace lutils
