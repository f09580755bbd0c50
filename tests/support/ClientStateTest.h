#pragma once

#include <gmock/gmock.h>
#include <json/value.h>

#include <memory>
#include <utility>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LSpecsBase.h"
#include "engine/base/Clock.h"
#include "engine/files/Files.h"
#include "mlib/c++/MLocalizationManager.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

namespace support {

/// Starts each test with a new client state, empty tables, an empty store, no translations and a clock that stands
/// still. A test adds the few rows and settings that it needs.
class ClientStateTest : public testing::Test {
protected:
    static constexpr long NOW = 1700049600;  // 15 November 2023, 12:00 UTC
    static constexpr long HOUR = 3600;
    static constexpr long DAY = 86400;
    static constexpr unsigned PLAYER = 7;

    ClientStateTest() {
        engine::files::setWritablePath(folder.path().string());
        engine::clock::setTimeZone("UTC0");
        engine::clock::freeze(NOW);
        mlib::MLocalizationManager::sharedInstance()->clearDictionary();
        config.onAllConfigsLoaded();
        restart();
        memory.hostProfile(parse<LUser>(R"({"user_id": 7, "level": 20, "campaign": 3, "stage": 4})"));
    }
    ~ClientStateTest() override {
        restart();
        LSpecsBase::DictRecords() = earlierTables;
        config.onAllConfigsLoaded();
        engine::clock::unfreeze();
        engine::files::setWritablePath(earlierWritablePath);
    }

    /// Forgets all that is not saved, as a new process would.
    void restart() {
        std::destroy_at(&memory);
        std::construct_at(&memory);
    }

    static Json::Value json(const std::string& text) {
        Json::Value value;
        EXPECT_TRUE(mlib::parse_json(text, value)) << text;
        return value;
    }
    template <class T, class... Args>
    static T* parse(const std::string& text, const Args&... args) {
        return T::createWithJson(json(text), args...);
    }
    template <class T, class... Args>
    static Array<T> parseAll(const std::string& text, const Args&... args) {
        return JsonView(json(text)).objects<T>(args...);
    }

    /// Appends an empty row to its table.
    template <class Row>
    static Row* addRow() {
        auto& table = LSpecsBase::DictRecords()[typeid(Row)];
        table = table.copy();
        Row* row = Row::create();
        table.add(row);
        return row;
    }

    /// One field of each record of a list.
    template <class T, class Field>
    static auto each(const Array<T>& list, Field field) {
        std::vector<std::remove_cvref_t<decltype((list.first()->*field)())>> values;
        for (T* record : list) values.push_back((record->*field)());
        return values;
    }

    /// Notes in `heard` each time the client state posts one of these events.
    void listenTo(std::initializer_list<const char*> names) {
        for (const char* name : names) memory.addEventListener(name, [this, name] { heard.push_back(name); });
    }

    LMemory& memory = *LMemory::SharedInstance();
    LConfig& config = *LConfig::sharedInstance();
    TemporaryFolder folder;
    LogCapture log;
    std::vector<std::string> heard;

private:
    std::string earlierWritablePath = engine::files::writablePath();
    std::map<std::type_index, Array<LSpecsBase>> earlierTables = std::exchange(LSpecsBase::DictRecords(), {});
};

}  // namespace support
