#include "Classes/GameApp.h"
#include "Classes/views/boot/IntroScene.h"
#include "engine/files/Files.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/android/mlib_thread.h"
#include "mlib/ccext/MUtils.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using namespace engine;

constexpr Color4 BACKDROP{27, 34, 48, 255};

/// The little of the game's start-up that views need: a main thread, the design area, the resources and the language.
void prepareWithoutBoot(Session& session) {
    session.host();
    mlib::setMainThread();
    mlib::initialize_resolution();
    GameApp::prepareResources(false);
    IntroScene::loadLanguage();
}

/// A layout is looked for beside the script before it is among the game's own.
std::string locate(Session& session, const std::string& name) {
    auto paths = files::searchPaths();
    if (std::find(paths.begin(), paths.end(), session.plan().folder) == paths.end()) {
        paths.insert(paths.begin(), session.plan().folder);
        files::setSearchPaths(paths);
    }
    const NodeLoader* loader = findLoader(name);
    return loader && !loader->layoutFile().empty() ? loader->layoutFile() : name;
}

void openLayout(Session& session, Arguments& arguments) {
    if (!session.hasStarted()) prepareWithoutBoot(session);
    const std::string name = arguments.text();
    Node* view = loadLayout(locate(session, name), winSize());
    if (!view) throw Failure("there is no layout, and no class with a layout, called " + name);

    auto* scene = Scene::create(LayerColor::create(BACKDROP));
    scene->addChild(view);
    view->setPosition(view->position() + winSize().center() - view->boundingBox().center());
    director().replaceScene(scene);
    session.settle();
}

const Verb verbs[] = {
    {"layout", "FILE | CLASS", "shows a layout alone on an empty scene; needs no boot, but may follow one", openLayout},
};

}  // namespace
}  // namespace drive
