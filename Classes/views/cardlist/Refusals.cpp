#include "Classes/views/cardlist/Refusals.h"

#include "Classes/views/common/LTextTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"

namespace cardlist {

using mlib::tr;
using mlib::trf;

void explainSelectionLimit(unsigned limit) {
    LTextTooltipView::show(trf("同时选中的卡牌不能超过 %u 张！", limit));
}

void explainMissionLimit(unsigned limit) {
    LTextTooltipView::show(trf("执行该任务只能选择 %u 名zu。", limit));
}

void explainLackOfSupply() {
    LTextTooltipWithTitleView::show(
        tr("每张zu卡牌都有自己所需的领导力，你小队中卡牌需求的领导力总和不能超过你的领导力上限。升级可以提高领导力上限。"),
        tr("领导力不足"));
}

void explainLastCardStays() {
    LTextTooltipView::show(tr("你的小队中至少要有一张zu卡牌。"));
}

void explainOtherLineUp() {
    LTextTooltipView::show(tr("该卡牌已在其他阵容上阵"));
}

}  // namespace cardlist
