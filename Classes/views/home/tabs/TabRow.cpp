#include "Classes/views/home/tabs/TabRow.h"

#include <cstdlib>
#include <map>

#include "mlib/c++/MLogger.h"

namespace {

using Table = std::map<unsigned, std::function<engine::Node*(const TabRequest&)>>;

Table& table() {
    static Table rows;
    return rows;
}

}  // namespace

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
    table()[tab] = build;
}

TabRow::TabRow(MainTab tab, void (*announce)()) {
    table()[tab] = [announce](const TabRequest&) -> engine::Node* {
        announce();
        return nullptr;
    };
}

bool TabRow::exists(unsigned tab) {
    return table().contains(tab);
}

engine::Node* TabRow::build(const TabRequest& request) {
    const auto row = table().find(request.tab);
    return row == table().end() ? nullptr : row->second(request);
}
