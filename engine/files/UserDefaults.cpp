/*
 * Keeps texts as one JSON object in memory and writes it to disk on request. Each function starts
 * at store(), which reads the file on first use and again once the writable path has changed.
 * setString() just alters the object and marks it, so flush() must run before the process ends or
 * the path changes, or the new texts are gone.
 */
#include "engine/files/UserDefaults.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <json/json.h>
#include <memory>

namespace engine::userDefaults {
namespace {

struct Store {
    std::string path;
    Json::Value values;
    bool changed = false;
};

Json::Value readValues(const std::string& path) {
    const auto text = files::read(path);
    if (!text) {
        return Json::objectValue;
    }
    Json::Value values;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        // A root that parses but is an array or a number counts as damaged too, since lookups by
        // key need an object.
        if (reader->parse(text->data(), text->data() + text->size(), &values, nullptr) && values.isObject()) {
            return values;
        }
    } catch (const Json::Exception&) {
        // Nested too deeply: damaged like any other unreadable store.
    }
    log::warning("%s is damaged; starting with an empty store", path.c_str());
    return Json::objectValue;
}

/// The store of the current writable path.
Store& store() {
    static Store current;
    const std::string path = files::writablePath() + "user_defaults.json";
    if (current.path != path) {
        current = {path, readValues(path)};
    }
    return current;
}

}  // namespace

bool has(const std::string& key) {
    return store().values.isMember(key);
}

std::string getString(const std::string& key, const std::string& fallback) {
    const Json::Value value = store().values.get(key, Json::nullValue);
    return value.isString() ? value.asString() : fallback;
}

void setString(const std::string& key, const std::string& value) {
    Store& current = store();
    // Looking up an unknown key adds a null, which differs from any text, so storing a new empty
    // text is a change too.
    if (current.values[key] != Json::Value(value)) {
        current.values[key] = value;
        current.changed = true;
    }
}

bool flush() {
    Store& current = store();
    if (current.changed) {
        Json::StreamWriterBuilder writer;
        writer["emitUTF8"] = true;
        // A failed write leaves the mark set, so the next flush() tries again.
        current.changed = !files::writeAtomically(current.path, Json::writeString(writer, current.values));
    }
    return !current.changed;
}

}  // namespace engine::userDefaults
