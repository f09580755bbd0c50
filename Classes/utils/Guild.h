#pragma once

class LGuild;
class LIconTooltipView;
class LUserGuildInfo;

namespace engine {
class Label;
}

// The guild rules that several screens share. Without a guild every check fails silently.
namespace lutils {

/// To the guild's stage, or to the tab where one joins or founds a guild.
void switch_to_guild();
void open_guild_chat_view();
/// Applies, or tells why the player cannot.
void request_for_join_guild(LGuild* guild);
/// Offers the founder the one renaming; `nameLabel` shows the guild's name afterwards. Tells whether it did.
bool open_change_guild_name_if_need(engine::Label* nameLabel);

/// Modules and buildings are LGuildConfigSpec::Building.
bool check_guild_module_open(unsigned module, bool showAlert);
/// Explains a refusal whatever the last argument says.
bool check_guild_upgrade(LGuild* guild, LUserGuildInfo* member, unsigned building, bool showAlert = true);
/// By LGuild::Permission.
bool check_guild_permission(unsigned permission, bool showAlert);
/// Altars count from 1.
bool check_guild_shrine_altar_open(unsigned altar, bool showTip);

// New tooltips for a control to show.
LIconTooltipView* get_guild_contribution_tips_view();
LIconTooltipView* get_guild_renown_tips_view();
LIconTooltipView* get_guild_wealth_tips_view();

}  // namespace lutils
