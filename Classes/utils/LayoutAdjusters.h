#pragma once

#include "engine/base/Geometry.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
class Scale9Sprite;
}  // namespace engine

// Repairs of a layout once its translated texts are in. Rows expect nodes anchored at their left edge, columns nodes
// anchored at their top.
namespace lutils {

struct NodeAfterGap {
    float gap;
    engine::Node* node;
};

/// Lines nodes up to the right of `first`, which stays, and returns the row's width:
/// `arrange_nodes_Horizontal(icon, {{4, lblCount}, {16, lblName}})`. A null node ends the row after its gap.
float arrange_nodes_Horizontal(engine::Node* first, const std::vector<NodeAfterGap>& others);

/// Lines the nodes up in the middle of `row`, placed by their left edges, `gap` apart.
void centre_row(const engine::Node* row, std::initializer_list<engine::Node*> nodes, float gap);

/// Stacks those of three nodes that exist and are visible, fits the layer and its background (if any) to them and
/// returns the layer's size.
engine::Size set_auto_prefer_vertical(engine::Node* layer, engine::Scale9Sprite* background, engine::Node* top,
                                      engine::Node* middle, engine::Node* bottom, float topMargin, float bottomMargin,
                                      float upperGap, float lowerGap);

/// Widens the button until its title has `margin` on each side.
void adjust_button_size(engine::Button* button, float margin);
/// Shrinks the title instead.
void adjust_button_title(engine::Button* button, float margin);
/// Scales the label down to `maxWidth`, or back to full size when it fits. A text that would have to become smaller
/// than about half its size is shrunk and cut by the label itself.
void setFontSizeByLength(engine::Node* label, float maxWidth);
/// Puts a nine-slice picture behind everything in the layer, reaching 20 beyond each edge.
void add_adjust_background(engine::Node* layer, const std::string& file);

/// A boxed name with a description under it, as the card detail shows skills and suits.
struct DetailRow {
    engine::Node* nameLayer;
    engine::Scale9Sprite* nameBackground;
    engine::Label* nameLabel;
    engine::Node* icon;  ///< May be null.
    engine::Label* description;
};

/// Both put the title and the rows under each other, fit `content` to them and return its height.
float adjust_detail_skill_content(engine::Node* content, engine::Node* title, const DetailRow& row, float nameX = 10,
                                  float inset = 5);
/// The visible rows have to come first.
float adjust_detail_equip_suit_content(engine::Node* content, engine::Node* title, const std::vector<DetailRow>& rows,
                                       float inset = 5);

}  // namespace lutils
