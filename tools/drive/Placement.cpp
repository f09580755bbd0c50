// How a conversation of the guide stands over the screen below: its panel must not hide what it asks the player to
// tap, nor what it talks about, and its arrow must point at what its ring circles.

#include "tools/drive/Placement.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "Classes/views/shared/LDialogView.h"
#include "engine/base/Text.h"
#include "engine/controls/Button.h"
#include "engine/render/PaintedNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"

namespace drive {
namespace {

using engine::Node;

/// What each line of the guide speaks of on the screen under it, beside what it points at: each match of each target
/// keeps its middle in sight. A line that speaks of nothing on that screen has no targets, and `why` says so: what it
/// speaks of instead. A line whose subject the room cannot hold clear of the box says why in `why` too; its box still
/// leaves the middle of each match in sight. A line that the guide also says over another screen names in `over` the
/// screen whose targets it speaks of; elsewhere it speaks of nothing in sight.
struct Subject {
    std::string_view line;
    std::initializer_list<const char*> subjects;
    std::string_view why = {};
    const char* over = nullptr;
};

constexpr Subject SUBJECTS[] = {
    // The opening story, the first battle and the stories of the lands. The talk of a land stands at the foot of the
    // field, below the front row of each side; a land's ruler stands in the middle of the enemies' back row.
    {"Ква... Росток, отчего так темно?", {"LBattleView gridAttackers LBattleCardView"}},
    {"Это с холма тянет.",
     {},
     "the hill ahead, which is the field's backdrop and nothing on it; the team on the road stays in sight below the box"},
    {"Фонарь погас!", {"image=misc_newbie_illustration.jpg"}},
    {"И её твари уже здесь.",
     {},
     "the creatures of the haze, which the lantern's picture does not show: they come with the next fight"},
    {"Последняя искра у меня.", {}, "the speaker's own spark and her coming, which her portrait in the box shows"},
    {"Прочь с дороги!",
     {"LBattleView gridAttackers LBattleCardView[0]", "LBattleView gridAttackers LBattleCardView[1]",
      "LBattleView gridAttackers LBattleCardView[2]"}},
    {"Сначала пройди мимо нас.",
     {"LBattleView gridAttackers LBattleCardView[0]", "LBattleView gridAttackers LBattleCardView[1]",
      "LBattleView gridAttackers LBattleCardView[2]"}},
    {"Опять гости?",
     {},
     "the team, which each player lines up his own way: its front row stands above the box, whose room at the "
     "foot of the field covers the back row, since none between the two sides or above the enemies holds it"},
    {"Верни искру Фонаря, и мы сразу уйдём.", {"LBattleView defender5"}},
    {"Слышите? Деревья шепчут",
     {},
     "the trees of the forest and a troll at a bridge further on, none of which is on the field"},
    {"Тогда идём к мосту.", {}, "the bridge further on, which is not on the field"},
    {"Моя блестяшка!", {}, "the spark that the troll holds, which the field does not draw"},
    {"Зажжём Фонарь,", {}, "the lantern, far away on its hill"},
    {"Ква! Ступайте по кочкам.", {}, "the marsh's tussocks, which are the field's backdrop and nothing on it"},
    {"Я просто бревно.", {"LBattleView defender5"}},
    {"У брёвен не светится в животе.", {"LBattleView defender5"}},
    {"Разбойники забрали все орехи!", {}, "the robbers and their loot, who are not on the field yet"},
    {"Что упало в роще, то моё.", {}, "the grove's law, which nothing on the field shows"},
    {"В пещерах держитесь за мной.", {}, "the caves ahead, which are the field's backdrop and nothing on it"},
    {"Тысячу лет тишины.",
     {},
     "the team, which each player lines up his own way: its front row stands above the box, whose room at the "
     "foot of the field covers the back row, since none between the two sides or above the enemies holds it"},
    {"Эта зима ненастоящая.", {}, "the winter all around, which is the field's backdrop and nothing on it"},
    {"Искра вмёрзла в мой трон.", {}, "the spark in the ruler's throne, which the field does not draw"},
    {"Там живёт мой дядя.", {}, "the uncle up the mountain, the land's ruler, who is not on the field yet"},
    {"Кто топал по моей горе?!",
     {},
     "the team, which each player lines up his own way: its front row stands above the box, whose room at the "
     "foot of the field covers the back row, since none between the two sides or above the enemies holds it"},
    {"Семь искр у нас.", {}, "the sparks gathered and the lantern ahead, none of which is on the field"},
    {"Триста лет он светил мне прямо в окно!", {}, "the lantern and the ruler's window, which the field does not draw"},
    {"Можно было просто повесить шторы.", {}, "curtains that were never hung"},
    {"Шторы... Почему мне никто не сказал?", {}, "the curtains of the line before"},
    {"Фонарь горит.",
     {},
     "the lantern lit again, far away on its hill, and the team, whose back row the box covers as at the ruler's words"},

    // The campaign's map, its fights and its victories. At a victory the result's figures and mark stay in sight
    // under every line (VICTORY below); a line that speaks of what opens elsewhere has nothing more to keep there.
    {"Вот это бой!", {}, "the fight just won and the village it leads to"},
    {"Втроём восемь земель не пройти.", {}, "companions yet to be found, in the shop"},
    {"Дальше враги крепче.", {"LCampaignRewardView LRewardView LCardViewSmall"}},
    {"Элитная глава пройдена!", {"LCampaignRewardView LRewardView LCardViewSmall"}},
    // Below the panel the smaller screen has no room for the box beside a second row of loot: it stands at the top,
    // over the victory's title, which is all that it hides.
    {"Смотрите, материалы для эволюции!", {"LCampaignRewardView LRewardView LCardViewSmall"}},
    {"О вас уже говорят.", {}, "friends, whom the friends' screen and the helper's offer after it show"},
    {"В лесу открылись тайные тропы.", {}, "the special campaigns, which the map shows next"},
    {"В пройденные земли вернулась Хмарь", {}, "the elite campaigns, which the map shows next"},
    {"У каждого особого похода свои дни и часы.", {"LCampaignEntry LCampaignMapCellView"}},
    {"Вас приглашают на арену!", {}, "the arena, which the village leads to next"},
    {"Таким героям рады в любой гильдии.", {}, "the guilds, which the village leads to next"},
    {"Слышите топот?", {}, "the mounts, which the village leads to next"},
    {"Кузнец снова разжёг горн.", {}, "the forge, which the village leads to next"},
    {"Вам открыто испытание:", {}, "the trial, which the village leads to next"},
    {"Мне снилась дверь в Страну снов.", {}, "the dreamland, which the village leads to next"},
    {"Эти свитки учат новым приёмам.", {}, "the skills, which the altar leads to next"},
    {"Четыре искры наши!", {}, "the heroic campaigns, which the map shows next"},
    {"В героических походах выпадают осколки великих героев.", {"LCampaignRewardView LRewardView LCardViewSmall"}},
    {"Сумка тяжелеет.", {}, "the bag, which is not on this screen"},
    {"Отлично идём! За бой без потерь дают оценку S.", {"LCampaignRewardView spriteRating"}},
    {"Первая искра упала на Солнечную опушку.", {"LCampaignMapCellView has \"Солнечная опушка\""}},
    {"Отряд готов к походу.", {"LCampaignEntry LCampaignMapCellView[0]"}},
    {"В деревне проснулись духи.", {"btnHomeStage"}},
    {"Включите «Авто»", {"btnAutoMove", "LBattleView gridAttackers LBattleCardView"}},
    {"Вот особые походы:", {"LCampaignEntry btnActivity"}},
    {"Это ещё не все. Переверните страницу.", {"LCampaignEntry btnPageNext"}},
    {"Открылись элитные походы.", {"LCampaignEntry btnElite"}},
    {"Здесь враги опаснее,", {"LCampaignEntry LCampaignMapCellView[0]"}},
    {"Героические походы ждут вас здесь.", {"LCampaignEntry btnHero"}},
    {"Попыток в день немного.", {"LCampaignEntry LCampaignMapCellView[0]"}},

    // The daily events' introductions.
    {"Каждый день, что вы с нами,", {"LDailyLogin LDailyLoginUnit"}},
    {"Заходите, путник!", {"LBlessingView image=eff_ramen_*.png", "LBlessingView lblDesc"}},

    // The home screen, the seven-day packs, the naming, the team, the cards, the stages, the shop and the arena.
    // The village's oak, whose hollow glows where the lantern is hung.
    {"Вот и наша деревня", {"LVillageScenery lantern"}},
    {"Искры сами не вернутся", {"btnNavCamp"}},
    {"Лишний друг в лесу", {"btnShop"}},
    {"Подмога прибыла!", {"LHomeStage bandView"}},
    // Every hero of the team, and the one just put in the back row; after a restart the line is said at home.
    {"Вот теперь мы отряд!", {"LBandDetailView LUserCardViewMedium has spriteCard"}, {}, "LBandDetailView"},
    {"Враги крепчают.", {"btnAltar"}},
    {"Всю первую неделю", {"btnSevenDayPacks"}},
    {"Подарок первого дня уже ваш", {"LSevenDayLoginPacks LSevenDayLoginPackCellView[0]"}},
    {"Всё это пригодится в пути", {"LRewardsPreview LRewardCellView"}},
    {"Завтра будет новый подарок", {"LSevenDayLoginPacks LSevenDayLoginPackCellView[1]"}},
    {"Жители спрашивают, как вас зовут", {"LNicknameSettingView editName"}},
    {"Не страшно. Имя можно выбрать позже", {"btnNickname"}},
    {"В святилище проснулись духи", {"btnSpirit"}},
    // On the home screen the arena's button in the bar, in the arena's hall the ladder's door.
    {"Арена открыта!", {"btnArena"}},
    {"Ворота гильдии открыты", {"btnGuild"}},
    // The tabs that join a guild and found one; said at home when the guild's screen does not open.
    {"Вступите в гильдию или создайте свою",
     {"LGuildJoinCreateTab btnJoin", "LGuildJoinCreateTab btnCreate"},
     {},
     "LGuildJoinCreateTab"},
    {"Конюшня открыта", {"btnMount"}},
    {"Кузнец раздул горн", {"btnEquip"}},
    {"На арене вас ждёт испытание", {"btnArena"}},
    {"За лунной аркой", {"btnDreamland"}},
    {"Здесь сражается отдельный отряд", {"LDreamlandEntry lblMoonNum"}},
    {"Герои готовы учиться", {"btnAltar"}},
    {"На арене каждого бойца объявляют по имени", {"LNicknameSettingView editName"}},

    {"Первый удар принимает передний ряд", {"LBandAdjustmentView LUserCardViewMedium"}},
    {"Отлично стоим!", {"LBandAdjustmentView LUserCardViewMedium[1]"}},
    {"Коснитесь героя, чтобы взять его в отряд", {"LTeamSelectListView LCardCellViewForVavudBand"}},
    {"Лидерства хватает на всех", {"LInfoBarForSelectCards lblCap", "btnExpandEquip"}},
    {"Отряд в сборе", {"LBandAdjustmentView LUserCardViewMedium has spriteCard"}},

    // The first of the hero's bonds, with its heroes; a hero of many bonds has the others below, where the box is.
    {"Старых друзей связывают узы", {"LPartnersView LPartnerCellView[0]"}},
    {"С каждой победой узы крепнут", {"LPartnersView LPartnerCellView[0]"}},
    {"У каждого героя своё снаряжение", {"LMainCardForEquipView LCardCellViewBase[0]"}},

    {"На лугу шуршит", {"LStageCellView has \"Ромашковый луг\""}},
    {"У старого пня видели Хмарь", {"LStageCellView has \"Старый пень\""}},
    {"Герой высшего уровня готов к эволюции", {"btnAltar"}},
    {"Отряд выбился из сил", {"LStageView layerStamina"}},
    {"А если ждать некогда",
     {},
     "It tells of buying energy, which the prompt after it offers: nothing on the screen under it sells energy."},
    {"В этой дубраве зреют каштаны опыта", {"LStageView LStageCellView"}},
    {"Здесь разбойники прячут копилки", {"LStageView LStageCellView"}},
    {"В копях добывают самоцветы", {"LStageView LStageCellView"}},
    {"В затонувшей школе остались свитки", {"LStageView LStageCellView"}},
    {"Ярмарка открыта только в праздники", {"LStageView LStageCellView"}},
    {"На героических этапах свои условия боя",
     {},
     "It speaks of the hero stage whose preview button it points at, and no more: that button stays clear of the box "
     "as every pointed target does."},
    {"Условия суровые",
     {"LPreviewStageConfigRewards LStageBuffCellView", "LPreviewStageConfigRewards gridBg", "btnFight"}},

    {"Нас мало, а Хмарь сильна", {"btnNewbieCard"}},
    {"Вот Лесной призыв", {"LShopRichView[0]"}},
    {"На зов откликнулись девять героев",
     {"LLuckyCardView LLuckyUnit[3]", "LLuckyCardView LLuckyUnit[4]", "LLuckyCardView LLuckyUnit[5]",
      "LLuckyCardView LLuckyUnit[6]", "LLuckyCardView LLuckyUnit[7]", "LLuckyCardView LLuckyUnit[8]"},
     "The nine fill the screen but for the title, and the box stands over that. On the taller screen all nine keep "
     "their middles in sight; on the smaller one no gap between their middles is as high as the box, which covers "
     "most of the first row there, the least it can."},
    {"Выберите любую карту", {"LLuckyCardView LLuckyUnit"}},
    {"Отличный выбор!", {"LLuckyCardView LLuckyUnit has spriteDrawed"}},
    {"Звёзды показывают редкость героя", {"LCardDetailView layerStarContainer"}},
    {"Это здоровье и атака", {"LCardDetailView layerAttack", "LCardDetailView layerHP"}},
    {"А здесь навыки", {"LCardDetailView layerSkillContent", "LCardDetailView layerSpecialSkillContent"}},
    {"Тянуть ещё можно за алмазы", {"LLuckyCardView layerAgain"}},
    {"Отпустим остальные карты", {"LCardBagTips \"К этим картам*\"", "btnGiveUp"}},

    {"Вот ваши соперники", {"LArenaView LUserCellViewForArenaFight"}},
    {"Смелее! Нажмите «В бой!»", {"btnFight"}},
    {"За этой дверью — испытание храбрых", {"btnBraveArena"}},
    {"Открылась Вершина!", {"btnPeakArena"}},
    {"У вас три отряда", {"btnFormation1", "btnFormation2", "btnFormation3"}},
    {"А вот и третий", {"btnFormation3"}},
    {"Капитан ведёт отряд", {"bandCardCaptain"}},
    {"Перетаскивайте героев", {"LPeakArenaTeamView LPeakArenaCardViewMedium", "btnReturn"}},
    {"Здесь правила Вершины", {"btnTips"}},

    // The altar, the forge, the gems, the spirits, the duel and the stable.
    {"Это алтарь.", {"LEnhancePreviewView btnSelectCard", "LEnhancePreviewView LCardViewSmall"}},
    {"Коснитесь пустой карты", {"LEnhancePreviewView btnSelectCard"}},
    {"Начнём с вашего первого героя.", {"LCardCellViewBase[0]"}},
    {"Теперь нужны материалы.", {"LEnhancePreviewView viewMaterial1"}},
    {"Пленники Хмари рады вернуть свой свет.", {"LCardCellViewBase[0]"}},
    {"Для начала хватит.", {"LCardCellViewBase[0]", "btnOK"}},
    {"Внизу видно, каким станет герой",
     {"LEnhancePreviewView viewEnhancedCard", "LEnhancePreviewView viewProgress",
      "LEnhancePreviewView viewMainResult"}},
    {"Чувствуете, сколько в нём силы?",
     {"LEnhancePreviewView viewEnhancedCard", "LEnhancePreviewView viewProgress",
      "LEnhancePreviewView viewMainResult"}},
    {"Алтарь умеет не только усиливать.", {"LMainSceneGrowthView btnEvolve"}},
    {"Карта наибольшего уровня может перейти в новую форму.", {"LEvolveEntryView btnSrcCard"}},
    {"Те, кто готов к эволюции, стоят в списке первыми.", {"LCardCellViewBase[0]"}},
    {"Для эволюции нужны материалы и монеты. Нажмите «Развить»!",
     {"LEvolveEntryView spriteMaterialBack", "LEvolveEntryView lblCost", "LEvolveEntryView btnEvolve"}},
    {"Получилось! Так же растут и герои", {"LEvolveEntryView viewDstCard", "LEvolveEntryView layerDst"}},
    {"Откройте «Навыки».", {"LMainSceneGrowthView btnInfluence"}},
    {"Здесь герои оттачивают приёмы",
     {"LMainSkillUpgradeView btnSkillUpgrade", "LMainSkillUpgradeView btnCaptainSkill"}},

    {"Здесь видно, что носит герой.",
     {"LEquipView btWeapon", "LEquipView btArmor", "LEquipView btNecklace", "LEquipView btMount",
      "LEquipView btnSelectCard"}},
    {"Оружие героя пора закалить.", {"LEquipView btWeapon"}},
    {"За монеты снаряжение растёт в уровне.",
     {"LEquipEnhanceView layerLevel", "LEquipEnhanceView layerCostRequire", "LEquipEnhanceView btnEnhanceMax"}},
    {"На наибольшем уровне снаряжение может перейти в новую форму.",
     {"LEquipEnhanceView layerMaxLevel", "MScrollView btnEvolve"}},
    {"Для эволюции нужны материалы и монеты. Нажмите «Развить снаряжение»!",
     {"LEquipEvolveView viewMaterial1", "LEquipEvolveView layerCost", "LEquipEvolveView btnEvolve"}},
    {"Снаряжение стало сильнее.", {"LEquipEvolveView layerDstCard", "LEquipEvolveView layerDst"}},

    {"Самоцветы делают снаряжение сильнее.", {"btnGem"}},
    {"Это закрытое гнездо.", {"btnDrill"}},
    {"Гнездо открывает аметистовое сверло.",
     {"LEquipmentDrillingView viewCard", "LEquipmentDrillingView lblName", "LEquipmentDrillingView btUse"}},
    {"Гнездо готово.",
     {},
     "speaks of the slot just opened, which it points at; which slot that is depends on the piece"},
    {"Возьмём этот.", {"LGemDetailView viewProp", "LGemDetailView lblName", "LGemDetailView btnGemMount"}},
    {"Четыре одинаковых самоцвета сливаются в один", {"LMainSceneGemView btnFuse"}},

    {"Духов призывают свитками", {"LSpiritEntryView btnExplore"}},
    {"Откройте «Поиск».", {"LSpiritEntryView btnExplore"}},
    {"Первый поиск за счёт деревни.", {"LSpiritExploreView lblCost", "LSpiritExploreView btnSpirit"}},
    {"Найдена часть малого свитка", {"LSpiritExploreView fragUnitTwo"}},
    {"Дух откликнулся на зов!", {"LSpiritExploreView spriteRemote"}},
    {"Посмотрим на нового друга.", {"LSpiritEntryView btnSpirit"}},
    {"Коснитесь карточки, чтобы выбрать духа.", {"LSpiritView viewSpiritCard"}},
    {"Вот он. Выберите его.", {"LSpiritSelectCellView[0]"}},
    {"Дух сражается вместе с отрядом", {"LSpiritView btnCaptain"}},
    {"Готово! Перед каждым боем дух издаст боевой клич.", {"LSpiritView btnCaptain", "LSpiritView LBattlecryItemUnit"}},

    {"Карточная дуэль!", {"LCardsDuelView \"Карточная дуэль\""}},
    {"Нажмите «Дуэль».", {"btnDuel"}},
    {"Вот ваши карты.",
     {"CardsDuelScene atkCard1", "CardsDuelScene atkCard2", "CardsDuelScene atkCard3", "CardsDuelScene atkCard4",
      "CardsDuelScene atkCard5"}},
    {"Запомните её силу", {"LCardDetailView layerHPAtkForNewbiew", "LCardDetailView btnClose"}},
    {"Нажмите «Начать дуэль»", {"CardsDuelScene btnStart"}},
    {"Соперник готов.", {"CardsDuelScene spriteDefHolder", "CardsDuelScene spriteAtkHolder"}},
    {"Нажмите «В бой», пока не истекло время.", {"btnFight"}},

    {"Видите цифры над героями?", {"LMountSpeedTip"}},
    {"Кто на одном месте быстрее",
     {"LMountSpeedTip", "MountBattleScene defender1", "viewAttackers LBattleCardView[0]"}},
    {"Так и вышло: мы ударили первыми.", {"viewAttackers LBattleCardView[0]"}},
    {"Теперь быстрее третий враг.", {"LMountSpeedTip", "MountBattleScene defender3"}},
    {"Скорость решает многое.", {}, "speaks of the stable, which is not on the fight's screen"},
    {"Скакунов ищут в Заповедном крае.", {"LMountMainView btnMysterious"}},
};

/// A row without targets says why its line speaks of nothing on its screen.
constexpr bool isEveryEmptyRowExplained() {
    for (const Subject& subject : SUBJECTS)
        if (subject.subjects.size() == 0 && subject.why.empty()) return false;
    return true;
}
static_assert(isEveryEmptyRowExplained(), "a line that speaks of nothing on its screen says why");

/// What a victory's result shows, which stays in sight under whatever line stands over it: the coins, the experience,
/// its bar and the mark.
constexpr const char* VICTORY[] = {"LCampaignRewardView viewCoin", "LCampaignRewardView viewExp",
                                   "LCampaignRewardView viewExpProg", "LCampaignRewardView spriteRating"};

constexpr const char* ARROW = "misc_newbie_instruction_arrow.png";
/// How far a tip may reach over the edge of a low control, where the drawn point still lies inside.
constexpr float TIP_REACH = 3;
constexpr int BOB_FRAMES = 30;

/// Everything that the panel draws: its frame, name plate, text, portrait and hint.
void addDrawn(const Node* node, engine::Rect& box, bool& isEmpty) {
    if (!node->isVisible()) return;
    const engine::Rect own = node->worldBoundingBox();
    if (own.size.width > 0 && own.size.height > 0) {
        box = isEmpty ? own : box.united(own);
        isEmpty = false;
    }
    for (const auto& child : node->children()) addDrawn(child.get(), box, isEmpty);
}

/// The pictures and texts that the panel paints, each on its own: what lies between them, such as the strip beside the
/// portrait above the frame, stays in sight.
void addPainted(const Node* node, std::vector<engine::Rect>& parts) {
    if (!node->isVisible()) return;
    if (const engine::Rect own = node->worldBoundingBox();
        dynamic_cast<const engine::PaintedNode*>(node) && own.size.width > 0 && own.size.height > 0)
        parts.push_back(own);
    for (const auto& child : node->children()) addPainted(child.get(), parts);
}

engine::Rect panelOf(LDialogView& dialog) {
    engine::Rect box;
    bool isEmpty = true;
    addDrawn(dialog.viewContent(), box, isEmpty);
    return box;
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect overlap = a.intersection(b);
    return overlap.size.width > 1 && overlap.size.height > 1;
}

std::string describe(const engine::Rect& box) {
    return engine::format("[%d,%d %dx%d]", int(box.minX()), int(box.minY()), int(box.size.width), int(box.size.height));
}

const Node* arrowOf(LDialogView& dialog) {
    for (const auto& child : dialog.children())
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()); sprite && sprite->imageName() == ARROW)
            return sprite;
    return nullptr;
}

