/*
 * Opens the app's store page, then has the game restart at boot.
 */
#include "Classes/utils/Platform.h"

#include "Classes/utils/ScreenHooks.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

void lutils::update_client() {
    mlib::openUrl(MAppManager::sharedManager()->appStoreUrl());
    screens::restartAtBoot();
}
