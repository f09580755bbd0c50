/*
 * Checks how pictures reach the screen: from sprite sheets, through masks and animations, and by
 * download into a local store. The fixture points the global file paths at a temporary folder and
 * restores them afterwards. Remote sprites take their pictures from a loopback server, and their
 * events are collected as notes: "sketch" for a placeholder while a download is needed, "ok" once
 * the picture is shown. Downloads progress while the main loop runs, whereas stored pictures are
 * decoded through separate prefetch steps.
 */
#include "engine/base/NotificationCenter.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "engine/render/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/Prefetch.h"
#include "mlib/ccext/MAnimation.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/MFileDownloader.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MPictureCache.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "tests/support/Folders.h"
#include "tests/support/Http.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace mlib;

namespace {

constexpr Color4 RED{255, 0, 0, 255};
// Red weighs 0.299 in the usual luma formula, and 255 times that is 76 in whole numbers.
constexpr Color4 RED_AS_GRAY{76, 76, 76, 255};

class Pictures : public support::StageTest {
protected:
    Pictures() {
        files::setWritablePath(folder.path() / "data");
        // The download store comes first, then the folder in which the tests write their own
        // files.
        files::setSearchPaths({folder.path() / "data/resources", folder.path()});
    }
    ~Pictures() override {
        // These caches are shared by the whole process, so entries left in them would answer for
        // the same names in the next test.
        AnimationCache::shared().clear();
        SpriteFrameCache::shared().clear();
        TextureCache::shared().clear();
        files::setSearchPaths(earlierSearchPaths);
        files::setWritablePath(earlierWritablePath);
    }

    /// One row of pixels.
    void writeImage(const std::string& name, std::initializer_list<Color4> pixels) {
        Image* image = Image::create(pixels.size(), 1);
        for (int x = 0; x < image->width(); ++x) image->setPixel(x, 0, pixels.begin()[x]);
        // Writing an empty file first yields the full path, which the PNG then overwrites. The
        // content is PNG whatever the name says, so the ".jpg" files below must be recognised by
        // their content.
        image->savePng(folder.write(name, ""));
    }

    // Each frame covers the second pixel, the red one, so reading black would mean that the
    // frame's rectangle was ignored.
    void writeSheet(const std::string& name, std::initializer_list<const char*> frames) {
        writeImage(name + ".png", {{0, 0, 0, 255}, RED});
        std::string entries;
        for (const char* frame : frames) entries += format("<key>%s</key><string>1,0,1,1</string>", frame);
        folder.write(name + ".plist", "<plist><dict><key>frames</key><dict>" + entries + "</dict></dict></plist>");
    }

    // Counts x from the left edge of the shown rectangle, so for a sheet frame x = 0 reads pixel 1
    // of the image.
    static Color4 pixelOf(Sprite* sprite, int x = 0) {
        return sprite->texture()->image()->pixel(sprite->textureRect().minX() + x, 0);
    }

