// What a frame costs while the card bag scrolls, with 20 cards and with 2,000.

#include <GLES2/gl2.h>

#include <ctime>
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
#include "tools/bench/FrameComparison.h"

namespace {

using namespace engine;

constexpr Size SCREEN{640, 1136};
constexpr unsigned KINDS = 20;
constexpr int PAIRS = 24;
/// A brisk swipe down and back: a new row every few frames.
constexpr int FRAMES = 64;
constexpr float POINTS_A_FRAME = 48;

/// The drawing thread's processor time, as the game's lists are measured. The software rasteriser's own threads fill
/// the same pixels for both lengths, and by the clock a loaded machine made them wait for a processor now longer, now
/// not.
double threadMillis() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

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

    /// What each frame cost, drawn to the end.
    bench::FrameMillis scroll(Renderer& renderer) {
        LMemory::SharedInstance()->mainCards(cards);
        LMemory::SharedInstance()->equipments(gear);
        table->setVisible(true);
        bench::FrameMillis millis;
        for (int frame = 0; frame < FRAMES; ++frame) {
            const double start = threadMillis();
            const float step = frame < FRAMES / 2 ? POINTS_A_FRAME : -POINTS_A_FRAME;
            table->setContentOffset(table->contentOffset() + Point(0, step));
            director().tick(1.f / 30);
            renderer.beginFrame({{}, SCREEN}, SCREEN);
            director().runningScene()->visit(renderer);
            renderer.endFrame();
            glFinish();
            millis.push_back(threadMillis() - start);
        }
        table->setVisible(false);
        return millis;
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
    // The first of each only warms up; then they take turns, in pairs that take turns to start.
    large.scroll(renderer);
    small.scroll(renderer);
    std::vector<bench::FrameMillis> longScrolls, shortScrolls;
    for (int pair = 0; pair < PAIRS; ++pair) {
        for (const bool isLarge : {pair % 2 == 0, pair % 2 != 0})
            (isLarge ? longScrolls : shortScrolls).push_back((isLarge ? large : small).scroll(renderer));
    }
    const bench::FrameComparison comparison = bench::compareFrames(longScrolls, shortScrolls);
    bench::report("list_frame_ms.card_bag", comparison.longMillis);
    bench::report("list_draw_calls.card_bag", renderer.stats().drawCalls);
    bench::report("list_2000_vs_20.card_bag", comparison.ratio);
    director().reset();
}

const bench::Suite lists("lists", measureLists);

}  // namespace
