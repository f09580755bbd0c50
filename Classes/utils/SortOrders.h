#pragma once

#include <vector>

class LGuildApplication;
class LGuildMember;
class LInviteFriendCellData;
class LOtherUser;
class LUserBraveArenaSelfCard;
class LUserCard;
class LUserMount;
class LUserProp;
class LUserWorldBossStatus;

// Orders for mlib::sort_ccarray: negative when a comes first, positive when b does. Not all of them are strict weak
// orders, so never hand one to std::sort.
namespace lutils {

// Cards. "Strongest" goes by level cap, star, form and level; the card id settles a tie.

int sort_card_asc(const LUserCard* a, const LUserCard* b);
/// The main team, then the strongest.
int sort_card_desc(const LUserCard* a, const LUserCard* b);
/// The same, with cards that wear upgraded equipment first.
int sort_main_card_for_equip(const LUserCard* a, const LUserCard* b);
int sort_card_for_influence(const LUserCard* a, const LUserCard* b);
int sort_card_for_skill_upgrade(const LUserCard* a, const LUserCard* b);
int sort_bag_card_desc(const LUserCard* a, const LUserCard* b);
/// Equipment in card form.
int sort_card_equip(const LUserCard* a, const LUserCard* b);

// The team pickers: that team and its captain, then the strongest.
int sort_term_card_desc(const LUserCard* a, const LUserCard* b);
int sort_defence_band_card(const LUserCard* a, const LUserCard* b);
int sort_brave_arena_card(const LUserBraveArenaSelfCard* a, const LUserBraveArenaSelfCard* b);
int sort_dreamland_card(const LUserCard* a, const LUserCard* b);
int sort_peak_arena_card_desc(const LUserCard* a, const LUserCard* b);
int sort_card_mission(const LUserCard* a, const LUserCard* b);

// The weakest first, and the configured cards last.
int sort_card_sell(const LUserCard* a, const LUserCard* b);
int sort_card_material(const LUserCard* a, const LUserCard* b);
/// Ids that are not listed, then the others in the list's order.
int sort_by_vector(unsigned a, unsigned b, const std::vector<unsigned>& list);

/// Those that can evolve first. Empty LMemory::evolveMaterialEnoughCache before each sort.
int sort_card_evolve(LUserCard* a, LUserCard* b);
int sort_evolve_material(const LUserCard* a, const LUserCard* b);

// Props
int sort_prop_asc(const LUserProp* a, const LUserProp* b);
int sort_prop(const LUserProp* a, const LUserProp* b);
int sort_prop_with_family(const LUserProp* a, const LUserProp* b);
/// Stacks large enough to fuse, then the highest level.
int sort_gem_fuse(const LUserProp* a, const LUserProp* b);
int sort_gem_mount(const LUserProp* a, const LUserProp* b);

// People
/// The player, then by role.
int sort_guild_member(const LGuildMember* a, const LGuildMember* b);
int sort_guild_applications(const LGuildApplication* a, const LGuildApplication* b);
int sort_guild_apply_by_time(const LGuildApplication* a, const LGuildApplication* b);
int sort_friend(const LOtherUser* a, const LOtherUser* b);
int sort_attack_record(const LUserWorldBossStatus* a, const LUserWorldBossStatus* b);
int sort_invite_amount_asc(const LInviteFriendCellData* a, const LInviteFriendCellData* b);

// Mounts; the newest settles a tie.
/// In the team, worn, then the most developed.
int sort_mount_for_train(const LUserMount* a, const LUserMount* b);
int sort_mount_for_breakthrough(const LUserMount* a, const LUserMount* b);
int sort_mount_for_breakdown(const LUserMount* a, const LUserMount* b);
int sort_mount_for_inherit(const LUserMount* a, const LUserMount* b);
int sort_mount_for_inherited(const LUserMount* a, const LUserMount* b);
int sort_mount_for_inband(const LUserMount* a, const LUserMount* b);

}  // namespace lutils