    support::TemporaryFolder folder;
    support::LogCapture log;
    // Initialised before the constructor's body runs, and so still holds the paths from before the
    // change.
    std::vector<std::string> earlierSearchPaths = files::searchPaths();
    std::string earlierWritablePath = files::writablePath();
};

TEST_F(Pictures, SpriteTurnsASheetFrameGrayAndBack) {
    writeSheet("icons", {"sword.png"});
    SpriteFrameCache::shared().loadSheet("icons.plist");
    MSprite* sprite = MSprite::create("sword.png");
    sprite->isGray(true);
    // Repeating the call, or reloading while gray, must not lose the state or the way back to the
    // coloured frame.
    sprite->isGray(true);
    sprite->reloadSrc();
    EXPECT_EQ(pixelOf(sprite), RED_AS_GRAY);
    sprite->isGray(false);
    sprite->reloadSrc();
    // An unknown frame name leaves the current picture in place.
    change_sprite_frame(sprite, "missing.png");
    EXPECT_EQ(pixelOf(sprite), RED);
}

TEST_F(Pictures, MaskCutsAtItsThresholdAndMustFit) {
    // The folder name contains ".pvr" though the file is a PNG, so a match anywhere in the path
    // would mistake the format.
    writeImage("a.pvr.d/art.png", {RED, RED});
    writeImage("mask.png", {{126, 0, 0, 255}, {127, 0, 0, 255}});
    writeImage("small.png", {RED});
    auto* sprite = Sprite::create();
    // A mask one pixel wide does not fit art of two, so the sprite is left alone.
    EXPECT_EQ(change_sprite_texture_by_mask(sprite, "a.pvr.d/art.png", "small.png"), NO_IMAGE);
    ASSERT_EQ(change_sprite_texture_by_mask(sprite, "a.pvr.d/art.png", "mask.png"), CHANGED);
    // A mask value of 126 clears the pixel altogether, while 127 passes and becomes the alpha,
    // leaving red at its full 255.
    EXPECT_EQ(pixelOf(sprite, 0), Color4(0, 0, 0, 0));
    EXPECT_EQ(pixelOf(sprite, 1), Color4(255, 0, 0, 127));
}

TEST_F(Pictures, SheetAnimationJoinsContinuationsInNumberOrder) {
    writeSheet("fx", {"a_10.png", "a_1.png"});
    writeSheet("fx-2", {"a_2.png"});
    // There is no "fx-3", so the search for continuations stops before this sheet and a_3.png is
    // not part of the animation.
    writeSheet("fx-4", {"a_3.png"});
    Animation* animation = MFrameAnimation::createAnimation("fx.plist", 10);
    for (const auto& frame : animation->frames()) note(frame->name())();
    // Frames are sorted by number; sorted as text, a_10 would come before a_2.
    EXPECT_EQ(takeNotes(), "a_1.png a_2.png a_10.png");
    // The delay remains 1/10 from the first call for this sheet, although this one asks for 24.
    EXPECT_FLOAT_EQ(MFrameAnimation::createAnimation("fx.plist", 24)->frameDelay(), 0.1f);
    EXPECT_TRUE(MFrameAnimation::createAnimation("missing.plist", 0)->frames().empty());
}

TEST_F(Pictures, DescribedAnimationsPlayTogetherAndLeave) {
    writeSheet("spark", {"spark_00.png", "spark_01.png"});
    auto* effect = MAnimation::create();
    // The first animation lasts 2 frames x 0.1 s x 3 loops = 0.6 s, so it is alone after 0.5 s and
    // gone after 0.7 s. Its single number sets both coordinates, giving (12, 12). The empty entry
    // adds nothing.
    effect->loadFile(folder.write("effect.xml", R"(<effect version="1.0.1">
        <animation at="12" scale="2"><animationName>spark</animationName><frameCount>2</frameCount>
            <delayPerUnit>0.1</delayPerUnit><loops>3</loops></animation>
        <animation at="1,2"><animationName>spark</animationName></animation>
        <animation/>
    </effect>)"));
    Node* target = add(Sprite::create());
    effect->play(target);
    run(0.5f);
    ASSERT_EQ(target->childCount(), 1u);
    EXPECT_EQ(target->children()[0]->position(), Point(12, 12));
    run(0.2f);
    EXPECT_EQ(target->childCount(), 0u);
}

class RemoteSprite : public Pictures {
protected:
    RemoteSprite() {
        writeImage("server/7_sp.jpg", {RED, RED});
        // The mask belonging to 7_sp.jpg: white keeps the first pixel and black cuts out the
        // second.
        writeImage("server/7_spo.jpg", {{255, 255, 255, 255}, {0, 0, 0, 255}});
        writeImage("server/8.png", {RED, RED, RED});
        server->set_mount_point("/", folder.path() / "server");
        server.start();
        MAppManager::sharedManager()->resBaseUrl(server.url("/"));
        sprite->addEventListener(MRemoteSprite::EVENT_CARD_SKETCH, note("sketch"));
        sprite->addEventListener(MRemoteSprite::EVENT_CARD_DOWNLOAD_OK, note("ok"));
    }

    support::LoopbackServer server;
    support::MainLoop loop;
    Ref<MRemoteSprite> sprite = add(MRemoteSprite::create());
};

TEST_F(RemoteSprite, DownloadsPictureAndMaskOnceAndTurnsGray) {
    sprite->setOpacity(100);
    sprite->setSrc("7_sp.jpg");
    // Asking again for a name already on its way starts nothing new, hence one "sketch" and one
    // "ok".
    sprite->setSrc("7_sp.jpg");
    loop.runUntilIdle();
    ASSERT_EQ(takeNotes(), "sketch ok");
    EXPECT_EQ(pixelOf(sprite->getSprite(), 0), RED);
    EXPECT_EQ(pixelOf(sprite->getSprite(), 1).a, 0);

    sprite->isGray(true);
    // The files are in the store by now, so "ok" comes at once, with no placeholder and without
    // running the loop.
    sprite->setSrc("7_sp.jpg");
    EXPECT_EQ(takeNotes(), "ok");
    EXPECT_EQ(pixelOf(sprite->getSprite()), RED_AS_GRAY);
    // The opacity was set before there was a picture, and the newly built sprite must take it
    // over.
    EXPECT_EQ(sprite->getSprite()->opacity(), 100);
}

TEST_F(RemoteSprite, OnlyTheLatestNameCounts) {
    sprite->setSrc("7_sp.jpg");
    sprite->setSrc("8.png");
    // This sprite is destroyed at the end of the statement, with its download just begun; the
    // arriving file must not reach it.
    makeRef<MRemoteSprite>()->setSrc("7_spo.jpg");
    loop.runUntilIdle();
    ASSERT_EQ(takeNotes(), "sketch sketch ok");
    EXPECT_EQ(sprite->getSprite()->width(), 3);
}

TEST_F(RemoteSprite, TriesAgainAfterAFailureButNeverLeavesTheStore) {
    // The failure is not remembered, so the second "9.png" tries again. The last name would climb
    // from data/resources to a file that does exist, yet it is refused before even a placeholder
    // appears.
    for (const char* name : {"9.png", "9.png", "../../server/8.png"}) {
        sprite->setSrc(name);
        loop.runUntilIdle();
    }
    EXPECT_EQ(takeNotes(), "sketch sketch");
    EXPECT_EQ(sprite->getSprite(), nullptr);
}

TEST_F(RemoteSprite, APageInPlaceOfThePictureIsNotKeptAndIsFetchedAgain) {
    // The server answers with success but delivers a web page, so the content has to be checked
    // before it is stored.
    folder.write("server/6.png", "<html>Sign in to the network</html>");
    sprite->setSrc("6.png");
    loop.runUntilIdle();
    EXPECT_EQ(takeNotes(), "sketch");
    EXPECT_FALSE(MFileDownloader::isFileExist("6.png"));
    EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr("6.png is not a picture")));

