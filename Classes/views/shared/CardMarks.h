#pragma once

// The marks that both sizes of card icon carry.

#include <array>
#include <string>

#include "engine/base/Ref.h"

namespace mlib {
class MSprite;
}

using FormMarks = std::array<engine::Ref<mlib::MSprite>, 6>;

/// Shows `maxForm` marks, the first `form` of them lit. Their images are `prefix` with "_on.png" and "_off.png".
void show_form_marks(const FormMarks& marks, unsigned form, unsigned maxForm, const std::string& prefix);
/// Shows the row of that many stars in the size of `suffix` ("s" or "m"), or hides the sprite when there is none.
void show_star_marks(mlib::MSprite* sprite, unsigned star, const char* suffix);
