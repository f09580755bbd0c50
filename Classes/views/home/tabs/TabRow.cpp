/*
 * Keeps the map from tab id to row that the TabRow constructors fill and the static queries read.
 * A row holds either a builder or an announcement, and build() runs whichever is set, answering
 * null after an announcement just as it does for an unknown id.
 */
#include "Classes/views/home/tabs/TabRow.h"

#include <cstdlib>
#include <map>

#include "mlib/c++/MLogger.h"

namespace {

/// One of the two is set.
struct Entry {
    TabRow::Builder build = nullptr;
    void (*announce)() = nullptr;
};

using Table = std::map<unsigned, Entry>;

// A local static is constructed on first use, so rows registered by static objects in other source
// files find the map ready, whatever their order.
Table& table() {
    static Table rows;
    return rows;
}

}  // namespace

// Text that does not start with a number gives 0, not nothing; "12" gives 12.
std::optional<unsigned> TabRequest::numberIn(engine::Object* object) {
    const auto* text = dynamic_cast<engine::String*>(object);
    if (!text) return std::nullopt;
    return static_cast<unsigned>(std::strtoul(text->value.c_str(), nullptr, 10));
}

std::optional<unsigned> TabRequest::requiredNumber() const {
    if (!number()) reportBadContext();
    return number();
}

void TabRequest::reportBadContext() const {
    mlib::logError("Tab %u was opened without the context that it needs", tab);
}

TabRow::TabRow(MainTab tab, Builder build) {
    // A later row for the same id replaces the earlier one.
    table()[tab] = {.build = build};
}

TabRow::TabRow(MainTab tab, void (*announce)()) {
    table()[tab] = {.announce = announce};
}

bool TabRow::exists(unsigned tab) {
    return table().contains(tab);
}

std::vector<MainTab> TabRow::built() {
    std::vector<MainTab> tabs;
    for (const auto& [tab, entry] : table()) {
        if (entry.build) tabs.push_back(static_cast<MainTab>(tab));
    }
    return tabs;
}

engine::Node* TabRow::build(const TabRequest& request) {
    const auto row = table().find(request.tab);
    if (row == table().end()) return nullptr;
    if (row->second.build) return row->second.build(request);
    row->second.announce();
    return nullptr;
}
