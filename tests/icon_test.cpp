// The Windows icon file holds the ten images the program's icon is made of.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reads the icon file whole into memory and walks its directory, turning each 16-byte entry,
// together with the image data it points to, into an Image for one ordered comparison at the end.
// little builds a number from its highest byte down, since the file stores the lowest byte first,
// and its at() throws past the end, so a truncated file fails the test.
std::uint32_t little(const std::vector<unsigned char> &data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | data.at(at + static_cast<std::size_t>(i));
    return value;
}

struct Image {
    unsigned size;
    unsigned bits;
    bool png;
    bool operator==(const Image &) const = default;
};

TEST(Icon, HoldsTenImagesAtTheListedSizesAndDepths) {
    std::ifstream file(KORVANE_ICO, std::ios::binary);
    ASSERT_TRUE(file) << KORVANE_ICO;
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(little(data, 0, 2), 0u);
    ASSERT_EQ(little(data, 2, 2), 1u); // an icon, not a cursor
    const std::uint32_t count = little(data, 4, 2);
    std::vector<Image> images;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The entries follow a 6-byte header, so the third one starts at 6 + 16 * 2 = 38.
        const std::size_t entry = 6 + 16 * i;
        // The width has a single byte, which cannot hold 256; a stored 0 stands for it.
        const std::uint32_t width = data.at(entry) ? data.at(entry) : 256;
        const std::uint32_t length = little(data, entry + 8, 4);
        const std::uint32_t offset = little(data, entry + 12, 4);
        ASSERT_LE(offset + length, data.size());
        const bool png = little(data, offset, 4) == 0x474E5089; // "\x89PNG"
        // A bitmap's header says its depth and twice its height (colour rows and mask).
        const std::uint32_t bits = png ? little(data, entry + 6, 2) : little(data, offset + 14, 2);
        if (!png) {
            EXPECT_EQ(little(data, offset + 4, 4), width);
            EXPECT_EQ(little(data, offset + 8, 4), 2 * width);
            EXPECT_EQ(little(data, entry + 6, 2), bits);
        }
        images.push_back({width, bits, png});
    }
    // Vectors compare element by element, so the order of the images in the file counts too.
    const std::vector<Image> expected = {
        {16, 4, false},  {16, 8, false}, {16, 32, false}, {32, 4, false},  {32, 8, false},
        {32, 32, false}, {48, 4, false}, {48, 8, false},  {48, 32, false}, {256, 32, true},
    };
    EXPECT_EQ(images, expected);
}

} // namespace
