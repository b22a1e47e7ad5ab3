// picture_cache_test.cpp -- the pictures expected next: decoded ahead once, within the budget, and
// handed over without a second decode; those no longer expected make room for the new list.
#include <gtest/gtest.h>

#include <vector>

#include "core/asset_ids.h"
#include "core/embedded.h"
#include "platform/common/picture_cache.h"

namespace {

// The ten frames around the board, 1120 x 716 each: two fit within the budget of pixels decoded ahead.
std::vector<platform::SpriteSource> frames(int first, int count) {
    std::vector<platform::SpriteSource> list;
    for (int id = first; id < first + count; ++id) {
        const auto png = embeddedSprite(id);
        list.push_back({png.data(), png.size()});
    }
    return list;
}

constexpr size_t frameBytes = 1120 * 716 * 4;

// Decodes what the list lets be decoded, on this thread beside the background one.
void decodeAllExpected(const std::vector<platform::SpriteSource>& list) {
    platform::expectPictures(list.data(), list.size());
    while (platform::decodeOneExpected()) {
    }
    platform::waitForPicturesAhead();
    EXPECT_FALSE(platform::decodeOneExpected());
}

TEST(PicturesAhead, AreDecodedOnceWithinTheBudgetAndHandedOver) {
    static_assert(2 * frameBytes <= platform::aheadBudget && 3 * frameBytes > platform::aheadBudget);
    const long before = platform::pictureDecodeCount();
    const std::vector<platform::SpriteSource> first = frames(CzechFrameBase + 1, 3);
    decodeAllExpected(first);
    EXPECT_EQ(platform::bytesDecodedAhead(), 2 * frameBytes);  // the most wanted two; the third did not fit
    platform::expectPictures(nullptr, 0);  // so that the third does not take the room of those handed over
    for (int i = 0; i < 2; ++i) {
        const auto picture = platform::cachedPicture(first[i].png, first[i].size);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, 1120);
        EXPECT_EQ(picture->height, 716);
    }
    EXPECT_EQ(platform::pictureDecodeCount() - before, 2);  // handed over, not decoded again
    EXPECT_EQ(platform::bytesDecodedAhead(), 0u);

    // A new list: the third frame of the first (still not decoded) and one more. Then another,
    // which the pictures of this one, no longer expected, make room for.
    const std::vector<platform::SpriteSource> second = frames(CzechFrameBase + 3, 2);
    decodeAllExpected(second);
    EXPECT_EQ(platform::bytesDecodedAhead(), 2 * frameBytes);
    const std::vector<platform::SpriteSource> third = frames(EditorFrameBase + 1, 2);
    decodeAllExpected(third);
    EXPECT_EQ(platform::bytesDecodedAhead(), 2 * frameBytes);
    platform::expectPictures(nullptr, 0);
    for (const auto& s : third) EXPECT_NE(platform::cachedPicture(s.png, s.size), nullptr);
    EXPECT_EQ(platform::pictureDecodeCount() - before, 6);
    // One let go for room is decoded again when asked for.
    EXPECT_NE(platform::cachedPicture(second[0].png, second[0].size), nullptr);
    EXPECT_EQ(platform::pictureDecodeCount() - before, 7);
}

}  // namespace
