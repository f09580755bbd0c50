#pragma once

#include <json/value.h>

#include <map>
#include <string>

#include "engine/base/Prelude.h"

/// What a screen saves before the player leaves for another scene, so that it can come back as it was.
/// A parameter is found only as the kind it was saved as; a failed load leaves `out` alone.
class LSceneContext : public engine::Object {
public:
    static LSceneContext* create() { return make<LSceneContext>(); }

    void saveParam(const Json::Value& value, const std::string& key);
    void saveParam(engine::Object* object, const std::string& key);

    bool loadParam(engine::Object*& out, const std::string& key) const;
    bool loadParam(unsigned& out, const std::string& key) const;
    bool loadParam(int& out, const std::string& key) const;
    bool loadParam(bool& out, const std::string& key) const;
    bool loadParam(std::string& out, const std::string& key) const;
    /// Finds a double or an unsigned number.
    bool loadParam(double& out, const std::string& key) const;

    /// The saved object when it is a `T`, else null.
    template <class T>
    T* object(const std::string& key) const {
        engine::Object* saved = nullptr;
        loadParam(saved, key);
        return cast<T>(saved);
    }

private:
    std::map<std::string, Ref<engine::Object>> objects;
    Json::Value params;
};
