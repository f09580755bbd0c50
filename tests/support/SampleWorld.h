#pragma once

namespace support {

/// Loads every table of the sample world (docs/world.md) and the settings, as the boot does, or throws.
/// Rows of an earlier call stay, unless a test has replaced a table since.
void loadSampleWorld();

}  // namespace support