    writeImage("server/6.png", {RED});
    sprite->setSrc("6.png");
    loop.runUntilIdle();
    EXPECT_EQ(takeNotes(), "sketch ok");
    EXPECT_EQ(pixelOf(sprite->getSprite()), RED);
}

TEST_F(RemoteSprite, AnArrivingPictureIsStoredAndHandedOverOnceAsItWasDecoded) {
    Ref<MFileDownloader> downloader = MFileDownloader::create();
    std::string seen;
    downloader->addEventListener(MFileDownloader::EVENT_DOWNLOAD_COMPLETE, [&] {
        seen = MFileDownloader::isFileExist("8.png") ? "stored" : "missing";
        // Were it read back, the file would now be a broken picture.
        folder.write("data/resources/8.png", "not a picture");
        const Image* arrived = get_ccimage("8.png");
        seen += arrived ? format(" %dx%d", arrived->width(), arrived->height()) : " none";
        // The decoded image is given out once. The second request has to read the file, which is
        // now broken, and gets nothing.
        seen += get_ccimage("8.png") ? " again" : " once";
    });
    downloader->download({"8.png", "7_spo.jpg"}, MFileTypeResources);
    loop.runUntilIdle();
    EXPECT_EQ(seen, "stored 3x1 once");
    // Nobody took this image during the event, and it is not kept beyond it; the next line reads
    // it from the store.
    EXPECT_EQ(MFileDownloader::takeJustDownloaded("7_spo.jpg"), nullptr);
    EXPECT_NE(get_ccimage("7_spo.jpg"), nullptr);
}

