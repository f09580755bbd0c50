#pragma once

#include <array>

#include "Classes/views/common/View.h"

class LInfluenceSpec;
class LSkillSpec;
class LUserCard;

// The blocks that a character's sheet stacks. Each `show` fills one, fits it to its texts and answers its height.
namespace cards {

/// A caption, a skill's name on a bar, and what it does.
struct SkillBlock {
    /// Binds "layer<stem>Content<suffix>" and its like.
    void bind(engine::Bindings& layout, const std::string& stem, const std::string& suffix = "");
    float show(const LSkillSpec* skill, unsigned level);
    float show(const LInfluenceSpec* influence);
    float fit();

    Ref<engine::Layer> content;
    Ref<engine::Layer> title;
    Ref<engine::Layer> nameBar;
    Ref<engine::Scale9Sprite> nameBackground;
    Ref<engine::Label> name;
    Ref<engine::Label> description;
    Ref<engine::Sprite> icon;  ///< The captain's skill has none.
};

/// A caption over a text in a box.
struct TextBlock {
    Ref<engine::Layer> content;
    Ref<engine::Layer> title;
    Ref<engine::Layer> box;
    Ref<engine::Scale9Sprite> background;
    Ref<engine::Label> text;
};

/// The bonuses for wearing a full suit of one grade: bright where the card's equipment reaches it, else grey.
class SuitBlock {
public:
    void bind(engine::Bindings& layout);
    /// Moves the stars into the wider gap that the Russian grade texts leave.
    void adjustToLanguage();
    /// Hides the block, which is then 0 high, for a card without such bonuses.
    float show(const LUserCard* card);
    engine::Layer* layer() const { return content; }

private:
    struct Row {
        Ref<engine::Layer> bar;
        Ref<engine::Scale9Sprite> background;
        Ref<engine::Label> grade;
        Ref<engine::Label> name;
        Ref<engine::Sprite> star;
        Ref<engine::Sprite> icon;
        Ref<engine::Label> bonus;
    };

    static void showRow(Row& row, const LUserCard* card, unsigned level, bool isReached);
    float fit();

    Ref<engine::Layer> content;
    Ref<engine::Layer> title;
    /// Three levels of a five-star suit, and the six-star one.
    std::array<Row, 4> rows;
};

}  // namespace cards
