/*
 * Shows a card icon's form marks and star row by setting visibility and choosing image files by
 * name.
 */
#include "Classes/views/shared/CardMarks.h"

#include "engine/base/Text.h"
#include "mlib/ccext/MSprite.h"

namespace {
constexpr unsigned MAX_STAR = 6;
}

void show_form_marks(const FormMarks& marks, unsigned form, unsigned maxForm, const std::string& prefix) {
    for (unsigned i = 0; i < marks.size(); ++i) {
        marks[i]->setVisible(i < maxForm);
        // With form 2 and maxForm 4, marks 0 and 1 are lit, 2 and 3 unlit, 4 and 5 hidden.
        if (i < maxForm) marks[i]->setImage(prefix + (i < form ? "_on.png" : "_off.png"));
    }
}

void show_star_marks(mlib::MSprite* sprite, unsigned star, const char* suffix) {
    sprite->setVisible(star >= 1 && star <= MAX_STAR);
    if (sprite->isVisible()) sprite->setImage(engine::format("card_stars_%u_%s.png", star, suffix));
}
