#include "mlib/ccext/MAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "mlib/c++/mlib_utils.h"

#include <tinyxml2.h>

using namespace engine;
using tinyxml2::XMLElement;

namespace {

constexpr const char* FORMAT_VERSION = "1.0.1";

std::string firstAttribute(const XMLElement& element) {
    return element.FirstAttribute() ? element.FirstAttribute()->Value() : "";
}

std::string childText(const XMLElement& element, const char* name) {
    const XMLElement* child = element.FirstChildElement(name);
    return child && child->GetText() ? child->GetText() : "";
}

MAnimation::MAnimationProperty readProperty(const XMLElement& element) {
    const std::string position = firstAttribute(element);
    // Without a comma the search wraps round to 0, and the one number stands for both.
    const std::string y = position.substr(position.find(',') + 1);
    return {.position = {mlib::value_from_string<float>(position), mlib::value_from_string<float>(y)},
            .scale = element.FloatAttribute("scale", 1),
            .rotation = element.FloatAttribute("rotation", 0)};
}

Animation* readAnimation(const XMLElement& element, const std::string& name) {
    if (Animation* cached = AnimationCache::shared().find(name)) return cached;

    auto& frames = SpriteFrameCache::shared();
    frames.loadSheet(name + ".plist");
    Animation* animation = Animation::create({}, mlib::value_from_string<float>(childText(element, "delayPerUnit")));
    const int frameCount = mlib::value_from_string<int>(childText(element, "frameCount"));
    for (int i = 0; i < frameCount; ++i) animation->addFrame(frames.find(format("%s_%02d.png", name.c_str(), i)));
    if (const XMLElement* flag = element.FirstChildElement("restoreOriginFrame"))
        animation->restoresOriginalFrame(flag->BoolText());
    if (const XMLElement* loops = element.FirstChildElement("loops")) animation->loops(loops->UnsignedText(1));
    AnimationCache::shared().add(name, animation);
    return animation;
}

}  // namespace

void MAnimation::loadFile(const std::string& path) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return log::error("cannot read the animation description %s", path.c_str());

    const XMLElement& root = *document.RootElement();
    expect(firstAttribute(root) == FORMAT_VERSION, "版本不匹配");
    for (auto* entry = root.FirstChildElement("animation"); entry; entry = entry->NextSiblingElement("animation")) {
        const std::string name = childText(*entry, "animationName");
        if (!name.empty()) layers_.try_emplace(name, Layer{readAnimation(*entry, name), readProperty(*entry)});
    }
}

Animation* MAnimation::getAnimationByName(const std::string& name) const {
    const auto found = layers_.find(name);
    return found == layers_.end() ? nullptr : found->second.animation.get();
}

void MAnimation::play(Node* sprite) const {
    for (const auto& [name, layer] : layers_) {
        Sprite* child = Sprite::create();
        child->setPosition(layer.property.position);
        child->setScale(layer.property.scale);
        child->setRotation(layer.property.rotation);
        sprite->addChild(child);
        child->runAction(actions::sequence(actions::animate(layer.animation), actions::call(detachAnimatedSprite)));
    }
}

void MAnimation::detachAnimatedSprite(Node* node) {
    if (node) node->removeFromParent();
}
