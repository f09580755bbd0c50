/*
 * Stands between the game and the engine's audio, and decides whether a sound may play. Music is
 * chosen by its place in a table, effects by a switch, and skill sounds by a name built at run
 * time. Two flags and the player's settings in LMemory govern this: g_skip_play turns the calls
 * here into no-ops, and g_effect_paused holds back new effects between pauseEffect and
 * resumeEffect. Music that is switched off is still loaded and then paused.
 */
#include "Classes/audio/LAudio.h"

#include "Classes/memory/LMemory.h"
#include "engine/audio/Audio.h"
#include "mlib/ccext/SoundHook.h"

namespace audio = engine::audio;

// Visible outside this file, unlike the flag below. While it is set, stopping and pausing are
// skipped as well, so a sound that is already playing goes on.
bool g_skip_play = false;

namespace {

// Pausing the engine's effects concerns those that are playing; this flag also keeps new ones from
// starting. Music has no such flag.
bool g_effect_paused = false;

/// By `AudioMusic_t`.
constexpr const char* MUSIC_FILES[] = {"bgm_main.mp3",       "bgm_battle.mp3",    "bgm_campaign.mp3",
                                       "bgm_5_card.mp3",     "bgm_fairyland.mp3", "bgm_legend_god.mp3",
                                       "bgm_legend_call.mp3"};

/// Null for an effect without a sound.
const char* fileOf(AudioEffect_t effect) {
    using enum AudioEffect_t;
    // The names are those of the sound files, whose styles differ, so a name here can only change
    // together with its file.
    switch (effect) {
        case ButtonDown: return "button_down.mp3";
        case BattleWin: return "battle_win.mp3";
        case BattleDropDownWin: return "battle_drop_down_win.mp3";
        case BattleLose: return "battle_lose.mp3";
        case BattleHeroForward: return "eft_battle_vavud_forward.mp3";
        case BattleMoveNormal: return "eft_battle_move_normal.mp3";
        case CampaignDie: return "campaign_die.mp3";
        case CampaignRevive: return "campaign_revive.mp3";
        case EvolveToTarget: return "eft_evolve_to_target.mp3";
        case EvolveMaterialDisappear: return "eft_evolve_material_disappear.mp3";
        case GemFuseStart: return "eft_gem_fuse_start.mp3";
        case GemFuseFlow: return "eft_gem_fuse_flow.mp3";
        case GemFuseEnd: return "eft_gem_fuse_end.mp3";
        case GemDrill: return "eft_gem_drill.mp3";
        case GemMount: return "eft_gem_mount.mp3";
        case BuildingUnlock: return "building_unlock.mp3";
        case PackCountdown: return "pack_countdown.mp3";
        case PackShuffle1: return "pack_shuffle_1.mp3";
        case PackShuffle2: return "pack_shuffle_2.mp3";
        case PackTurnover: return "pack_turnover.mp3";
        case PackReward: return "pack_reward.mp3";
        // Tap and press share this file, which is not the "button_down.mp3" of ButtonDown.
        case ButtonTap: return "buttonDown.mp3";
        case ButtonPress: return "buttonDown.mp3";
        // Taking a gem out sounds the same as putting one in.
        case GemUnmount: return "eft_gem_mount.mp3";
        case LegendCallBullet: return "eft_legend_call_bullet.mp3";
        case LegendCallCenter: return "eft_legend_call_center.mp3";
        case SpiritPsychicSurgery: return "eft_spirit_psychic_surgery.mp3";
        case SpiritEnergyFly: return "eft_spirit_energy_fly.mp3";
        case SpiritEnergyGot: return "eft_spirit_energy_got.mp3";
        case SpiritDevour: return "eft_spirit_devour.mp3";
        case ActivityOpen: return "activityAndEliteOpen.mp3";
        case EliteOpen: return "activityAndEliteOpen.mp3";
        case CampaignNewStart: return "campaignNewStart.mp3";
        case CampaignNewEnd: return "campaignNewEnd.mp3";
        case CardDetailPage: return "cardDetailPage.mp3";
        case Alert: return "alertTips.mp3";
        case CardDragDrop: return "cardDroopDrag.mp3";
        case FragmentFuse: return "eft_fragmentFuse.mp3";
        case CardBreakDownExploding: return "cardBreakDownExploding.mp3";
        case CardBreakDownFly: return "eft_cardBreakDownFly.mp3";
        case CardBreakDownCollect: return "eft_cardBreakDownCollect.mp3";
        case ReceiveAward: return "receiveAward.mp3";
        case Protect1: return "protect_tina_1.mp3";
        case Protect2: return "protect_tina_2.mp3";
        case Protect3: return "protect_tina_3.mp3";
        case ProtectLord: return "eft_protect_daming.mp3";
        case Noodles: return "eft_hollin_noodles.mp3";
        case Bless: return "bless_2.mp3";
        case GuildCreate: return "guildCreate.mp3";
        case GuildDonate: return "guildDonate.mp3";
        case FuseSpirit: return "eft_fuse_spirit.mp3";
        case GuildUpgradeCash: return "guildUpgradeCash.mp3";
        case GuildUpgradeTech: return "guildUpgradeTech.mp3";
        case SpiritExplore: return "eft_spirit_explore.mp3";
        case SpiritObtain: return "eft_spirit_obtain.mp3";
        case DailyLoginFlip: return "dailyLoginFlip.mp3";
        case GuildUpgradeFail: return "guildUpgradeFail.mp3";
        case NavUnlock: return "navUnlock.mp3";
        case ShowBattleCry: return "show_battle_cry.mp3";
        case BattleCryRefresh: return "eft_battle_cry_refresh.mp3";
        case Ability: return "ability.mp3";
        case ProtectStop: return "protect_tina_view_action_stop.mp3";
        case LevyCoin: return "eft_levy_coin.mp3";
        case LevyFireworks: return "eft_levy_fireworks.mp3";
        case Partner: return "partner.mp3";
        case ObtainNewCard: return "obtain_new_card.mp3";
        case RefreshInfluence: return "refresh_influence.mp3";
        case StudyInfluence: return "study_influence.mp3";
        case EnhanceMaterialRotating: return "eft_enhance_material_ratating.mp3";
        case EnhanceMaterialBullet: return "eft_enhance_material_bullet.mp3";
        case EnhanceTarget: return "eft_enhance_target.mp3";
        case Enhance5: return "enhance5.mp3";
        case LuckyBoxOpen: return "eft_lucky_box_open.mp3";
        case LuckyBoxCardFly: return "eft_lucky_box_card_fly.mp3";
        case LuckyBoxSoulCard: return "eft_lucky_box_soul_card.mp3";
        case EquipEnhance: return "eft_equip_enhance.mp3";
        case FuseEquipMaterial: return "eft_fuse_equip_material.mp3";
        case GuildBossActive: return "eft_guild_boss_active.mp3";
        case GuildBossFillMaterial: return "eft_guild_boss_fill_material.mp3";
        case GuildBossSummon: return "eft_guild_boss_summon.mp3";
        case UpgradeSkillNormal: return "eft_upgrade_skill_normal.mp3";
        case UpgradeSkillCritical: return "eft_upgrade_skill_critical.mp3";
        case SkillLevelUp: return "eft_skill_level_up.mp3";
        // An effect that is not listed stays silent: playEffect then answers NOT_PLAYED without
        // asking the engine.
        default: return nullptr;
    }
}

}  // namespace

