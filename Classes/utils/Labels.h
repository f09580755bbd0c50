#pragma once

#include <string>

#include "Classes/memory/LabelType.h"

namespace engine {
class Label;
}

// Sizes and colours of labels. Each ignores a null label.
namespace lutils {

/// Enlarges the font for the scripts that need it, anew with every call.
void fix_label_font_size_for_l10n(engine::Label* label, LabelType type = LabelType::Normal);
/// The size that the current language uses for a design font; `extra` counts for Brazilian Portuguese only.
void setLabelFontSize(engine::Label* label, const std::string& designFont, unsigned designSize, bool addExtra = false,
                      unsigned extra = 0);

void set_label_color_by_star(engine::Label* label, unsigned star, bool stroke);
/// Gold, if `name` is a legend's; without a name, if `force`.
void set_legend_name_color(engine::Label* label, const std::string& name, bool force);

}  // namespace lutils
