#pragma once

/// Stands where a screen that does not exist yet would open: logs its class and tells the player. The views define it.
void comingSoon(const char* className);
