#pragma once

namespace specs {

/// Loads the settings and then every table, stopping at the first failure. The language files must be loaded before,
/// since rows are translated as they are read; LConfig::onAllConfigsLoaded is the caller's next step.
bool loadAllTables();

}  // namespace specs