const Node* ringOf(LDialogView& dialog) {
    for (const auto& child : dialog.children())
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            sprite && sprite->imageName().starts_with("eff_newbie_frame"))
            return sprite;
    return nullptr;
}

Nodes found(Session& session, const char* words) {
    Arguments arguments(words);
    return session.find(Target(arguments));
}

void checkInSight(const Nodes& nodes, const engine::Rect& panel, const std::vector<engine::Rect>& painted,
                  const std::string& what) {
    for (const Node* node : nodes) {
        const engine::Rect box = node->worldBoundingBox();
        const auto hides = [&](const engine::Rect& part) { return part.contains(box.center()); };
        if (std::any_of(painted.begin(), painted.end(), hides))
            throw Failure("the guide's panel " + describe(panel) + " hides " + pathOf(node) + " " + describe(box) +
                          ", " + what);
    }
}

void checkSubjects(Session& session, LDialogView& dialog, const engine::Rect& panel) {
    // The whole line, which the box is sized for, also while it is still being typed.
    const std::string text = dialog.lblTextTmp()->text();
    std::vector<engine::Rect> painted;
    addPainted(dialog.viewContent(), painted);
    for (const char* words : VICTORY) checkInSight(found(session, words), panel, painted, "which the victory shows");
    bool hasRow = false;
    for (const Subject& subject : SUBJECTS) {
        if (!text.starts_with(subject.line)) continue;
        hasRow = true;
        if (subject.over) {
            Arguments screen(subject.over);
            if (session.find(Target(screen)).empty()) continue;
        }
        for (const char* words : subject.subjects) {
            const Nodes nodes = found(session, words);
            if (nodes.empty())
                throw Failure("the guide's line \"" + text + "\" speaks of " + words + ", which is not there");
            checkInSight(nodes, panel, painted, "of which it speaks");
        }
    }
    if (!hasRow)
        throw Failure("the guide's line \"" + text +
                      "\" has no row in the driver's table of what the lines speak of: name what it speaks of on this "
                      "screen, or say why it speaks of nothing there");
}

}  // namespace

