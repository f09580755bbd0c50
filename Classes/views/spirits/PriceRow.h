#pragma once

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace spirits {

/// Centres a caption, a currency icon and an amount as one line in `row`, a narrow space each side of the icon; only
/// their x positions change. A caption and number anchored at their left, and an icon at its centre, are what the
/// spirit screens' layouts give it.
void centre_price_row(const engine::Node* row, engine::Label* caption, engine::Sprite* icon, engine::Label* amount,
                      bool countsAmount = true);

}  // namespace spirits
