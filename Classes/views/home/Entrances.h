#pragma once

namespace engine {
class Object;
}

// What the navigation bar and the home stage both do on the way into a feature.

void reportMenu(const char* analyticsEvent);
void resetGrowthFilters();
void clearEnhanceSelection();
void clearEvolveSelection();
/// With a fresh filter.
void openBag(engine::Object* context);
/// Tells the player when the guild is still locked.
bool checkGuildOpen();
