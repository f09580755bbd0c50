/*
 * Gives the table tests a fixed moment, language and server offset, and helpers to load rows,
 * replace settings and read one column of a list. Each test gets its own tables and log, but
 * memory and config point to singletons, so what SetUp changes in shared state is put back in
 * TearDown.
 */
#pragma once

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LConfig.h"
#include "engine/base/Clock.h"
#include "mlib/c++/MLocalizationManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestTables.h"

#include <gmock/gmock.h>

/// Empty tables, a server at UTC+3 and a device five hours east of it.
class TablesTest : public testing::Test {
protected:
    static constexpr int HOUR = 3600;
    /// Monday, 13 May 2024, 00:00 on the server's clock.
    static constexpr std::time_t MONDAY = 1715547600;

    void SetUp() override {
        // POSIX zone strings reverse the sign, so CST-8 is UTC+8 and MONDAY is 05:00 on the
        // device.
        engine::clock::setTimeZone("CST-8");
        engine::clock::freeze(MONDAY);
        memory->reset();
        memory->timeZoneOffset(3 * HOUR);
        memory->language("ru-ru");
    }
    void TearDown() override {
        memory->reset();
        mlib::MLocalizationManager::sharedInstance()->clearDictionary();
        engine::clock::unfreeze();
        engine::clock::setTimeZone("UTC0");
    }

    // A failed ASSERT leaves only this helper; the calling test runs on.
    template <class Spec>
    void load(const std::string& rows) {
        ASSERT_TRUE(tables.load<Spec>(rows));
    }
    void configure(const std::string& pairs) {
        // Emptying the table first leaves just the given pairs in it.
        tables.execute("DELETE FROM configs; INSERT INTO configs VALUES " + pairs);
        ASSERT_TRUE(config->initConfig());
    }

    /// One column of each row, in list order.
    template <class Spec, class Field>
    static auto column(Array<Spec> rows, Field Spec::*field) {
        // The expression serves only to find the type and is not run, so an empty list is fine.
        std::vector<std::decay_t<decltype((rows[0]->*field)())>> values;
        for (Spec* row : rows) values.push_back((row->*field)());
        return values;
    }

    support::TestTables tables;
    support::LogCapture log;
    LMemory* memory = LMemory::SharedInstance();
    LConfig* config = LConfig::sharedInstance();
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
