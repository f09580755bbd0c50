#pragma once

#include "mlib/ccext/MFileUtils.h"

namespace mlib {

/// The file store inside the app's private storage.
class MFileUtilsAndroid : public MFileUtils {
public:
    std::string getAbsPath(MFileType_t kind) override;
    void clearDirectory(const std::string& path) override;
};

}  // namespace mlib
