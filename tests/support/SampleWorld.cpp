/*
 * Loads the sample world's tables once and keeps a copy of the records, so that later calls return
 * early while the loaded tables still equal it.
 */
#include "tests/support/SampleWorld.h"

#include "Classes/specs/AllSpecs.h"
#include "Classes/specs/LConfig.h"
#include "engine/files/Files.h"
#include "mlib/ccext/MAppManager.h"
#include "tests/support/Folders.h"

#include <stdexcept>

namespace support {
namespace {

bool loadFromBuildFolder() {
    auto& version = MAppManager::sharedManager()->specVersion();
    const auto searchPaths = engine::files::searchPaths();
    const std::string previousVersion = std::exchange(version, "server");
    engine::files::setSearchPaths({buildFolder().string()});
    const bool loaded = specs::loadAllTables();
    // Restored before the result is judged, so a load that returns false leaves paths and version
    // as they were.
    engine::files::setSearchPaths(searchPaths);
    version = previousVersion;
    return loaded;
}

}  // namespace

void loadSampleWorld() {
    // Empty until a load has succeeded, so a failed one is tried again. Never freed, so no
    // destructor runs at exit.
    static auto& worldTables = *new std::map<std::type_index, Array<LSpecsBase>>;
    if (!worldTables.empty() && worldTables == LSpecsBase::DictRecords()) return;
    if (!loadFromBuildFolder()) throw std::runtime_error("the sample world did not load; build the target \"world\"");
    LConfig::sharedInstance()->onAllConfigsLoaded();
    worldTables = LSpecsBase::DictRecords();
}

}  // namespace support
