/*
 * Turns reward texts and reward JSON into list entries. Both text formats share parseItems, which
 * splits the text and hands two fields per item to a parser for named kinds or for numeric codes.
 * Both parsers finish in createEntry, which sets the amount; the JSON path asks the reward for it
 * instead.
 */
#include "Classes/module/LComplexReward.h"

#include <string_view>

#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LEquipSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace {

constexpr std::string_view RANDOM = "random";

/// The types that these texts give in card form, and may leave to chance.
bool isCardLike(unsigned type) {
    return type == LReward::Card || type == LReward::Equip || type == LReward::Prop;
}

LComplexReward* createEntry(LReward* reward) {
    auto* entry = LComplexReward::create();
    entry->reward(reward);
    // An item counts as 1 because its value is not a quantity; for other types the value is the
    // amount, so 200 prints as 200.
    if (reward) entry->amount(LReward::isItemType(reward->type()) ? 1 : reward->value());
    return entry;
}

LReward* createReward(unsigned type, unsigned value) {
    if (type != LReward::Equip) return LReward::createById(type, value);
    // An equipment id without a table row still gives a reward, but with a null card.
    auto* row = LEquipSpec::getEquipById(value);
    return LReward::create(type, value, row ? LUserCard::create(row) : nullptr);
}

LComplexReward* parseNamedItem(const std::string& kind, const std::string& value) {
    const bool isRandom = value.find(RANDOM) != std::string::npos;
    // The star directly follows the word, so "random5" gives star 5 and id 0. The cut is made by
    // length, so the word has to come first.
    const unsigned star = isRandom ? mlib::value_from_string<unsigned>(value.substr(RANDOM.size())) : 0;
    const unsigned id = isRandom ? 0 : mlib::value_from_string<unsigned>(value);

    LReward* reward = nullptr;
    // Type 0 means an unknown kind and leaves the reward null. A card-like type with id 0 becomes
    // random even when the text held a plain 0.
    if (const unsigned type = LReward::typeOfKind(kind))
        reward = isCardLike(type) && id == 0 ? LReward::createRandom(type, star) : createReward(type, id);
    auto* entry = createEntry(reward);
    entry->star(star);
    return entry;
}

LComplexReward* parseCodedItem(const std::string& code, const std::string& value) {
    const auto type = mlib::value_from_string<unsigned>(code);
    // Unlike the named format, an id of 0 is not made random here.
    const bool isKnown = isCardLike(type) || LReward::isCurrencyType(type);
    return createEntry(isKnown ? createReward(type, mlib::value_from_string<unsigned>(value)) : nullptr);
}

template <class ParseItem>
Array<LComplexReward> parseItems(const std::string& text, ParseItem parseItem) {
    auto entries = Array<LComplexReward>::create();
    for (const auto& item : mlib::split_string(text, ";")) {
        if (item.empty()) continue;
        auto fields = mlib::split_string(item, ",");
        // Pads a missing value with an empty string and drops extra fields, so both indexes below
        // exist.
        fields.resize(2);
        entries.add(parseItem(fields[0], fields[1]));
    }
    return entries;
}

}  // namespace

LComplexReward* LComplexReward::createWithJson(JsonView json) {
    auto* entry = create();
    entry->reward(LReward::createWithJson(json));
    entry->amount(entry->reward()->getNum());
    return entry;
}

Array<LComplexReward> LComplexReward::parsePreviews(const std::string& text) {
    return parseItems(text, parseNamedItem);
}

Array<LComplexReward> LComplexReward::parsePreviewsWithType(const std::string& text) {
    return parseItems(text, parseCodedItem);
}