void mlib::play_sound(AudioEffect_t effect) {
    // The id of the playing effect is dropped, so a sound started this way cannot be stopped
    // singly.
    LAudio::playEffect(effect);
}

void LAudio::playMusic(AudioMusic_t track) {
    // Asking for the current track again lets it play on instead of starting over. While sounds
    // are skipped the track is not noted either, so a later request for it still counts.
    if (g_skip_play || track == _curMusicType) return;
    _curMusicType = track;
    const auto index = static_cast<std::size_t>(track);
    // The value is the place in the table, so the table must keep the order of the enum: 1 plays
    // "bgm_battle.mp3". A value of 7 or more is noted as current but starts nothing.
    if (index < std::size(MUSIC_FILES)) audio::playMusic(MUSIC_FILES[index]);
    // The track is loaded all the same, so that switching music on only has to resume it.
    if (!LMemory::SharedInstance()->musicOn()) audio::pauseMusic();
}

void LAudio::pauseMusic() {
    if (!g_skip_play) audio::pauseMusic();
}

void LAudio::resumeMusic() {
    // Does not look at the player's setting. A caller has to check musicOn first, as the return to
    // the foreground does.
    if (!g_skip_play) audio::resumeMusic();
}

void LAudio::stopAllMusic() {
    if (!g_skip_play) audio::stopMusic();
}

int LAudio::playEffect(AudioEffect_t effect, bool loop) {
    const char* file = fileOf(effect);
    // The id is what stopEffect takes, which a looping effect needs to be ended singly. NOT_PLAYED
    // covers both an effect without a file and one that may not play now.
    return file && isCanPlay() ? audio::playEffect(file, loop) : NOT_PLAYED;
}

void LAudio::playSkillEffect(const std::string& name) {
    // Skill tables leave a silent entry empty or write "NONE".
    if (isCanPlay() && !name.empty() && name != "NONE") audio::playEffect("skill_" + name + ".mp3");
}

void LAudio::stopEffect(int id) {
    if (!g_skip_play) audio::stopEffect(id);
}

void LAudio::stopAllEffect() {
    if (!g_skip_play) audio::stopAllEffects();
}

void LAudio::pauseEffect() {
    // Returns before the flag is touched, so a pause that was skipped does not hold back effects
    // later.
    if (g_skip_play) return;
    audio::pauseAllEffects();
    g_effect_paused = true;
}

void LAudio::resumeEffect() {
    if (g_skip_play) return;
    // Like resumeMusic, this ignores the player's setting; isCanPlay still checks it for new
    // effects.
    audio::resumeAllEffects();
    g_effect_paused = false;
}

void LAudio::pauseAll() {
    // Called when the game goes to the background. The settings stay as they are, so the return
    // can tell what to resume.
    pauseMusic();
    pauseEffect();
}

void LAudio::resumeAll() {
    // Resumes both kinds whatever the settings say, so it suits only a caller that wants both
    // back.
    resumeMusic();
    resumeEffect();
}

void LAudio::end() {
    if (!g_skip_play) audio::end();
}

bool LAudio::isCanPlay() {
    // The setting is read anew for each effect, so a change applies from the next one on; effects
    // that are already playing are not touched. With either flag set, LMemory is not asked.
    return !g_effect_paused && !g_skip_play && LMemory::SharedInstance()->effectOn();
}
