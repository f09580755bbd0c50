/*
 * Checks when the picture cache calls its decoder again: after eviction, for another colour
 * variant, or after a change to the file.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "mlib/ccext/MPictureCache.h"

namespace {

using namespace engine;

TEST(PictureCache, DecodesAgainOnlyWhatHasChangedOrWasUsedLongestAgo) {
    // Room for two of these 10x10 textures, not three. Asking for "a" again makes "b" the oldest,
    // so "c" pushes out "b".
    mlib::MPictureCache cache(100);
    const auto pathOf = [](const char* name) { return files::writablePath() + name; };
    // Each call also counts as a use, so the order of the checks matters.
    const auto isDecoded = [&](const char* name, bool gray = false) {
        bool wasAsked = false;
        cache.get(pathOf(name), gray, [&] {
            wasAsked = true;
            return Texture::create(Image::create(10, 10));
        });
        return wasAsked;
    };
    for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(files::writeAtomically(pathOf(name), "old"));

    EXPECT_TRUE(isDecoded("a"));
    EXPECT_TRUE(isDecoded("b"));
    EXPECT_FALSE(isDecoded("a"));
    EXPECT_TRUE(isDecoded("c"));
    EXPECT_FALSE(isDecoded("a"));
    EXPECT_TRUE(isDecoded("b"));
    EXPECT_TRUE(isDecoded("b", true));

    ASSERT_TRUE(files::writeAtomically(pathOf("b"), "newer"));
    EXPECT_TRUE(isDecoded("b"));
}

}  // namespace
