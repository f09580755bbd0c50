#pragma once

#include <string>

namespace engine {
class Label;
class Layer;
class Node;
class Sprite;
}  // namespace engine
class LGuild;
class MScrollView;
namespace mlib {
class MRemoteSprite;
}

/// What the guild's rows and pages show alike.
namespace guild {

/// "12/24": the members against the great hall's seats and those that badges added. Without a hall row, the seats
/// that badges added alone.
std::string memberCount(const LGuild* guild);
unsigned memberLimit(const LGuild* guild);
/// "(Ур. 3)"
std::string levelInBrackets(unsigned level);
/// A leader's name in white with a black outline, or in a legend's colours.
void showLeaderName(engine::Label* label, const std::string& name);
/// Puts the badge's picture in and answers its glow, which the caller removes before the next one.
engine::Sprite* showBadge(mlib::MRemoteSprite* sprite, unsigned badgeId);
/// The parts of a guild's row in the guild lists and the ranking: each figure stands after its caption.
struct RowParts {
    engine::Label* lblName;
    engine::Label* lblFounder;
    engine::Label* lblMembers;
    engine::Label* lblLevel;
    engine::Label* lblLordTheme;
    engine::Label* lblMemeberTheme;
    mlib::MRemoteSprite* spriteGuildBadge;
};
/// The guild's name with its level after it, its leader, its members and its badge; answers the badge's glow, as
/// showBadge does.
engine::Sprite* showRow(const RowParts& row, const LGuild& guild);
/// Lays a page's long tips into its scroll view, which holds `content` from the first call on: a text shorter than the
/// view stands at its top, a longer one starts there with room below it.
void layOutTips(MScrollView* scrollView, engine::Layer* content, engine::Label* tips);

}  // namespace guild