TEST_F(RemoteSprite, APictureInTheStoreIsMeasuredAndDecodedWithTheFirstFrameOfItsScreen) {
    sprite->setSrc("8.png");
    loop.runUntilIdle();
    ASSERT_EQ(takeNotes(), "sketch ok");
    EXPECT_FALSE(sprite->getSprite()->texture()->needsDecoding()) << "it was decoded on its way in";

    // Without this the cached texture would be reused and nothing would be left to decode.
    MPictureCache::shared().clear();
    Ref<MRemoteSprite> again = add(MRemoteSprite::create());
    again->setSrc("8.png");
    Texture* texture = again->getSprite()->texture();
    // The size is known before decoding, so a layout can already rely on it.
    EXPECT_EQ(texture->size(), Size(3, 1));
    EXPECT_TRUE(texture->needsDecoding());
    // The first call starts the requested decoding, and the second, after the wait, brings the
    // finished pixels into the texture.
    prefetch::decodeRequested();
    prefetch::awaitDecoding();
    prefetch::decodeRequested();
    EXPECT_FALSE(texture->needsDecoding());
    EXPECT_EQ(pixelOf(again->getSprite(), 2), RED);
}

TEST_F(RemoteSprite, APortraitCutOutByItsMaskInTheStoreIsMadeWithTheFirstFrameOfItsScreen) {
    sprite->setSrc("7_sp.jpg");
    loop.runUntilIdle();
    ASSERT_EQ(takeNotes(), "sketch ok");

    MPictureCache::shared().clear();
    Ref<MRemoteSprite> again = add(MRemoteSprite::create());
    again->setSrc("7_sp.jpg");
    // Stands for picture and mask together; both are read and combined later, by the same three
    // prefetch steps.
    Texture* texture = again->getSprite()->texture();
    EXPECT_EQ(texture->size(), Size(2, 1));
    EXPECT_TRUE(texture->needsDecoding()) << "only measured as the screen is built";
    prefetch::decodeRequested();
    prefetch::awaitDecoding();
    prefetch::decodeRequested();
    EXPECT_FALSE(texture->needsDecoding());
    EXPECT_EQ(pixelOf(again->getSprite(), 0), RED);
    EXPECT_EQ(pixelOf(again->getSprite(), 1).a, 0);
}

TEST_F(RemoteSprite, APictureAskedForAheadNeedsNeitherDownloadNorDecodingWhenItShows) {
    MRemoteSprite::prefetch("8.png");
    // A masked picture is built when it shows.
    MRemoteSprite::prefetch("7_sp.jpg");
    loop.runUntilIdle();
    EXPECT_TRUE(MFileDownloader::isFileExist("8.png"));
    EXPECT_FALSE(MFileDownloader::isFileExist("7_sp.jpg"));
    sprite->setSrc("8.png");
    // No loop runs between setSrc() and this check, so the picture must be ready at once.
    EXPECT_EQ(takeNotes(), "ok") << "no download";
    EXPECT_FALSE(sprite->getSprite()->texture()->needsDecoding());

    // In the store: decoded with the next frame, before any sprite shows it.
    MPictureCache::shared().clear();
    MRemoteSprite::prefetch("8.png");
    prefetch::decodeRequested();
    prefetch::awaitDecoding();
    prefetch::decodeRequested();
    Ref<MRemoteSprite> again = add(MRemoteSprite::create());
    again->setSrc("8.png");
    EXPECT_FALSE(again->getSprite()->texture()->needsDecoding());
    EXPECT_EQ(pixelOf(again->getSprite(), 2), RED);
}

TEST_F(RemoteSprite, IsCroppedMaskedAndRebuiltInTheForeground) {
    constexpr Color4 WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255};
    writeImage("server/5_spt.jpg", {RED, RED, RED});
    // Downloaded from the server as well; its black first pixel cuts the left edge of the picture.
    writeImage("card_small_mask.jpg", {BLACK, WHITE, WHITE});
    sprite->sizeShow({1, 1});
    sprite->setSrc("5_spt.jpg");
    loop.runUntilIdle();
    ASSERT_EQ(takeNotes(), "sketch ok");
    // The crop is centred: one pixel out of three leaves (3 - 1) / 2 = 1 on the left.
    EXPECT_EQ(sprite->getSprite()->frame()->rect(), Rect(1, 0, 1, 1));

    // An empty size lifts the crop but takes effect with the rebuild that the notification
    // triggers. The whole picture then shows, including the first pixel that the mask cut out.
    sprite->sizeShow({});
    NotificationCenter::instance().post("event_come_to_foreground");
    EXPECT_EQ(takeNotes(), "ok");
    EXPECT_EQ(pixelOf(sprite->getSprite(), 0).a, 0);
    EXPECT_EQ(pixelOf(sprite->getSprite(), 1), RED);
}

}  // namespace
