/*
 * Loads pictures, sheets, fonts, particle settings and skeletons from a temporary folder and
 * checks when they are read, decoded, shared and let go. A texture is measured when it is loaded
 * and decoded later, either by image() at the moment of need or ahead of it through prefetch.
 * Failures are followed through the log: a test counts the errors as well as looking at the
 * results. The search paths, the caches and the budget for decoded pixels belong to the process,
 * so the fixture empties the caches and resets the paths, and tests that change the budget set it
 * back themselves.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Puts a folder of its own on the search paths.
class Resources : public testing::Test {
protected:
    // The folder is a member, so it exists before this body runs, and names without a path are
    // then found in it.
    Resources() { files::setSearchPaths({folder.path()}); }
    ~Resources() override {
        // The caches outlive a test. Without this the next one could find a picture of the same
        // name from a folder that is gone.
        files::setSearchPaths({});
        SpriteFrameCache::shared().clear();
        TextureCache::shared().clear();
    }

    /// Partly transparent, in a colour that weighing by its alpha keeps exactly.
    std::string writeImage(const std::string& name, int width, int height) {
        const std::string path = folder.write(name, "");
        // 51 is a fifth of 255, so weighing gives 2, 4 and 6, and dividing by the alpha gives back
        // exactly 10, 20 and 30. Tests can therefore compare with equality after a round trip.
        Image::create(width, height, {10, 20, 30, 51})->savePng(path);
        return path;
    }
    // Wraps the members in the outermost dictionary, so a caller gives the keys and values alone.
    void writePlist(const std::string& name, const std::string& members) {
        folder.write(name, "<plist><dict>" + members + "</dict></plist>");
    }

    // Declared before the log and thus destroyed after it.
    support::TemporaryFolder folder;
    support::LogCapture log;
};

// Loading reads the size from the file's header and leaves the pixels for later, so a damaged file
// is noticed when its pixels are first needed.
TEST_F(Resources, APngIsMeasuredAtOnceAndDecodedOnDemand) {
    writeImage("whole.png", 300, 7);
    EXPECT_EQ(Sprite::create("whole.png")->texture()->image()->pixel(299, 6), Color4(10, 20, 30, 51));

    // A PNG's signature and its header chunk take 33 bytes together. Cut at 40, the file still
    // tells its size but holds no pixel data.
    folder.write("cut.png", support::readFile(writeImage("cut.png", 300, 7)).substr(0, 40));
    Sprite* cut = Sprite::create("cut.png");
    EXPECT_EQ(cut->contentSize(), Size(300, 7));
    EXPECT_TRUE(log.errors().empty());
    // The first question tries to decode and reports the failure. The second gives the same answer
    // without another error.
    EXPECT_EQ(cut->alphaAt({1, 1}), 0);
    EXPECT_EQ(cut->alphaAt({1, 1}), 0);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("cut.png")));
}

// Takes the digits in pairs; a single one left at the end is ignored, and something other than a
// hexadecimal digit makes std::stoi throw.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return bytes;
}

TEST_F(Resources, AJpegIsMeasuredAtOnceAndDecodedOnDemand) {
    // 12 x 5 pixels of #336699, as an encoder writes them: the tables come before the frame's header.
    folder.write(
        "whole.jpg",
        fromHex("ffd8ffe000104a46494600010100000100010000ffdb004300080606070605080707070909080a0c140d0c0b0b0c"
                "1912130f141d1a1f1e1d1a1c1c20242e2720222c231c1c2837292c30313434341f27393d38323c2e333432ffdb00"
                "43010909090c0b0c180d0d1832211c2132323232323232323232323232323232323232323232323232323232323232"
                "32323232323232323232323232323232323232ffc00011080005000c03011100021101031101ffc400150001010000"
                "0000000000000000000000000006ffc40014100100000000000000000000000000000000ffc4001501010100000000"
                "000000000000000000000005ffc40014110100000000000000000000000000000000ffda000c03010002110311003f"
                "009c5e4401ffd9"));
    // The Ref keeps the texture while its size, its state and its pixels are checked one after the
    // other.
    Ref<Texture> whole = TextureCache::shared().load("whole.jpg");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->size(), Size(12, 5));
    EXPECT_TRUE(whole->needsDecoding());
    const Color4 pixel = whole->image()->pixel(11, 4);
    // JPEG does not keep colours exactly, so the channels may be off by 3. The format has no
    // alpha, hence 255 and an opaque image.
    EXPECT_NEAR(pixel.r, 0x33, 3);
    EXPECT_NEAR(pixel.b, 0x99, 3);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_TRUE(whole->image()->isOpaque());
    EXPECT_TRUE(log.errors().empty());

    // Frame headers of 300 x 7 in the places where encoders put them, each followed by a cut-off file.
    const std::string start = "\xff\xd8";
    // Marker, length 17, 8 bits per channel, then height before width, then three components. The
    // strings carry explicit lengths because they contain zero bytes, at which a plain literal
    // would end.
    const auto frame = [](char kind, std::string_view height, std::string_view width) {
        return std::string("\xff") + kind + std::string("\x00\x11\x08", 3) + std::string(height) + std::string(width) +
               std::string("\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 10);
    };
    // Two bytes each, the high one first: 0x0007 is 7, 0x012c is 300 and 0x2329 is 9001.
    const std::string seven("\x00\x07", 2), wide("\x01\x2c", 2), tooWide("\x23\x29", 2);
    // A segment's length counts its own two bytes: 0x0bb8 is 3000, so 2998 bytes follow. The frame
    // header is therefore far from the start of the file, and the segment has to be skipped by its
    // length.
    const std::string thumbnail = "\xff\xe1\x0b\xb8" + std::string(2998, 'x');
    const std::string scan("\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00", 14);
    // A file counts as measured if its size could be told without decoding. The ones marked false
    // have the header after the scan, a width of 9001, or a header cut after 7 bytes, where the
    // height is there and the width is not.
    const struct {
        std::string name, bytes;
        bool isMeasured;
    } cases[] = {
        {"baseline.jpg", start + frame('\xc0', seven, wide) + scan, true},
        {"progressive.jpg", start + frame('\xc2', seven, wide) + scan, true},
        {"after-fill.jpg", start + "\xff\xff" + frame('\xc0', seven, wide), true},
        {"after-thumbnail.jpg", start + thumbnail + frame('\xc1', seven, wide), true},
        {"scan-first.jpg", start + scan + frame('\xc0', seven, wide), false},
        {"too-wide.jpg", start + frame('\xc0', seven, tooWide), false},
        {"cut-header.jpg", start + frame('\xc0', seven, wide).substr(0, 7), false},
    };
    for (const auto& [name, bytes, isMeasured] : cases) {
        folder.write(name, bytes);
        // The log keeps growing over the cases, so each one looks just at the errors added after
        // this point.
        const std::size_t before = log.errors().size();
        const auto newErrors = [&] {
            // Both iterators have to come from the same vector, so the errors are held in a local
            // one first.
            const std::vector<std::string> all = log.errors();
            return std::vector(all.begin() + before, all.end());
        };
        Texture* texture = TextureCache::shared().load(name);
        if (!isMeasured) {
            // Decoded at once, and broken.
            EXPECT_EQ(texture, nullptr) << name;
            EXPECT_THAT(newErrors(), ElementsAre(HasSubstr(name)));
            continue;
        }
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->size(), Size(300, 7)) << name;
        EXPECT_TRUE(newErrors().empty()) << name;
        // The size was fine, but the cut-off file has no picture to give: image() is null and
        // reports the file once.
        EXPECT_EQ(texture->image(), nullptr) << name;
        EXPECT_THAT(newErrors(), ElementsAre(HasSubstr(name)));
    }
}

// Whatever layout a PNG has inside, the image comes out with four channels of 8 bits, and pixels
// without transparency get alpha 255.
TEST_F(Resources, PngsOfEveryKindDecodeAndOneCutInItsRowsIsBroken) {
    // Two pixels each, as other encoders than ours write them.
    const struct {
        const char* name;
        std::string_view hex;
        Color4 left, right;
    } kinds[] = {
        {"rgb",
         "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d49444154789c63f8cf0004ff01070001"
         "ffe2239e590000000049454e44ae426082",
         {255, 0, 0, 255},
         {0, 0, 255, 255}},
        {"gray",
         "89504e470d0a1a0a0000000d4948445200000002000000010800000000d14920560000000b49444154789c6368f80f0002020180"
         "6e568b130000000049454e44ae426082",
         {128, 128, 128, 255},
         {255, 255, 255, 255}},
        {"palette-with-a-clear-entry",
         "89504e470d0a1a0a0000000d4948445200000002000000010803000000c3fc8fb800000006504c5445ff00000000ff6ca1fd8e0000000274"
         "524e53ff00e5b7304a0000000b49444154789c636060040000040002bf7a3f4a0000000049454e44ae426082",
         {255, 0, 0, 255},
         {0, 0, 0, 0}},
        {"rgba16",
         "89504e470d0a1a0a0000000d4948445200000002000000011006000000a4b2a3c90000001149444154789c63f8ff9f010860e4"
         "ffff003bd507f91c5123af0000000049454e44ae426082",
         {255, 0, 0, 255},
         {0, 0, 255, 255}},
    };
    for (const auto& kind : kinds) {
        Ref<Image> image = Image::load(folder.write(std::string(kind.name) + ".png", fromHex(kind.hex)));
        ASSERT_NE(image, nullptr) << kind.name;
        EXPECT_EQ(image->size(), Size(2, 1)) << kind.name;
        EXPECT_EQ(image->pixel(0, 0), kind.left) << kind.name;
        EXPECT_EQ(image->pixel(1, 0), kind.right) << kind.name;
    }
    // Checked before the broken file below, so a warning about one of the good ones cannot be
    // mistaken for the expected error.
    EXPECT_TRUE(log.errors().empty());

    // At 300 x 70 the picture has many rows, so most of them could still be read when the end is
    // missing. It must be refused all the same and not shown in part.
    const std::string whole = support::readFile(writeImage("rows.png", 300, 70));
    EXPECT_NE(Image::load(folder.write("rows.png", whole)), nullptr);
    // The closing chunk of a PNG takes 12 bytes, so dropping 20 also cuts into the chunk before
    // it.
    EXPECT_EQ(Image::load(folder.write("rows.png", whole.substr(0, whole.size() - 20))), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("rows.png")));
}

// The pixels decoded from files are counted together, and the texture used longest ago gives up
// its own first. It stays usable, since image() reads the file again.
TEST_F(Resources, DecodedFilesShareABudgetAndAreReadAgainWhenNeeded) {
    const Color4 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    std::vector<Ref<Texture>> files;
    for (const Color4 color : colors) {
        // The number comes from the files loaded so far, which gives picture0 to picture2.
        const std::string name = "picture" + std::to_string(files.size()) + ".png";
        Image::create(100, 100, color)->savePng(folder.write(name, ""));
        files.push_back(TextureCache::shared().load(name));
    }
    Ref<Texture> inMemory = Texture::create(Image::create(100, 100, colors[0]));
    const std::size_t picture = 100 * 100 * Image::BYTES_PER_PIXEL;
    // Each picture takes 100 * 100 * 4 = 40000 bytes, so the budget of 80000 has room for two of
    // the three.
    Texture::setFilePixelBudget(2 * picture);

    EXPECT_EQ(Texture::filePixelBytes(), 0u);
    // Decoding the third exceeds the budget, and the first, used longest ago, gives way. The total
    // stays at two pictures.
    for (const auto& file : files) file->image();
    EXPECT_EQ(Texture::filePixelBytes(), 2 * picture);
    // The first was let go, and is read again, which lets the second go.
    EXPECT_EQ(files[0]->image()->pixel(99, 99), colors[0]);
    EXPECT_EQ(files[2]->image()->pixel(0, 0), colors[2]);
    EXPECT_EQ(Texture::filePixelBytes(), 2 * picture);

    Texture::setFilePixelBudget(0);
    // The budget of 0 still leaves the picture used last, here files[2], so that a caller's image
    // is not taken from under it.
    EXPECT_EQ(Texture::filePixelBytes(), picture) << "the one in use stays";
    // A picture made in memory has no file to be read from again, so it is neither counted nor let
    // go.
    EXPECT_EQ(inMemory->image()->pixel(0, 0), colors[0]);
    files.clear();
    EXPECT_EQ(Texture::filePixelBytes(), picture) << "the cache holds them";
    TextureCache::shared().clear();
    // Objects waiting in the autorelease pool may still hold a texture, so the pool is drained
    // before the total is expected to be 0.
    drainAutoreleasePool();
    EXPECT_EQ(Texture::filePixelBytes(), 0u);
    // The budget is static and would otherwise stay at 0 for the tests that follow.
    Texture::setFilePixelBudget(Texture::DEFAULT_FILE_PIXEL_BUDGET);
}

// A request only notes the texture. The decoding happens aside, and the textures get their pixels
// in a later call on this thread.
TEST_F(Resources, PrefetchedFilesAreDecodedMeanwhileAndTakenWhenNeeded) {
    writeImage("early.png", 40, 30);
    writeImage("late.png", 20, 10);
    folder.write("broken.png", support::readFile(writeImage("broken.png", 20, 10)).substr(0, 40));
    Ref<Texture> early = TextureCache::shared().load("early.png");
    Ref<Texture> late = TextureCache::shared().load("late.png");
    Ref<Texture> broken = TextureCache::shared().load("broken.png");

    for (Texture* texture : {early.get(), late.get(), broken.get()}) prefetch::request(texture);
    EXPECT_TRUE(early->needsDecoding()) << "nothing is decoded before a frame is drawn";
    // The three calls belong together: the first passes the requests to the decoders, the wait
    // lets them finish, and the second call hands the finished pixels to the textures.
    prefetch::decodeRequested();
    prefetch::awaitDecoding();
    prefetch::decodeRequested();
    EXPECT_FALSE(early->needsDecoding());
    EXPECT_FALSE(late->needsDecoding());
    EXPECT_EQ(late->image()->pixel(19, 9), Color4(10, 20, 30, 51));
    // The broken file has been tried by now, but silently; its error comes from image() below.
    EXPECT_TRUE(log.errors().empty());
    // A broken file is left to the texture, which names it when it is needed.
    EXPECT_TRUE(broken->needsDecoding());
    EXPECT_EQ(broken->image(), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("broken.png")));

    // One that is needed before its pixels were handed over takes them then, or decodes them itself.
    Texture::setFilePixelBudget(0);
    // With a budget of 0 the picture used last is the one that stays, so using the early one takes
    // the pixels from the late one.
    early->image();
    EXPECT_TRUE(late->needsDecoding());
    prefetch::request(late);
    // There is no wait here, so image() may come before, during or after the decoding. The result
    // has to be the same in each case.
    prefetch::decodeRequested();
    EXPECT_EQ(late->image()->pixel(0, 0), Color4(10, 20, 30, 51));
    EXPECT_EQ(late->image()->size(), Size(20, 10));
    Texture::setFilePixelBudget(Texture::DEFAULT_FILE_PIXEL_BUDGET);
}

// A request counts as a use even if the pixels are already there. Otherwise a picture asked for
// ahead could be let go just before it is shown.
TEST_F(Resources, APictureAskedForAgainKeepsItsPixelsUntilItsTurn) {
    std::vector<Ref<Texture>> files;
    for (const char* name : {"asked.png", "shown.png", "coming.png"}) {
        writeImage(name, 100, 100);
        files.push_back(TextureCache::shared().load(name));
    }
    // Room for two of the three pictures.
    Texture::setFilePixelBudget(2 * 100 * 100 * Image::BYTES_PER_PIXEL);
    files[0]->image();
    files[1]->image();
    // Until here files[0] was the one used longest ago. The request moves it to the front, and
    // files[1] becomes the next to go.
    prefetch::request(files[0]);
    EXPECT_FALSE(files[0]->needsDecoding());
    // The next picture decoded pushes out the one used longest ago, and that is no longer the one asked for.
    files[2]->image();
    EXPECT_FALSE(files[0]->needsDecoding());
    EXPECT_TRUE(files[1]->needsDecoding());
    EXPECT_FALSE(files[2]->needsDecoding());
    Texture::setFilePixelBudget(Texture::DEFAULT_FILE_PIXEL_BUDGET);
}

// A sprite made from a file asks for its picture by itself, and the request lapses if nothing but
// the cache holds the texture when decoding starts. An explicit request holds in spite of that.
TEST_F(Resources, ANewScreensPicturesAreDecodedFromItsFirstFrameUnlessItHasGone) {
    writeImage("shown.png", 30, 20);
    writeImage("gone.png", 30, 20);
    writeImage("asked.png", 30, 20);
    // Held by a Ref, this sprite survives the draining of the pool below; the second one does not.
    Ref<Sprite> shown = Sprite::create("shown.png");
    // Its screen went before it was drawn.
    Sprite::create("gone.png");
    drainAutoreleasePool();
    // Only the cache holds this one too, but it has been asked for, as a fight asks for its sheets ahead.
    prefetch::request(TextureCache::shared().load("asked.png"));
    EXPECT_TRUE(shown->texture()->needsDecoding()) << "nothing is decoded before a frame is drawn";

    prefetch::decodeRequested();
    prefetch::awaitDecoding();
    prefetch::decodeRequested();
    EXPECT_FALSE(shown->texture()->needsDecoding());
    EXPECT_FALSE(TextureCache::shared().find("asked.png")->needsDecoding());
    EXPECT_TRUE(TextureCache::shared().find("gone.png")->needsDecoding());
    EXPECT_EQ(shown->texture()->image()->pixel(29, 19), Color4(10, 20, 30, 51));
}

// requestTree() goes through a node's descendants and asks for the texture of each sprite and of
// each sliced panel.
TEST_F(Resources, ATreeAsksForThePicturesOfItsSpritesAndSlicedPanels) {
    writeImage("icon.png", 30, 20);
    writeImage("panel.png", 30, 30);
    Ref<Node> view = Node::create();
    Sprite* icon = Sprite::create("icon.png");
    Scale9Sprite* panel = Scale9Sprite::create("panel.png", {90, 60});
    view->addChild(icon);
    view->addChild(panel);
    // Shown once, and given back since.
    prefetch::decodeRequested();
    prefetch::awaitDecoding();
    prefetch::decodeRequested();
    icon->texture()->releasePixels();
    panel->frame()->texture()->releasePixels();

    prefetch::requestTree(view);
    prefetch::decodeRequested();
    prefetch::awaitDecoding();
    prefetch::decodeRequested();
    EXPECT_FALSE(icon->texture()->needsDecoding());
    EXPECT_FALSE(panel->frame()->texture()->needsDecoding());
}

// Reading ahead must change nothing in what loadSheet() returns or reports. A sheet that is
// missing is therefore not mentioned until it is loaded.
TEST_F(Resources, ASheetReadAheadGivesItsFramesToItsLoad) {
    writeImage("sparkle.png", 40, 20);
    writePlist("sparkle.plist",
               "<key>frames</key><dict><key>sparkle_00.png</key><string>0,0,20,20</string>"
               "<key>sparkle_01.png</key><string>20,0,20,20</string></dict>");
    for (const char* sheet : {"sparkle.plist", "missing.plist"}) SpriteFrameCache::shared().readAhead(sheet);
    // The names come in the order of the file.
    EXPECT_THAT(SpriteFrameCache::shared().loadSheet("sparkle.plist"), ElementsAre("sparkle_00.png", "sparkle_01.png"));
    EXPECT_EQ(SpriteFrameCache::shared().find("sparkle_01.png")->rect(), Rect(20, 0, 20, 20));
    EXPECT_TRUE(SpriteFrameCache::shared().loadSheet("missing.plist").empty());
    // One error in all: the read ahead of the missing sheet did not add one of its own.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("missing.plist")));

    // Read ahead and never loaded, then forgotten with the frames: it is read again.
    SpriteFrameCache::shared().clear();
    SpriteFrameCache::shared().readAhead("sparkle.plist");
    // Clearing has to drop the read that was made ahead as well. The second readAhead() then
    // starts over, and the load finds both frames.
    SpriteFrameCache::shared().clear();
    SpriteFrameCache::shared().readAhead("sparkle.plist");
    EXPECT_EQ(SpriteFrameCache::shared().loadSheet("sparkle.plist").size(), 2u);
}

// Such a texture has its size from the start and gets its pixels from a function. The counters
// show how often the function ran, and the thread ids show where.
TEST_F(Resources, APictureMadeFromFilesIsMadeByTheDecodersWhenExpectedOrAtOnceWhenNeededAndKept) {
    // The returned function keeps references, so the counter and the id have to outlive the
    // texture's use of it. Here both are locals of the test.
    const auto maker = [](std::atomic<int>& made, std::thread::id& where) {
        return [&made, &where]() -> std::optional<Image::Pixels> {
            // Atomic, because a decoder's thread may count here while the test reads the number.
            ++made;
            where = std::this_thread::get_id();
            return Image::Pixels{3, 2, std::vector<std::uint8_t>(3 * 2 * Image::BYTES_PER_PIXEL, 200)};
        };
    };
    std::atomic<int> aheadMade = 0, neededMade = 0;
    std::thread::id aheadWhere, neededWhere;
    Ref<Texture> ahead = Texture::made({3, 2}, maker(aheadMade, aheadWhere));
    Ref<Texture> needed = Texture::made({3, 2}, maker(neededMade, neededWhere));
    EXPECT_TRUE(ahead->needsDecoding());
    EXPECT_EQ(aheadMade, 0) << "it is made when first needed";

    // After the usual three steps the pixels are there, and the function ran on another thread
    // than the test's.
    prefetch::expect(ahead);
    prefetch::decodeRequested();
    prefetch::awaitDecoding();
    prefetch::decodeRequested();
    EXPECT_FALSE(ahead->needsDecoding());
    EXPECT_NE(aheadWhere, std::this_thread::get_id());
    // Nobody expected this one, so image() makes it on the spot, on the calling thread.
    EXPECT_EQ(needed->image()->pixel(2, 1), Color4(200, 200, 200, 200));
    EXPECT_EQ(neededWhere, std::this_thread::get_id());

    // Made pictures are kept whatever the budget of decoded files, as any made in memory.
    Texture::setFilePixelBudget(0);
    writeImage("file.png", 4, 4);
    TextureCache::shared().load("file.png")->image();
    // For a file's texture this would drop the pixels. A made one keeps them, so the total of 2
    // below means that each function ran once.
    ahead->releasePixels();
    EXPECT_EQ(ahead->image()->pixel(0, 0), Color4(200, 200, 200, 200));
    needed->image();
    EXPECT_EQ(aheadMade + neededMade, 2);
    Texture::setFilePixelBudget(Texture::DEFAULT_FILE_PIXEL_BUDGET);

    // One that cannot be made draws nothing, and is not tried again.
    int tries = 0;
    // An empty result means failure. It is remembered, so the second image() answers null without
    // calling the function again.
    Ref<Texture> failing = Texture::made({3, 2}, [&tries]() -> std::optional<Image::Pixels> {
        ++tries;
        return std::nullopt;
    });
    EXPECT_EQ(failing->image(), nullptr);
    EXPECT_EQ(failing->image(), nullptr);
    EXPECT_EQ(tries, 1);
}

// A missing name is reported once, however many sprites ask for it, but it is looked up anew each
// time, so a file that arrives later is found.
TEST_F(Resources, AMissingImageIsReportedOnceAndFoundWhenItArrives) {
    writeImage("old.png", 4, 4);
    Sprite* sprite = Sprite::create("old.png");
    // A failed change leaves the sprite with its old picture, as its name shows two lines further
    // on.
    EXPECT_FALSE(sprite->setImage("late.png"));
    EXPECT_EQ(Sprite::create("late.png")->frame(), nullptr);
    EXPECT_EQ(sprite->imageName(), "old.png");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("late.png")));

    writeImage("late.png", 8, 6);
    EXPECT_TRUE(sprite->setImage("late.png"));
    EXPECT_EQ(sprite->contentSize(), Size(8, 6));
}

// Four kinds of bad content go through five readers. Each must survive, give an empty result and
// name the file; some of the content is well formed but not what the reader needs.
TEST_F(Resources, BrokenFilesAreNamedInTheLog) {
    const std::map<std::string, std::function<void(const std::string&)>> readers = {
        {".jpg", [](auto& file) { EXPECT_EQ(Sprite::create(file)->frame(), nullptr); }},
        {".plist", [](auto& file) { EXPECT_TRUE(SpriteFrameCache::shared().loadSheet(file).empty()); }},
        {"-sparks.plist", [](auto& file) { ParticleSystem::create(file)->update(1); }},
        {".fnt", [](auto& file) { EXPECT_EQ(BitmapLabel::create("1", file)->contentSize(), Size()); }},
        {".json", [](auto& file) { EXPECT_EQ(Skeleton::create(file, "none.atlas")->duration("idle"), 0); }},
    };
    int serial = 0;
    // An empty file, the start of a JPEG followed by junk, a property list without entries, and
    // JSON in which a bone is a number.
    for (const char* content : {"", "\xff\xd8\xff junk", "<plist><dict></dict></plist>", R"({"bones": [7]})"}) {
        for (const auto& [ending, read] : readers) {
            // Each combination gets a name of its own, so neither a cache nor an error reported
            // once already can hide a failure.
            const std::string file = "broken" + std::to_string(++serial) + ending;
            folder.write(file, content);
            read(file);
            // The log collects the errors of all the rounds, and a reader may report more than one
            // file, as the skeleton does with its atlas. So the name has to be among them, not
            // alone.
            EXPECT_THAT(log.errors(), testing::Contains(HasSubstr(file)));
        }
    }
}

// A name is looked up among the loaded frames first, and a sprite keeps its texture alive when the
// caches are emptied.
TEST_F(Resources, SheetFramesComeBeforeFilesAndOutliveAPurge) {
    writeImage("fx/hit.png", 64, 32);
    // A file with the same name as a frame, but of 1 x 1. The sprite's rectangle below shows that
    // the frame was taken.
    writeImage("hit_01.png", 1, 1);
    writePlist("fx/hit.plist",
               "<key>frames</key><dict><key>hit_01.png</key><string>32,0,30,20</string>"
               "<key>hit_00.png</key><string>0,0,32,32</string></dict>");
    EXPECT_THAT(SpriteFrameCache::shared().loadSheet("fx/hit.plist"), ElementsAre("hit_01.png", "hit_00.png"));
    Ref<Sprite> sprite = Sprite::create("hit_01.png");
    EXPECT_EQ(sprite->textureRect(), Rect(32, 0, 30, 20));

    // The order matters: autoreleased objects and the cached frames hold textures, and
    // removeUnused() lets go just those that nobody else holds any more.
    const auto purge = [] {
        drainAutoreleasePool();
        SpriteFrameCache::shared().clear();
        TextureCache::shared().removeUnused();
    };
    purge();
    // The sheet does not name its picture; it is found beside it under the same name. The sprite
    // still holds it here, and after the reset nobody does.
    EXPECT_EQ(TextureCache::shared().find("fx/hit.png"), sprite->texture());
    sprite.reset();
    purge();
    EXPECT_EQ(TextureCache::shared().find("fx/hit.png"), nullptr);
    // The sheet must count as not loaded after the purge, or its frames would stay missing.
    SpriteFrameCache::shared().loadSheet("fx/hit.plist");
    EXPECT_NE(SpriteFrameCache::shared().find("hit_00.png"), nullptr);
}

// The height is the number of lines times the line height, and the width is that of the widest
// line.
TEST_F(Resources, BitmapLabelIsAsWideAsItsKernedAdvances) {
    writeImage("digits.png", 64, 32);
    folder.write("digits.fnt",
                 "common lineHeight=30\npage id=0 file=\"digits.png\"\n"
                 "char id=49 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=12\n"
                 "char id=50 x=10 y=0 width=16 height=20 xoffset=0 yoffset=0 xadvance=18\n"
                 "kerning first=49 second=50 amount=-3\n");
    // 12 for the 1, 18 - 3 for the 2 that follows it, nothing for the question mark, which the
    // font lacks, and 12 for the last 1: 39.
    BitmapLabel* label = BitmapLabel::create("12?1", "digits.fnt");
    EXPECT_EQ(label->contentSize(), Size(39, 30));
    // The second line is wider, 2 * 18 = 36 against 12, and no kerning is given for that pair. Two
    // lines of 30 make 60.
    label->setText("1\n22");
    EXPECT_EQ(label->contentSize(), Size(36, 60));
}

// The rate follows from the other settings: 40 particles at most, each living 2 seconds, make 20 a
// second.
TEST_F(Resources, ParticlesKeepTheirRateAndLeaveWhenFinished) {
    writeImage("dot.png", 4, 4);
    writePlist("rain.plist",
               "<key>image</key><string>dot.png</string><key>maxParticles</key><integer>40</integer>"
               "<key>duration</key><real>1</real><key>life</key><real>2</real>");
    Node* parent = Node::create();
    ParticleSystem* rain = ParticleSystem::create("rain.plist");
    rain->setRemovesWhenFinished(true);
    parent->addChild(rain);
    // An eighth of a second is exact in binary, so the steps add up to whole seconds without
    // rounding.
    const auto run = [&](int eighths) {
        while (eighths-- > 0) rain->update(0.125f);
    };
    // After 1.5 seconds the emitter has stopped at its duration of 1, with 20 particles born and
    // none yet at the end of its life.
    run(12);
    EXPECT_EQ(rain->particleCount(), 20u);
    // Now at 2.875 seconds. The last particles end at duration plus life, 3 seconds, so the node
    // must still be there and leave with the next step.
    run(11);
    EXPECT_EQ(rain->parent(), parent);
    run(1);
    EXPECT_EQ(rain->parent(), nullptr);
}

// Settings are kept by the file that a name leads to, not by the name alone. If the search paths
// lead to another file, that one is read.
TEST_F(Resources, AParticleFileIsReadOnceUnlessADownloadShadowsIt) {
    writeImage("dot.png", 4, 4);
    const auto writeSparks = [](const support::TemporaryFolder& into, int most) {
        into.write("sparks.plist",
                   "<plist><dict><key>image</key><string>dot.png</string><key>maxParticles</key>"
                   "<integer>" +
                       std::to_string(most) + "</integer></dict></plist>");
    };
    writeSparks(folder, 7);
    EXPECT_EQ(ParticleSettings::load("sparks.plist").maxParticles, 7);
    // The same file with new content: the settings read first are still returned.
    writeSparks(folder, 9);
    EXPECT_EQ(ParticleSettings::load("sparks.plist").maxParticles, 7);

    support::TemporaryFolder downloads;
    writeSparks(downloads, 11);
    // The downloads come first on the paths, so the same name now leads to their file, with 11.
    files::setSearchPaths({downloads.path(), folder.path()});
    EXPECT_EQ(ParticleSettings::load("sparks.plist").maxParticles, 11);
    EXPECT_EQ(ParticleSettings::load("sparks.plist").image, "dot.png");
}

// A child bone follows its parent's movement and rotation, and a finished animation can start the
// next one from its callback.
TEST_F(Resources, SkeletonMovesChildBonesAndChainsAnimations) {
    writePlist("ogre.atlas", "<key>frames</key><dict/>");
    // At rest the arm is at (0, 10) and the hand 100 above it, at (0, 110).
    folder.write("ogre.json", R"({"bones": [{"name": "arm", "y": 10}, {"name": "hand", "parent": "arm", "y": 100}],
        "animations": {"idle": {"duration": 2, "tracks": {"arm": [{"time": 0}, {"time": 2, "x": 8}]}},
                       "attack": {"duration": 1, "tracks": {"arm": [{"time": 0}, {"time": 1, "rotation": 180}]}}}})");
    Skeleton* ogre = Skeleton::create("ogre.json", "ogre.atlas");
    EXPECT_EQ(ogre->duration("attack"), 1);

    // The callback refers to the local pointer, which is valid because the updates that run it are
    // made in this function.
    ogre->play("attack", false, [&] { ogre->play("idle", true); });
    ogre->update(0.5f);
    // Half of the attack is a turn of 90 degrees. Positive angles turn clockwise, so the hand goes
    // from above the arm to its right, at (100, 10). The small distance allows for the rounding of
    // sine and cosine.
    EXPECT_LT(ogre->bonePosition("hand").distanceTo({100, 10}), 0.01f);
    // This reaches the end of the attack exactly, and the callback has switched to idle by the
    // time update() returns.
    ogre->update(0.5f);
    EXPECT_EQ(ogre->currentAnimation(), "idle");
    // Idle lasts 2 seconds and repeats, so 3 seconds end at its first second, halfway to x 8. The
    // hand is at 0 + 4 and 10 + 100, which also shows that nothing of the attack's rotation
    // remains.
    ogre->update(3);
    EXPECT_EQ(ogre->bonePosition("hand"), Point(4, 110));
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace engine
