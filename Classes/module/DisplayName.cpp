#include "Classes/module/DisplayName.h"

#include "mlib/c++/MLocalizationManager.h"

std::string displayName(const std::string& nickname, unsigned randomId) {
    return nickname.empty() ? mlib::tr("zu") + std::to_string(randomId) : nickname;
}
