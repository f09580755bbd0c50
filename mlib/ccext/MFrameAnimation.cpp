#include "mlib/ccext/MFrameAnimation.h"

#include "engine/files/Files.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "mlib/ccext/MFileUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int MOST_SHEETS = 9;

std::string continuationOf(std::string sheet, int number) {
    return sheet.insert(std::min(sheet.rfind('.'), sheet.size()), "-" + std::to_string(number));
}

std::vector<std::string> loadFrameNames(const std::string& sheet) {
    auto names = SpriteFrameCache::shared().loadSheet(sheet);
    for (int number = 2; number <= MOST_SHEETS; ++number) {
        const std::string continuation = continuationOf(sheet, number);
        if (!mlib::MFileUtils::sharedFileUtils()->isFileExist(continuation)) break;
        const auto more = SpriteFrameCache::shared().loadSheet(continuation);
        names.insert(names.end(), more.begin(), more.end());
    }
    return names;
}

/// Shorter names first, so that "a_2" comes before "a_10".
bool isEarlierFrame(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

void MFrameAnimation::lookAhead(const std::string& sheet) {
    engine::files::lookAhead({sheet, continuationOf(sheet, 2), sheet.substr(0, sheet.rfind('.')) + ".png"});
    SpriteFrameCache::shared().readAhead(sheet);
}

Animation* MFrameAnimation::createAnimation(const std::string& sheet, float framesPerSecond) {
    if (Animation* cached = AnimationCache::shared().find(sheet)) return cached;

    auto names = loadFrameNames(sheet);
    std::sort(names.begin(), names.end(), isEarlierFrame);
    Animation* animation = Animation::create({}, framesPerSecond > 0 ? 1 / framesPerSecond : 0);
    for (const std::string& name : names) animation->addFrame(SpriteFrameCache::shared().find(name));
    AnimationCache::shared().add(sheet, animation);
    return animation;
}
