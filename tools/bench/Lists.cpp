// What a frame costs while the card bag scrolls, with 20 cards and with 2,000.

#include <GLES2/gl2.h>

#include <filesystem>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/AllSpecs.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "engine/files/Files.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/android/mlib_thread.h"
#include "mlib/ccext/MAppManager.h"
#include "tools/bench/Bench.h"

namespace {

using namespace engine;

constexpr Size SCREEN{640, 1136};
constexpr unsigned KINDS = 20;
constexpr int RUNS = 15;
/// A brisk swipe down and back: a new row every few frames.
constexpr int FRAMES = 64;
constexpr float POINTS_A_FRAME = 48;

bool loadSampleWorld() {
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::vector<std::string> folders{build, build / "server"};
    for (const auto& entry : std::filesystem::directory_iterator(files::resourceRoot()))
        folders.push_back(entry.path());
    files::setSearchPaths(folders);
    mlib::MLocalizationManager::sharedInstance()->loadFile(files::fullPath("ru-ru/lang.json"));
    MAppManager::sharedManager()->specVersion() = "server";
    if (!specs::loadAllTables()) return false;
    LConfig::sharedInstance()->onAllConfigsLoaded();
    LMemory::SharedInstance()->hostProfile(LUser::create());
    LMemory::SharedInstance()->formation(LUserFormation::create());
    return true;
}

/// The bag of a player whose heroes, of the same twenty kinds, all wear their gear.
class Bag {
public:
    explicit Bag(unsigned count) {
        const auto heroes = LMainSpec::getCardsForGallery(true);
        for (unsigned i = 0; i < count; ++i) cards.add(armedHero(heroes[i % KINDS]));
        table->cards(cards);
        table->setVisible(false);
        director().runningScene()->addChild(table);
        table->scrollToCell(count > KINDS ? count / 2 : 0);
    }

    void scroll(Renderer& renderer) {
        LMemory::SharedInstance()->mainCards(cards);
        LMemory::SharedInstance()->equipments(gear);
        table->setVisible(true);
        for (int frame = 0; frame < FRAMES; ++frame) {
            const float step = frame < FRAMES / 2 ? POINTS_A_FRAME : -POINTS_A_FRAME;
            table->setContentOffset(table->contentOffset() + Point(0, step));
            director().tick(1.f / 30);
            renderer.beginFrame({{}, SCREEN}, SCREEN);
            director().runningScene()->visit(renderer);
            renderer.endFrame();
            glFinish();
        }
        table->setVisible(false);
    }

private:
    LUserCard* armedHero(LMainSpec* spec) {
        auto* hero = LUserCard::create(spec);
        hero->recordId(++lastRecord);
        hero->weapon(addGear(spec->equipWeapon()));
        hero->armor(addGear(spec->equipArmor()));
        hero->necklace(addGear(spec->equipNecklace()));
        return hero;
    }

    unsigned addGear(unsigned equipId) {
        gear.add(LUserEquipCard::create(LEquipSpec::getEquipById(equipId)));
        gear.last()->recordId(++lastRecord);
        return lastRecord;
    }

    Array<LUserCard> cards;
    Array<LUserEquipCard> gear;
    unsigned lastRecord = 0;
    Ref<LCardTableView> table =
        LCardTableView::create(LCardTableView::kCellModeBag, LCardTableView::kSelectModeNone, SCREEN);
};

void measureLists() {
    const auto surface = GlContext::openOffscreen(SCREEN.width, SCREEN.height);
    if (!surface) return bench::fail("nothing to draw on");
    mlib::setMainThread();
    if (!loadSampleWorld()) return bench::fail("the sample world did not load");
    director().setFrameSize(SCREEN);
    director().replaceScene(Scene::create());
    director().tick(0);

    Renderer& renderer = surface->renderer();
    Bag large(2000), small(KINDS);
    const auto times = bench::raceMillis(RUNS, {[&] { large.scroll(renderer); }, [&] { small.scroll(renderer); }});
    bench::report("list_frame_ms.card_bag", times[0] / FRAMES);
    bench::report("list_draw_calls.card_bag", renderer.stats().drawCalls);
    bench::report("list_2000_vs_20.card_bag", times[0] / times[1]);
    director().reset();
}

const bench::Suite lists("lists", measureLists);

}  // namespace
