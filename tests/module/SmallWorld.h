#pragma once

#include <gmock/gmock.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LSpecsBase.h"
#include "mlib/c++/Json.h"
#include "tests/support/LogCapture.h"

/// A handful of table rows with round numbers, a frozen clock and a signed-in player.
class SmallWorld : public testing::Test {
protected:
    static constexpr unsigned NOW = 1'700'000'000;
    static constexpr unsigned PLAYER_ID = 7;

    void SetUp() override;
    void TearDown() override;

    /// JSON written with single quotes.
    static Json::Value json(std::string text);

    /// Replaces a table by SQL rows such as "(1, 'a'), (2, 'b')"; the columns left out read as 0 or empty.
    template <class Spec>
    static void table(const std::string& columns, const std::string& rows) {
        loadRows(Spec::create(), columns, rows);
    }

    /// Changes a setting for the length of the test.
    template <class T>
    void set(Property<T>& setting, std::type_identity_t<T> value) {
        undo.push_back([&setting, old = setting()] { setting(old); });
        setting(value);
    }

    /// What the data classes asked the views to show since the last call.
    static std::vector<std::string> takeShownScreens();

    LMemory* memory = LMemory::SharedInstance();
    LConfig* config = LConfig::sharedInstance();
    support::LogCapture log;

private:
    static void loadRows(LSpecsBase* prototype, const std::string& columns, const std::string& rows);
    void loadTables();

    std::vector<std::function<void()>> undo;
};
