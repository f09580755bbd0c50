#include "Classes/views/growth/EvolveRules.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LCardEvolveSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/cardlist/CardListRules.h"

namespace growth {

bool isEvolveOpen() {
    return lutils::checkOpenConditions(LConfig::sharedInstance()->openStageEvolve());
}

std::optional<int> evolveCost(const LUserCard* card) {
    const auto* row = LCardEvolveSpec::getSpec(card->star(), card->form());
    return row ? std::optional(row->cost()) : std::nullopt;
}

bool outgrowsSupply(const LUserCard* source, const LUserCard* result) {
    const LMemory* memory = LMemory::SharedInstance();
    const LLevelConfigSpec* level = memory->hostProfile()->levelSpec();
    if (!source->isInBand() || !level) return false;
    const unsigned supply = memory->formation()->supply() + cardlist::supplyOf(result) - cardlist::supplyOf(source);
    return static_cast<unsigned>(level->supplyCap()) < supply;
}

Array<LUserCard> cardsAmong(const Array<engine::Object>& materials) {
    auto cards = Array<LUserCard>::create();
    for (engine::Object* material : materials) {
        if (auto* card = cast<LUserCard>(material)) cards.add(card);
    }
    return cards;
}

const char* shortageReason(const Array<engine::Object>& materials) {
    for (const LUserCard* card : cardsAmong(materials)) {
        if (card->recordId() == 0) break;
        if (card->locked()) return "已锁定的卡牌不能作为进阶材料，请您先到包裹中解锁卡牌。";
        if (card->isInBand()) return "已上阵的卡牌不能作为进阶材料";
        if (card->isInArenaBand()) return "在挑战防守阵容中的卡牌不能作为进阶材料";
        if (card->isInPeakArenaBand()) return "在巅峰竞技场上阵的卡牌不能作为进阶材料";
        if (card->isInMisiionBand()) return "正在执行zu任务的卡牌不能作为进阶材料";
    }
    return "进阶材料不足。";
}

void chooseToEvolve(LUserCard* card) {
    LMemory* memory = LMemory::SharedInstance();
    memory->evolveSrcCard(card);
    memory->evolveDstCard(card->createEvolveTargetCard());
    refreshEvolveMaterials();
}

void refreshEvolveMaterials() {
    LMemory* memory = LMemory::SharedInstance();
    if (LUserCard* source = memory->evolveSrcCard()) {
        bool isEnough = false;
        memory->evolveMaterials(memory->getEvolveMaterials(source, isEnough, true));
        memory->isEvolveMaterialEnough(isEnough);
    } else {
        memory->evolveDstCard(nullptr);
        memory->evolveMaterials({});
    }
}

}  // namespace growth
