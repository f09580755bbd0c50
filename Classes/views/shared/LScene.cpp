/*
 * Lets a scene's root layer receive keypad input and forwards the back key to Java's `clickBack`,
 * logging if the call reports failure.
 */
#include "Classes/views/shared/LScene.h"

#include "engine/activity/Activity.h"
#include "mlib/c++/MLogger.h"

LScene::LScene() {
    setKeypadEnabled(true);
}

void LScene::backKeyPressed() {
    using namespace engine::activity;
    if (!call(JavaClass::Social, "clickBack", "()V")) mlib::logInfo("do not exist----------");
}
