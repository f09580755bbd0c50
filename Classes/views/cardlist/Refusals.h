#pragma once

// The tooltips with which both card lists explain a tap that they refuse.
namespace cardlist {

void explainSelectionLimit(unsigned limit);
void explainMissionLimit(unsigned limit);
void explainLackOfSupply();
void explainLastCardStays();
void explainOtherLineUp();

}  // namespace cardlist
