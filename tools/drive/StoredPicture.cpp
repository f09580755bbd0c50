/*
 * Shrinks a screen to a small picture in few shades, compares two such pictures, and writes and
 * reads them as PNG. reduced() makes the form that compare() and write() work on; compare() yields
 * one flag for each reduced pixel, and marked() spreads each flag over the block of the full
 * screen it came from. All of them must therefore agree on SCALE and on the order row by row. The
 * PNG is put together by hand from filtered rows, zlib and three chunks.
 */
#include "tools/drive/StoredPicture.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace drive::stored {
namespace {

using namespace engine;

// Each kept pixel stands for a block of 4 by 4: a screen of 960 by 640 becomes 240 by 160.
constexpr int SCALE = 4;
constexpr int SHADE = 17;  // 255 / 15
constexpr Color4 MARK{255, 0, 255, 255};
constexpr int CHANNELS = 3;

// Highest byte first, as PNG wants its numbers: 300 becomes 00 00 01 2c.
void appendNumber(std::string& bytes, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift & 0xff);
}

// The length counts the data alone, while the checksum covers the type and the data.
void appendChunk(std::string& file, const char* type, const std::string& data) {
    appendNumber(file, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    file += typed;
    appendNumber(file, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

// Picks the neighbour closest to left + up - upLeft. For 10, 20 and 12 the estimate is 18, the
// distances are 8, 2 and 6, and up wins. Ties must go to left, then up, as in a PNG decoder, or
// the picture would decode wrongly.
int paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

/// The rows, each led by the filter that leaves its values nearest to zero, which compresses best.
std::string filteredRows(const Image& picture) {
    const int rowLength = picture.width() * CHANNELS;
    // The row above the first counts as all zeros, which is what a PNG decoder assumes.
    std::vector<std::uint8_t> previous(rowLength), row(rowLength);
    std::string rows;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Color4 pixel = picture.pixel(x, y);
            row[x * CHANNELS] = pixel.r;
            row[x * CHANNELS + 1] = pixel.g;
            row[x * CHANNELS + 2] = pixel.b;
        }
        std::string best;
        long bestCost = -1;
        // The number is PNG's own filter type and becomes the row's first byte, so the order of
        // the predictions below is fixed: none, left, up, average, Paeth.
        for (int filter = 0; filter < 5; ++filter) {
            std::string filtered(1, static_cast<char>(filter));
            long cost = 0;
            for (int i = 0; i < rowLength; ++i) {
                const int left = i >= CHANNELS ? row[i - CHANNELS] : 0;
                const int up = previous[i];
                const int upLeft = i >= CHANNELS ? previous[i - CHANNELS] : 0;
                const int predicted = std::array{0, left, up, (left + up) / 2, paeth(left, up, upLeft)}[filter];
                // Differences wrap at 256, and the decoder's addition wraps back. For 250
                // predicted as 5, 245 is stored as -11 and costs 11; 245 + 5 gives 250 again.
                const auto value = static_cast<std::int8_t>(row[i] - predicted);
                filtered += static_cast<char>(value);
                cost += std::abs(value);
            }
            // On equal cost the lower filter number stays.
            if (bestCost < 0 || cost < bestCost) best = std::move(filtered), bestCost = cost;
        }
        rows += best;
        // The old row is only lent as a buffer: the next pass overwrites all of it.
        std::swap(previous, row);
    }
    return rows;
}

}  // namespace

