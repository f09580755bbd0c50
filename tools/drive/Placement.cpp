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
    // The opening story, the first battle and the stories of the lands.

    // The campaign's map, its fights and its victories.
    {"Отлично идём! За бой без потерь дают оценку S.", {"LCampaignRewardView spriteRating"}},
    // On the smaller screen a second row of loot lies beside the portrait, under the frame's edge: the box stands as
    // low
    // as it can, and above the panel it would hide the victory's title. The loot's middle stays in sight.
    {"Смотрите, материалы для эволюции!", {"LCampaignRewardView LRewardView"}},

    // The home screen, the seven-day packs, the naming, the team, the cards, the stages, the shop and the arena.
    {"На зов откликнулись девять героев",
     {"LLuckyCardView LLuckyUnit[3]", "LLuckyCardView LLuckyUnit[4]", "LLuckyCardView LLuckyUnit[5]",
      "LLuckyCardView LLuckyUnit[6]", "LLuckyCardView LLuckyUnit[7]", "LLuckyCardView LLuckyUnit[8]"},
     "The nine fill the screen but for the title, and the box stands over that. On the taller screen all nine keep "
     "their middles in sight; on the smaller one no gap between their middles is as high as the box, which covers "
     "most of the first row there, the least it can."},
    // Every hero of the team, and the one just put in the back row; after a restart the line is said at home.
    {"Вот теперь мы отряд!", {"LBandDetailView LUserCardViewMedium has spriteCard"}, {}, "LBandDetailView"},
    {"Отлично стоим!", {"LBandAdjustmentView LUserCardViewMedium[1]"}},

    // The altar, the forge, the gems, the spirits, the duel and the stable.
    {"Дух откликнулся на зов!", {"LSpiritExploreView spriteRemote"}},
    {"Внизу видно, каким станет герой",
     {"LEnhancePreviewView viewEnhancedCard", "LEnhancePreviewView viewProgress",
      "LEnhancePreviewView viewMainResult"}},
};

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
    const std::string text = dialog.lblText()->text();
    std::vector<engine::Rect> painted;
    addPainted(dialog.viewContent(), painted);
    for (const char* words : VICTORY) checkInSight(found(session, words), panel, painted, "which the victory shows");
    for (const Subject& subject : SUBJECTS) {
        if (!text.starts_with(subject.line)) continue;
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
}

}  // namespace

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
