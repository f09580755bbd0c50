/*
 * Declares the settings so that one line, naming a member and its key, is enough to have it
 * loaded. While it is constructed, each Setting adds its key, the address of its value and a
 * matching conversion to the bindings of its LConfig, and initConfig later walks that list.
 * Members that are a plain Property stay outside the list and are filled by code of their own. Two
 * steps are needed in order: initConfig once the settings can be read, and onAllConfigsLoaded when
 * the guild and mount tables are loaded too.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

#include <map>

// Their names are enough for the containers below; code that reads the rows includes the full
// headers, as LConfig.cpp does.
class LGuildBossSpec;
class LGuildConfigSpec;
class LGuildTechConfigSpec;
class LMountPromoteSpec;

/// The game's tunable settings, typed, from the table "configs"; and lookups built over several tables.
/// A price that is a text holds comma-separated prices by purchase count, which its user splits.
class LConfig {
    /// Where a setting lives and which key fills it.
    struct Binding {
        // Borrowed and not copied, so it must outlive the object; the string literals passed below
        // do.
        const char* key;
        // Points into the Setting itself. The type is lost here, and only the paired fill function
        // knows it.
        void* value;
        // A plain function pointer carries no state, so the address and the key are handed over on
        // each call.
        void (*fill)(void* value, const char* key);
    };
    // C++ constructs members in the order of their declaration, so a Setting moved above this line
    // would push into a vector that does not exist yet.
    std::vector<Binding> bindings;  // before the settings, which add themselves to it

    // T selects the convertValue overload at compile time. A setting of a new type therefore needs
    // an overload of its own, next to those for unsigned, int, float, text and the two lists.
    template <class T>
    class Setting : public Property<T> {
    public:
        // Runs while the LConfig is still being constructed, so of the whole object only the
        // bindings may be used here.
        Setting(LConfig* config, const char* key) {
            // The call operator yields a reference to the stored value, and its address stays good
            // because an LConfig is neither copied nor moved. The lambda captures nothing, which
            // is what lets it become a plain function pointer; its cast restores the type that the
            // binding dropped.
            config->bindings.push_back(
                {key, &(*this)(), [](void* value, const char* from) { convertValue(*static_cast<T*>(value), from); }});
        }
    };

public:
    using Numbers = std::vector<unsigned>;
    using Texts = std::vector<std::string>;
    /// The opening level of a guild module or altar that never opens.
    static constexpr unsigned NEVER = 0xFFFFFFFF;
    // Compare with SPECIAL and do not test for truth: NOT_SPECIAL is 1 and would count as a yes.
    enum Speciality : unsigned { NOTHING_IS_SPECIAL = 0, NOT_SPECIAL = 1, SPECIAL = 2 };

    // Creates the object on the first call and returns the same one from then on. That alone loads
    // nothing: the table's values are there once initConfig has succeeded.
    static LConfig* sharedInstance();
    // The bindings of a copy would still point at the settings of the original, so loading the
    // copy would change the wrong object.
    LConfig(const LConfig&) = delete;
    LConfig& operator=(const LConfig&) = delete;

    /// Loads the table and fills every setting. On failure no setting changes.
    bool initConfig();
    /// Builds the lookups over other tables, once all of them are loaded.
    void onAllConfigsLoaded();
    // Also calls the next two functions, so one call rebuilds all the guild lookups.
    void loadGuildCfgSpecs();
    // Needs guildCfgSpecs to be filled. Starts its map afresh each time, so levels from an earlier
    // build do not linger.
    void loadGuildCfgSpecsForModule();
    // Needs guildCfgSpecs as well. A shrine row tells how many altars are open at its level, and
    // this turns that into a level for each altar.
    void loadGuildCfgSpecsForShrine();
    void loadMountPromoteSpec();

    /// The keys of the settings below.
    Texts settingKeys() const;

    /// A missing key reads as 0 or empty, but leaves a list as it is. A text keeps only its first word.
    static void convertValue(unsigned& value, const std::string& key);
    static void convertValue(int& value, const std::string& key);
    static void convertValue(float& value, const std::string& key);
    // A list kept as one text must be written without blanks: "10, 20" would be cut to "10,".
    static void convertValue(std::string& value, const std::string& key);
    // Replaces the whole list and does not append, so loading twice leaves no doubled entries.
    static void convertValue(Numbers& list, const std::string& key);
    // Splits at each comma, so an entry cannot contain one.
    static void convertValue(Texts& list, const std::string& key);

    /// The guild level that opens a module, or NEVER.
    unsigned getGuildModuleOpenLevel(unsigned module) const;
    /// The shrine level that opens altar 1, 2 or 3, or NEVER.
    unsigned guildShrineAltarOpenLevel(unsigned altar) const;
    // Mount levels count from 1. A level past the end of the list gets the last talent; level 0 or
    // an empty list gives 0.
    unsigned getMountStandardTalent(unsigned level) const;
    // Covers levels 1 to 5; any other level gives 0.
    unsigned getPartnerExpByLv(unsigned level) const;
    /// Whether it is made to be used as enhance material.
    Speciality isSpecialCard(unsigned cardId) const;
    // Answers from specialEquipList, in the same three ways as isSpecialCard does from its own
    // list.
    Speciality isSpecialEquip(unsigned equipId) const;
    /// The price that identifies the pack's store product in the player's language.
    unsigned getCustomGiftPackUSDPrice(unsigned pack) const;

    // Not a Setting, so settingKeys leaves out its key; the same goes for the food values below.
    Property<Numbers> userFirstCards;
    Property<unsigned> eventFoodCD;  ///< seconds; the table holds minutes
    Property<unsigned> eventFoodTimes;
    Property<Numbers> eventFoodEnergy;
    // No key feeds this: initConfig writes 0 on each load.
    Property<unsigned> accountFacebookSupport;  ///< always off

    // The player
    Setting<unsigned> userMaxLevel{this, "user.max_level"};
    // A missing key gives 0, so a division by it needs a check first.
    Setting<unsigned> userEnergyInterval{this, "user.energy_interval"};  ///< seconds per point
    Setting<unsigned> userEnergyLimit{this, "user.energy_limit"};
    Setting<std::string> userEnergyPrice{this, "user.energy_price"};
    Setting<unsigned> userDailyCash{this, "user.daily_cash"};
    Setting<unsigned> broadcastCardLevel{this, "broadcast.card_level"};
    Setting<unsigned> broadcastGemLevel{this, "broadcast.gem_level"};
    Setting<unsigned> invPropStackLimit{this, "inv.prop_stack_limit"};
    Setting<int> invExpandCost{this, "inv.expand_cost"};
    Setting<unsigned> invExpandStep{this, "inv.expand_step"};
    Setting<unsigned> accountQQSupport{this, "account.qq_support"};
    Setting<unsigned> friendSendEnergy{this, "friend.send_energy"};
    Setting<unsigned> friendSendLimit{this, "friend.send_limit"};
    Setting<unsigned> refreshFriendsCd{this, "refresh_friends_cd"};
    // Already split into numbers, unlike the prices that are kept as a text.
    Setting<Numbers> eliteTimePrices{this, "user.elite_times_price"};
    Setting<Numbers> heroTimePrices{this, "user.hero_times_price"};
    // A text and not a number, so a missing key gives an empty string here and not 0.
    Setting<std::string> facebookShareOpen{this, "facebook_share_open"};
    Setting<unsigned> facebookShareCoin{this, "facebook_share_coin"};
    Setting<unsigned> renamePrice{this, "rename_price"};

    // Arenas
    Setting<std::string> userArenaPrice{this, "user.arena_price"};
    Setting<unsigned> arenaDailyLimit{this, "arena.daily_limit"};
    Setting<std::string> arenaMap{this, "arena_map"};
    Setting<unsigned> peakArenaDailyLimit{this, "peak.arena.daily_limit"};
    Setting<std::string> peakArenaProtect{this, "peak.arena_protect"};
    Setting<std::string> peakArenaMap{this, "peak_arena_map"};
    Setting<unsigned> peakArenaRewardTime{this, "peak.arena_reward_time"};
    Setting<std::string> userPeakArenaPrice{this, "user.peak.arena_price"};
    Setting<Numbers> peakArenaShopRefreshCost{this, "peak.arena.shop_refresh_cost"};
    Setting<unsigned> braveArenaLevel{this, "brave_arena_level"};
    Setting<unsigned> braveArenaResetCount{this, "brave_arena.reset_count"};
    // The member says store and the key says shop; it is the key that has to match the table.
    Setting<Numbers> braveArenaStoreCost{this, "brave_shop_cost"};
    Setting<Numbers> braveArenaMap{this, "brave_arena_map"};
    Setting<Numbers> arenaShopRefreshCost{this, "arena.shop_refresh_cost"};
    Setting<unsigned> becomeGod1stCash{this, "become.god_1st_cash"};
    Setting<unsigned> becomeGod2ndCash{this, "become.god_2nd_cash"};
    Setting<unsigned> becomeGod3rdCash{this, "become.god_3rd_cash"};

    // Battles and stages
    Setting<unsigned> battleMaxRound{this, "battle.max_round"};
    Setting<int> battleResurrectCost{this, "battle.resurrect_cost"};
    Setting<int> battleSpeed2Level{this, "battle.speed2_level"};
    Setting<unsigned> firstBattleRound{this, "first.battle_round"};
    Setting<std::string> guideCampStage{this, "guide.camp_stage"};
    Setting<unsigned> stageHeroLimit{this, "stage_hero_limit"};

    // Guilds
    Setting<unsigned> guildFoundCash{this, "guild.found_cash"};
    Setting<unsigned> guildFoundCoin{this, "guild.found_coin"};
    Setting<unsigned> guildDonateCash{this, "guild.donate_cash"};
    Setting<unsigned> guildDonateCoin{this, "guild.donate_coin"};
    Setting<unsigned> guildBossLife{this, "guild.boss_life"};
    Setting<unsigned> guildBossCd{this, "guild.boss_cd"};
    Setting<std::string> guildBossAtkCost{this, "guild.boss_atk_cost"};
    Setting<unsigned> guildConsultantNumber{this, "guild.consultant_number"};
    Setting<unsigned> signInRewardRenown{this, "guild.sign_in_reward_renown"};

    // Cards and their growth
    Setting<unsigned> gemMaxLevel{this, "gem.max_level"};
    // A float, like enhanceCost below; the integer overloads would lose the fraction.
    Setting<float> fragmentfusefactor{this, "fragment.fuse_factor"};
    Setting<unsigned> maxLevelExpTime{this, "max_level_exp_times"};
    // At a rate of 1.5, 100 points of experience come to 150 coins.
    Setting<float> enhanceCost{this, "card.upgrade_cost"};  ///< coins per point of experience
    Setting<unsigned> influenceCost{this, "refresh.influence_cost"};
    // getPartnerExpByLv picks among these five by level. A sixth level would need a setting here
    // and an entry in the array there.
    Setting<unsigned> partnerExpLv1{this, "partner.lv1_exp"};
    Setting<unsigned> partnerExpLv2{this, "partner.lv2_exp"};
    Setting<unsigned> partnerExpLv3{this, "partner.lv3_exp"};
    Setting<unsigned> partnerExpLv4{this, "partner.lv4_exp"};
    Setting<unsigned> partnerExpLv5{this, "partner.lv5_exp"};
    // isSpecialCard searches this list, so an edit changes that answer too. With 101 and 102
    // listed, card 101 is SPECIAL and 103 is NOT_SPECIAL.
    Setting<Numbers> ignoreSacrificeCardWarn{this, "ignore.sacrifice_card_warn"};
    // Searched by isSpecialEquip. The key is written in a style of its own and must stay as the
    // table spells it.
    Setting<Numbers> specialEquipList{this, "specialEquip"};
    Setting<Numbers> idMainCoincardFilter{this, "id.main.coincard_filter"};
    Setting<Numbers> ignoreSellCardWarn{this, "ignore.sell_card_warn"};
    Setting<Numbers> cardsInUpgradeListEnd{this, "id.main.last_in_upgradelist"};
    Setting<Numbers> cardsInSellListEnd{this, "id.main.last_in_selllist"};
    Setting<Numbers> idMainExpcard{this, "id.main_expcard"};
    Setting<std::string> skillUpgradeWeight{this, "skill.upgrade_weight"};

    // Props with a role of their own
    Setting<unsigned> idpropuniversalclone{this, "id.prop.universal_clone"};
    Setting<unsigned> idPropPurpleDiamondID{this, "id.prop.purple_diamond_id"};
    Setting<unsigned> idPropMountStoneID{this, "id.prop.mount_stone_id"};
    Setting<unsigned> idPropBreakthroughStone{this, "id.prop.breakthrough_stone"};
    Setting<unsigned> idPropFairylandTransferStoneID{this, "id.prop.fairyland_transfer_stone_id"};
    Setting<unsigned> idSilverCouponID{this, "id.prop.silver_coupon"};
    Setting<unsigned> idGoldCouponID{this, "id.prop.gold_coupon"};
    Setting<unsigned> idSageCoupon{this, "id.prop.sage_coupon"};

    // Events and activities
    Setting<unsigned> inviteCoin{this, "invite.coin"};
    // The rewards are numbered keys and not a list, so their number is fixed at four; a fifth
    // would need its own value, image and preview member.
    Setting<unsigned> eventInviteReward1{this, "event.invite_reward_1"};
    Setting<unsigned> eventInviteReward2{this, "event.invite_reward_2"};
    Setting<unsigned> eventInviteReward3{this, "event.invite_reward_3"};
    Setting<unsigned> eventInviteReward4{this, "event.invite_reward_4"};
    Setting<std::string> eventInviteRewardImage1{this, "event.invite_reward_image_1"};
    Setting<std::string> eventInviteRewardImage2{this, "event.invite_reward_image_2"};
    Setting<std::string> eventInviteRewardImage3{this, "event.invite_reward_image_3"};
    Setting<std::string> eventInviteRewardImage4{this, "event.invite_reward_image_4"};
    Setting<std::string> eventInviteRewardPreview1{this, "event.invite_reward_preview_1"};
    Setting<std::string> eventInviteRewardPreview2{this, "event.invite_reward_preview_2"};
    Setting<std::string> eventInviteRewardPreview3{this, "event.invite_reward_preview_3"};
    Setting<std::string> eventInviteRewardPreview4{this, "event.invite_reward_preview_4"};
    Setting<std::string> eventsProtectCD{this, "events.protect_cd"};
    Setting<unsigned> eventsProtectDays{this, "events.protect_days"};  ///< days
    Setting<std::string> eventsProtectEnemies{this, "events.protect_enemies"};
    Setting<std::string> eventsProtectMaps{this, "events.protect_maps"};
    Setting<std::string> eventsProtectRewardCoin{this, "events.protect_reward_coin"};
    Setting<unsigned> worldBossTimes{this, "world.boss_times"};
    // Stays in minutes, because initConfig converts only eventFoodCD and customGiftPackTimeLimit.
    // To compare 30 here with a time in seconds, multiply by 60 to get 1800.
    Setting<unsigned> worldBossLife{this, "world.boss_life"};  ///< minutes
    Setting<unsigned> worldBossBuy{this, "world.boss_buy"};
    Setting<unsigned> worldBossCD{this, "world.boss_cd"};
    Setting<unsigned> openLevelWorldBoss{this, "open_level.world_boss"};
    Setting<std::string> levyPrice{this, "levy.price"};
    Setting<unsigned> levyRewardCoin{this, "levy.reward_coin"};
    Setting<int> duelFreeTimes{this, "5cards_duel_free_times"};
    Setting<int> duelChargeTimes{this, "5cards_duel_charge_times"};
    Setting<std::string> cardsDuelChargeCost{this, "5cards_duel_charge_cost"};
    Setting<std::string> cardsDuelMap{this, "5cards_duel_map"};
    Setting<unsigned> cardsDuelCdPlay{this, "5cards_duel_cd.play"};
    Setting<unsigned> cardsDuelCdRwd{this, "5cards_duel_cd.reward"};
    // Not converted on loading either: 7 days are 604800 seconds.
    Setting<unsigned> diamondBoxLastTime{this, "diamondbox_last_time"};  ///< days
    Setting<std::string> diamondBoxPrice{this, "diamondbox.price"};
    // The only setting that is a list of texts: "a.png,b.png" becomes two entries.
    Setting<Texts> activityExchangeIcon{this, "activity.exchange_icon"};
    Setting<std::string> activityExchangeBanner{this, "activity.exchange_banner"};
    // Twelve digits do not fit a 32-bit number, so this has to remain a text.
    Setting<std::string> christmas_end_time{this, "christmas_end_time"};  ///< YYYYMMDDhhmm
    Setting<unsigned> missionFreeTimes{this, "vavud_mission_free_times"};
    Setting<unsigned> missionNumberAccept{this, "vavud_mission_number_accepted"};
    Setting<unsigned> missionRefreshCost{this, "vavud_mission_refresh_cost"};
    // Goes together with missionTimePeriods, so a rate added to one list calls for a bound in the
    // other.
    Setting<Numbers> missionTimeKills{this, "vavud_mission_time_kill"};      ///< seconds per unit of cash
    Setting<Numbers> missionTimePeriods{this, "vavud_mission_time_period"};  ///< the bounds between those rates

    // Features: the campaign id and the stage number whose clearing opens each
    Setting<Numbers> openStageEquip{this, "open_stage.equip"};
    // Entry 0 is the campaign and entry 1 the stage. The list stays empty if its key was never
    // found, so check the size before reading either.
    Setting<Numbers> openStageGuild{this, "open_stage.guild"};
    Setting<Numbers> openStageActivity{this, "open_stage.activity"};
    Setting<Numbers> openStageElite{this, "open_stage.elite"};
    Setting<Numbers> openStageHero{this, "open_stage.hero"};
    Setting<Numbers> openStageEvolve{this, "open_stage.evolve"};
    Setting<Numbers> openStagePropSell{this, "open_stage.prop_sell"};
    Setting<Numbers> openStageCardSell{this, "open_stage.card_sell"};
    Setting<Numbers> openStageBraveArena{this, "open_stage.brave_arena"};
    Setting<Numbers> openStagePeakArena{this, "open_stage.peak_arena"};
    Setting<Numbers> openStageArena{this, "open_stage.arena"};
    Setting<Numbers> openStageFriend{this, "open_stage.friend"};
    // Belongs to this group although its key lacks the open_stage prefix.
    Setting<Numbers> spiritOpen{this, "spirit_open"};
    Setting<Numbers> openStageAuto{this, "open_stage.auto"};
    Setting<Numbers> openStage5cardsDuel{this, "open_stage.5cards_duel"};
    Setting<Numbers> openMount{this, "open_stage.mount"};
    // The table calls the dreamland "moon", so a search for the member's name will not find its
    // key.
    Setting<Numbers> openDreamland{this, "open_stage.moon"};
    Setting<Numbers> openCrossPVP{this, "open_stage.cross_pvp"};
    Setting<Numbers> crossPVPAppear{this, "cross_pvp_appear"};
    Setting<Numbers> openStageSkillUpgrade{this, "open_stage.skill_upgrade"};

    // Shops
    Setting<Numbers> moonShopCost{this, "moon_shop_cost"};
    Setting<unsigned> monthCardDiamond{this, "monthcard_diamond"};
    Setting<Numbers> supportSilverCouponItems{this, "shop.items_use_silver_coupon"};
    Setting<Numbers> supportGoldCouponItems{this, "shop.items_use_gold_coupon"};
    Setting<Numbers> noDrawEffectItems{this, "shop.items_no_draw_effect"};
    Setting<Numbers> items_prop_draw_effect{this, "shop.items_prop_draw_effect"};
    Setting<unsigned> idShopStickyDefault{this, "id.shop.sticky_default"};
    // The generic fill leaves hours here and initConfig multiplies afterwards, so calling
    // convertValue alone on this member would leave the wrong unit.
    Setting<unsigned> customGiftPackTimeLimit{this, "customgiftpack.timelimit"};  ///< seconds; the table holds hours

    // Spirits and mounts
    Setting<Numbers> mountUpgradeWeight{this, "mount.upgrade_weight"};
    Setting<unsigned> spiritExploreCost{this, "spirit.explore_cost"};
    Setting<unsigned> battlecryRefreshCost{this, "spirit.refresh_cost"};
    Setting<unsigned> spiritMaxNum{this, "spirit.max"};
    Setting<unsigned> mountSpeed3{this, "mount.speed3"};
    Setting<unsigned> mountSpeed4{this, "mount.speed4"};
    Setting<unsigned> mountSpeed5{this, "mount.speed5"};
    Setting<unsigned> mountMax{this, "mount.max"};
    Setting<unsigned> mountTransferGold{this, "mount.transfer_gold"};
    Setting<unsigned> mountPromoteQuality{this, "mount.promote_quality"};
    // Entry 0 belongs to level 1. getMountStandardTalent handles that shift and the levels past
    // the end.
    Setting<Numbers> mountStandardTalent{this, "mount.standard_talent"};  ///< by mount level

    // Empty until onAllConfigsLoaded
    Property<SpecGroups<LGuildConfigSpec>> guildCfgSpecs;
    Property<SpecGroups<LGuildTechConfigSpec>> guildTechCfgSpecs;
    Property<SpecGroups<LGuildBossSpec>> guildBossCfgSpecs;
    // Keyed by the level of the promotion row, and replaced as a whole on each rebuild.
    Property<Dictionary<unsigned, LMountPromoteSpec>> mountPromoteSpecs;

private:
    // Private, so that sharedInstance remains the way to the one object. Constructing it runs each
    // Setting's constructor and so completes the bindings, but reads no table.
    LConfig();
    // This and the next function fill the members without a binding, and read the settings table,
    // so initConfig calls them after loading it.
    void initFirstCards();
    void initEventFoodConfigs();

    // From module type to the great hall level that opens it. A module with no entry is reported
    // as NEVER.
    std::map<unsigned, unsigned> guildModuleOpenLevels;
    // Entry 0 is altar 1. The list is empty before the first build and has three entries after it;
    // the getter checks the size, so an altar outside it reads as NEVER.
    Numbers guildShrineAltarOpenLevels;
};