// Sides that are no multiple of SCALE lose their remainder: of 1026 columns the last two are left
// out.
Ref<Image> reduced(const Image& screen) {
    Ref<Image> kept(Image::create(screen.width() / SCALE, screen.height() / SCALE));
    for (int y = 0; y < kept->height(); ++y) {
        for (int x = 0; x < kept->width(); ++x) {
            int sums[3] = {};
            for (int dy = 0; dy < SCALE; ++dy) {
                for (int dx = 0; dx < SCALE; ++dx) {
                    const Color4 pixel = screen.pixel(x * SCALE + dx, y * SCALE + dy);
                    sums[0] += pixel.r;
                    sums[1] += pixel.g;
                    sums[2] += pixel.b;
                }
            }
            const auto shade = [](int sum) {
                // Both divisions round to the nearest. A sum of 2000 gives a mean of 125, and (125
                // + 8) / 17 is 7, so the shade is 119. A full 4080 gives 255, so the result always
                // fits a byte.
                const int mean = (sum + SCALE * SCALE / 2) / (SCALE * SCALE);
                return static_cast<std::uint8_t>((mean + SHADE / 2) / SHADE * SHADE);
            };
            kept->setPixel(x, y, {shade(sums[0]), shade(sums[1]), shade(sums[2]), 255});
        }
    }
    return kept;
}

Comparison compare(const Image& stored, const Image& current) {
    Comparison comparison;
    int differing = 0;
    for (int y = 0; y < current.height(); ++y) {
        for (int x = 0; x < current.width(); ++x) {
            const Color4 was = stored.pixel(x, y);
            const Color4 is = current.pixel(x, y);
            const int apart = std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)});
            // Reduced colours are multiples of 17, so 119 against 136 passes and 119 against 153
            // differs. One step is tolerated because a mean near the border of two shades can tip
            // over at the slightest change.
            comparison.differs.push_back(apart > SHADES_APART * SHADE);
            differing += comparison.differs.back();
        }
    }
    const int pixels = current.width() * current.height();
    // An empty picture counts as alike instead of dividing by zero. At 240 by 160, up to 96
    // differing pixels are still alike.
    comparison.shareDiffering = pixels ? double(differing) / pixels : 0;
    return comparison;
}

Ref<Image> marked(const Image& screen, const Comparison& comparison) {
    Ref<Image> marked(Image::create(screen.width(), screen.height()));
    const int reducedWidth = screen.width() / SCALE;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const auto place = std::size_t(y / SCALE) * reducedWidth + x / SCALE;
            // Columns beyond the last whole block would otherwise read the flag of the next row's
            // first block, and rows beyond it would read past the end. Both count as unchanged.
            const bool differs =
                x / SCALE < reducedWidth && place < comparison.differs.size() && comparison.differs[place];
            const Color4 pixel = screen.pixel(x, y);
            const auto mix = [differs](std::uint8_t own, std::uint8_t mark) {
                // A channel of 200 becomes 227 under a mark of 255 and 66 where nothing differs,
                // so the marked places stand out from a dimmed screen.
                return static_cast<std::uint8_t>(differs ? (own + mark) / 2 : own / 3);
            };
            marked->setPixel(x, y, {mix(pixel.r, MARK.r), mix(pixel.g, MARK.g), mix(pixel.b, MARK.b), 255});
        }
    }
    return marked;
}

bool write(const Image& picture, const std::string& path) {
    const std::string rows = filteredRows(picture);
    // compressBound() gives the largest size the result can have, so the buffer cannot be too
    // small; compress2() then sets length to what was used.
    std::string compressed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf length = static_cast<uLongf>(compressed.size());
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    compressed.resize(length);

    std::string header;
    appendNumber(header, static_cast<std::uint32_t>(picture.width()));
    appendNumber(header, static_cast<std::uint32_t>(picture.height()));
    // The length is given because the literal contains zero bytes, at the first of which the
    // string would otherwise end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // eight bits a channel, red-green-blue, no interlacing
    std::string file = "\x89PNG\r\n\x1a\n";
    // PNG demands this order: the header first, the end chunk last.
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", compressed);
    appendChunk(file, "IEND", "");
    std::ofstream output(path, std::ios::binary);
    return static_cast<bool>(output.write(file.data(), static_cast<std::streamsize>(file.size())));
}

Ref<Image> read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    // Copies the bytes as they are; formatted reading would skip those that look like blanks.
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return Ref<Image>(Image::decode(bytes));
}

}  // namespace drive::stored
