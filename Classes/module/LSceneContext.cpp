/*
 * Keeps a screen's state under string keys in two separate stores: plain values in one JSON
 * object, engine objects in a map of references. Saving under a used key replaces the value in
 * that store alone, so one key can hold both a value and an object. Loading matches the stored
 * kind exactly and reports through its result whether `out` was written.
 */
#include "Classes/module/LSceneContext.h"

#include "mlib/c++/Json.h"

namespace {

// Json::Value::isInt and its kin test the range; only `type()` tells the kind.
template <class T>
bool loadIfKind(JsonView saved, Json::ValueType kind, T (JsonView::*read)() const, T& out) {
    if (saved.raw().type() != kind) return false;
    out = (saved.*read)();
    return true;
}

}  // namespace

void LSceneContext::saveParam(const Json::Value& value, const std::string& key) {
    params[key] = value;
}

// The map's `Ref` holds the object until the key is overwritten or the context goes.
void LSceneContext::saveParam(engine::Object* object, const std::string& key) {
    objects[key] = object;
}

bool LSceneContext::loadParam(engine::Object*& out, const std::string& key) const {
    const auto saved = objects.find(key);
    // Only a missing key fails; a null saved on purpose is found and loads as null.
    if (saved == objects.end()) return false;
    out = saved->second;
    return true;
}

bool LSceneContext::loadParam(unsigned& out, const std::string& key) const {
    return loadIfKind(params[key], Json::uintValue, &JsonView::asUInt, out);
}

bool LSceneContext::loadParam(int& out, const std::string& key) const {
    return loadIfKind(params[key], Json::intValue, &JsonView::asInt, out);
}

bool LSceneContext::loadParam(bool& out, const std::string& key) const {
    return loadIfKind(params[key], Json::booleanValue, &JsonView::asBool, out);
}

bool LSceneContext::loadParam(std::string& out, const std::string& key) const {
    return loadIfKind(params[key], Json::stringValue, &JsonView::asString, out);
}

bool LSceneContext::loadParam(double& out, const std::string& key) const {
    // A value saved as unsigned 5 loads as 5.0; one saved as signed 5 is refused.
    return loadIfKind(params[key], Json::realValue, &JsonView::asDouble, out) ||
           loadIfKind(params[key], Json::uintValue, &JsonView::asDouble, out);
}