Coverage coverageOf(const std::vector<std::string>& lines) {
    Coverage coverage;
    const auto begins = [](const Subject& subject, const std::string& line) { return line.starts_with(subject.line); };
    for (const std::string& line : lines)
        if (std::none_of(std::begin(SUBJECTS), std::end(SUBJECTS),
                         [&](const Subject& row) { return begins(row, line); }))
            coverage.linesWithoutRow.push_back(line);
    for (const Subject& subject : SUBJECTS)
        if (std::none_of(lines.begin(), lines.end(), [&](const std::string& line) { return begins(subject, line); }))
            coverage.rowsWithoutLine.emplace_back(subject.line);
    return coverage;
}

void checkGuidePlacement(Session& session, LDialogView& dialog) {
    const Ref<LDialogView> held(&dialog);
    const engine::Rect panel = panelOf(dialog);
    checkSubjects(session, dialog, panel);

    const Node* arrow = arrowOf(dialog);
    const bool isMarked = dialog.btnTarget()->isVisible() || arrow || ringOf(dialog);
    if (!isMarked) return;
    const engine::Rect area = dialog.markedArea();
    if (dialog.btnTarget()->isVisible() && overlaps(panel, dialog.btnTarget()->worldBoundingBox()))
        throw Failure("the guide's panel " + describe(panel) + " covers what it asks to tap, at " +
                      describe(dialog.btnTarget()->worldBoundingBox()));
    if (area.size.width > 0 && overlaps(panel, area))
        throw Failure("the guide's panel " + describe(panel) + " covers what it marks, at " + describe(area));
    if (!arrow) return;

    const engine::Rect reach{area.origin - engine::Point{0, TIP_REACH},
                             engine::Size{area.size.width, area.size.height + 2 * TIP_REACH}};
    for (int frame = 0; frame < BOB_FRAMES && dialog.isRunning(); ++frame) {
        const engine::Rect box = arrow->worldBoundingBox();
        const bool isFlipped = static_cast<const engine::Sprite*>(arrow)->isFlippedY();
        const engine::Point tip{box.midX(), isFlipped ? box.maxY() : box.minY()};
        if (!reach.contains(tip) || std::abs(tip.x - area.midX()) > 1)
            throw Failure(engine::format("the guide's arrow points at %d,%d, off what its ring circles at ", int(tip.x),
                                         int(tip.y)) +
                          describe(area));
        if (overlaps(panel, box))
            throw Failure("the guide's panel " + describe(panel) + " covers its arrow at " + describe(box));
        session.run(Session::FRAME_SECONDS);
    }
}

}  // namespace drive
