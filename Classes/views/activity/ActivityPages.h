#pragma once

#include "engine/base/Prelude.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// The pages of the activities tab, one for each ActivityIdx_t, in one table.
namespace activity_pages {

/// The page of an entry, made at the size of the tab's content area; null from ACTIVITY_IDX_NONE on.
engine::Node* create(unsigned index, Size size);
/// What the tab asks of the page it shows when a re-check finds as many activities as before: most pages fetch
/// their activity again, the others are left alone.
void refresh(unsigned index, engine::Node* page);

/// A page's picture is drawn for a backdrop of the shortest tab: it grows with the page's backdrop.
void scalePicture(engine::Sprite* picture, const engine::Node* backdrop);

}  // namespace activity_pages
