#pragma once

#include <string>

#include "Classes/module/LData.h"

class LReward;

/// One entry of a reward list: a reward with the quantity to print and, for a random item, its star.
class LComplexReward : public engine::Object {
public:
    static LComplexReward* create() { return make<LComplexReward>(); }
    static LComplexReward* createWithJson(JsonView json);
    /// Reads a text such as "m,10001;e,random5;cash,200".
    static Array<LComplexReward> parsePreviews(const std::string& text);
    /// Reads a text with type codes, such as "1,10001;11,200".
    static Array<LComplexReward> parsePreviewsWithType(const std::string& text);

    Property<Ref<LReward>> reward;  ///< null for an unknown kind
    Property<unsigned> amount;
    Property<unsigned> star;
};
