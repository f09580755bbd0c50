#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/text/Emoji.h"

namespace engine {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr long UNITS_PER_PIXEL = 64;
constexpr std::size_t MAX_CACHED_GLYPHS = 12000;

/// Plausible metrics, so that screens still lay out when the font file is unreadable.
constexpr float DEFAULT_ASCENT = 0.93f;
constexpr float DEFAULT_LINE_HEIGHT = 1.17f;
constexpr float DEFAULT_ADVANCE = 0.55f;

/// Each thread that rasterises has a library of its own: FreeType's objects are not to be shared between threads.
FT_Library openLibrary() {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    return opened;
}

/// The drawing thread's, for measuring.
FT_Library library() {
    static FT_Library library = openLibrary();
    return library;
}

/// Controls, joiners, variation selectors and tags: those that a sequence does not use are left over, and draw nothing.
bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF ||
           (character >= 0xE0000 && character <= 0xE007F);
}

void grow(FT_Library library, FT_Glyph& glyph, long radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

/// A glyph's pixels as the thread that rasterised them leaves them, inside a clear margin that keeps the edges soft
/// when the text is turned or scaled: its alpha, or a coloured picture's straight RGBA. No pixels for a blank.
struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
    Point offset;
    bool isColored = false;
};

Raster toRaster(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

    Raster raster{width + 2, height + 2, std::vector<std::uint8_t>(std::size_t(width + 2) * (height + 2))};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        std::copy(row, row + width, &raster.bytes[std::size_t(y + 1) * raster.width + 1]);
    }
    raster.offset = {static_cast<float>(glyph.left - 1), static_cast<float>(glyph.top - height - 1)};
    return raster;
}

/// A coloured bitmap, premultiplied BGRA, scaled by averaging to `scale` of its size.
Raster toColoredRaster(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || scale <= 0) return {};

    const int shownWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int shownHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    Raster raster{shownWidth + 2, shownHeight + 2, {}, {}, true};
    raster.bytes.resize(std::size_t(raster.width) * raster.height * Image::BYTES_PER_PIXEL);
    // Clear white where nothing is drawn, as a new image is.
    for (std::size_t at = 0; at < raster.bytes.size(); ++at) raster.bytes[at] = at % 4 == 3 ? 0 : 255;
    for (int y = 0; y < shownHeight; ++y) {
        const int top = y * height / shownHeight, bottom = std::max(top + 1, (y + 1) * height / shownHeight);
        for (int x = 0; x < shownWidth; ++x) {
            const int left = x * width / shownWidth, right = std::max(left + 1, (x + 1) * width / shownWidth);
            unsigned sum[4] = {};
            for (int sy = top; sy < bottom; ++sy) {
                const unsigned char* pixel = bitmap.buffer + sy * bitmap.pitch + left * 4;
                for (int sx = left; sx < right; ++sx, pixel += 4)
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel];
            }
            const unsigned alpha = sum[3];
            if (alpha == 0) continue;
            // From premultiplied to straight colour, as the other pictures are.
            const auto straight = [&](unsigned value) {
                return static_cast<std::uint8_t>(std::min(255u, value * 255 / alpha));
            };
            const unsigned count = (bottom - top) * (right - left);
            std::uint8_t* out = &raster.bytes[(std::size_t(y + 1) * raster.width + x + 1) * Image::BYTES_PER_PIXEL];
            out[0] = straight(sum[2]);
            out[1] = straight(sum[1]);
            out[2] = straight(sum[0]);
            out[3] = static_cast<std::uint8_t>(alpha / count);
        }
    }
    const float left = slot.bitmap_left * scale, top = slot.bitmap_top * scale;
    raster.offset = {std::round(left) - 1, std::round(top) - shownHeight - 1};
    return raster;
}

/// The pictures side by side, each at its pen in pixels, as one: where two overlap, the later lies on top.
Raster together(const std::vector<Raster>& parts, const std::vector<float>& pens) {
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
    bool isColored = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].bytes.empty()) continue;
        const int x = static_cast<int>(std::lround(pens[i] + parts[i].offset.x));
        const int y = static_cast<int>(parts[i].offset.y);
        left = std::min(left, x);
        right = std::max(right, x + parts[i].width);
        bottom = std::min(bottom, y);
        top = std::max(top, y + parts[i].height);
        isColored |= parts[i].isColored;
    }
    if (left >= right) return {};

    const int depth = isColored ? Image::BYTES_PER_PIXEL : 1;
    Raster raster{right - left, top - bottom, {}, {static_cast<float>(left), static_cast<float>(bottom)}, isColored};
    raster.bytes.resize(std::size_t(raster.width) * raster.height * depth);
    if (isColored) {
        for (std::size_t at = 0; at < raster.bytes.size(); ++at) raster.bytes[at] = at % 4 == 3 ? 0 : 255;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Raster& part = parts[i];
        if (part.bytes.empty()) continue;
        const int x = static_cast<int>(std::lround(pens[i] + part.offset.x)) - left;
        const int row = top - static_cast<int>(part.offset.y) - part.height;
        for (int y = 0; y < part.height; ++y) {
            for (int across = 0; across < part.width; ++across) {
                const std::uint8_t* from = &part.bytes[(std::size_t(y) * part.width + across) * depth];
                std::uint8_t* to = &raster.bytes[(std::size_t(row + y) * raster.width + x + across) * depth];
                if (!isColored) {
                    to[0] = std::max(to[0], from[0]);
                    continue;
                }
                // Straight colours laid one over the other.
                const unsigned over = from[3], under = to[3] * (255 - over) / 255, alpha = over + under;
                if (alpha == 0) continue;
                for (int channel = 0; channel < 3; ++channel) {
                    to[channel] = static_cast<std::uint8_t>((from[channel] * over + to[channel] * under) / alpha);
                }
                to[3] = static_cast<std::uint8_t>(alpha);
            }
        }
    }
    return raster;
}

/// On the drawing thread, which alone makes objects: a white glyph keeps one byte a pixel until the atlas has it.
Font::Glyph toGlyph(Raster raster) {
    if (raster.bytes.empty()) return {};
    const Size size(raster.width, raster.height);
    if (!raster.isColored) return {makeRef<Texture>(size, std::move(raster.bytes)), raster.offset};
    Image* image = Image::create({raster.width, raster.height, std::move(raster.bytes)});
    return {makeRef<Texture>(image), raster.offset, true};
}

}  // namespace

/// One font file, opened by one thread with its library. An unreadable one has no characters and default metrics. A
/// face of coloured bitmaps, as emoji come, is read at the largest size that it holds.
class Font::Face {
public:
    Face(FT_Library library, std::string path) : library_(library), path_(std::move(path)) {
        if (FT_New_Face(library_, path_.c_str(), 0, &face_) == 0) {
            if (FT_IS_SCALABLE(face_)) return;
            if (FT_HAS_COLOR(face_) && face_->num_fixed_sizes > 0 &&
                FT_Select_Size(face_, face_->num_fixed_sizes - 1) == 0) {
                strikeSize_ = static_cast<float>(face_->size->metrics.y_ppem);
                if (const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HEAD)))
                    bitmapUnitsPerEm_ = head->Units_Per_EM;
                return;
            }
        }
        FT_Done_Face(face_);
        face_ = nullptr;
    }
    /// For the drawing thread, which says when a file cannot be read.
    static Face* open(const std::string& file) {
        auto* face = new Face(library(), files::find(file));
        if (!face->isReadable()) log::error("Cannot read the font %s", file.c_str());
        return face;
    }
    ~Face() { FT_Done_Face(face_); }
    Face(const Face&) = delete;

    bool isReadable() const { return face_ != nullptr; }
    const std::string& path() const { return path_; }
    unsigned indexOf(char32_t character) const { return face_ ? FT_Get_Char_Index(face_, character) : 0; }
    float ascent() const { return face_ ? perEm(face_->ascender) : DEFAULT_ASCENT; }
    float lineHeight() const { return face_ ? perEm(face_->ascender - face_->descender) : DEFAULT_LINE_HEIGHT; }

    float advance(unsigned index) const {
        FT_Fixed units = 0;
        if (isColored()) {
            // A picture's advance is its face's, in whole pixels of its size: read so, no picture is decoded.
            if (bitmapUnitsPerEm_ > 0 && FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units) == 0 && units > 0)
                return std::round(static_cast<float>(units) * strikeSize_ / bitmapUnitsPerEm_) / strikeSize_;
            if (FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return DEFAULT_ADVANCE;
            return static_cast<float>(face_->glyph->advance.x) / UNITS_PER_PIXEL / strikeSize_;
        }
        if (!face_ || FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units) != 0) return DEFAULT_ADVANCE;
        return perEm(units);
    }

    /// Several glyphs side by side, each after the advance of the one before, as one picture.
    Raster rasterise(const std::vector<unsigned>& parts, const GlyphKey& key) {
        const float pixelSize = static_cast<float>(key.size) / UNITS_PER_PIXEL;
        std::vector<float> pens;
        float pen = 0;
        for (const unsigned index : parts) {
            pens.push_back(pen);
            pen += advance(index) * pixelSize;
        }
        std::vector<Raster> rasters;
        for (const unsigned index : parts) rasters.push_back(rasterise(index, key));
        return together(rasters, pens);
    }

    Raster rasterise(unsigned index, const GlyphKey& key) {
        if (isColored()) {
            // A coloured picture has no outline to grow.
            if (key.outline > 0 || FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return {};
            return toColoredRaster(*face_->glyph, static_cast<float>(key.size) / UNITS_PER_PIXEL / strikeSize_);
        }
        constexpr unsigned ONE_PIXEL_PER_POINT = 72;
        FT_Glyph glyph = nullptr;
        // Light hinting moves outlines only vertically, so the unhinted advances stay true.
        if (!face_ || FT_Set_Char_Size(face_, 0, key.size, ONE_PIXEL_PER_POINT, ONE_PIXEL_PER_POINT) != 0 ||
            FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &glyph) != 0) {
            return {};
        }
        if (key.outline > 0) grow(library_, glyph, key.outline);
        FT_Vector shift{key.phase * UNITS_PER_PIXEL / PHASES, 0};
        Raster raster;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy*/ true) == 0) {
            raster = toRaster(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return raster;
    }

private:
    float perEm(long units) const { return static_cast<float>(units) / face_->units_per_EM; }
    bool isColored() const { return strikeSize_ > 0; }

    FT_Library library_;
    std::string path_;
    FT_Face face_ = nullptr;
    /// Pixels per em of the bitmaps of a coloured face; 0 for outlines.
    float strikeSize_ = 0;
    /// The units of a coloured face's advances; its outlines' count is 0, as it has none.
    float bitmapUnitsPerEm_ = 0;
};

/// A glyph asked for. What it asks is set before it is queued; the rest is the rasteriser's, under its lock.
struct Font::Job {
    std::string path;
    unsigned index = 0;
    GlyphKey key;
    std::vector<unsigned> parts;
    enum class State { Queued, Rasterising, Done } state = State::Queued;
    Raster raster;
};

/// A few threads that live as long as the process, each with a library and faces of its own, which take the glyphs
/// oldest first. They make no object: the drawing thread makes the textures.
class Font::Rasteriser {
public:
    static Rasteriser& shared() {
        static auto& rasteriser = *new Rasteriser;
        return rasteriser;
    }

    void add(std::shared_ptr<Job> job) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        queued_.notify_one();
    }

    /// Waits for the job's pixels. One that is still waiting goes to the front of the queue: the frame that draws
    /// needs it now.
    Raster take(Job& job) {
        std::unique_lock lock(mutex_);
        if (job.state == Job::State::Queued) {
            const auto queued =
                std::find_if(queue_.begin(), queue_.end(), [&](const auto& one) { return one.get() == &job; });
            if (queued != queue_.end()) std::rotate(queue_.begin(), queued, queued + 1);
        }
        finished_.wait(lock, [&] { return job.state == Job::State::Done; });
        return std::move(job.raster);
    }

private:
    /// A phone's other cores, but not all of them: the pictures' decoders and the network have theirs.
    static unsigned threadCount() {
        constexpr unsigned MOST = 2;
        const unsigned cores = std::thread::hardware_concurrency();
        return std::clamp(cores > 2 ? cores - 2 : 1, 1u, MOST);
    }

    Rasteriser() {
        for (unsigned thread = threadCount(); thread > 0; --thread) std::thread([this] { work(); }).detach();
    }

    void work() {
        const FT_Library library = openLibrary();
        std::map<std::string, std::unique_ptr<Face>> faces;
        std::unique_lock lock(mutex_);
        for (;;) {
            queued_.wait(lock, [this] { return !queue_.empty(); });
            const std::shared_ptr<Job> job = std::move(queue_.front());
            queue_.pop_front();
            job->state = Job::State::Rasterising;
            lock.unlock();
            std::unique_ptr<Face>& face = faces[job->path];
            if (!face) face = std::make_unique<Face>(library, job->path);
            Raster raster =
                job->parts.empty() ? face->rasterise(job->index, job->key) : face->rasterise(job->parts, job->key);
            lock.lock();
            job->raster = std::move(raster);
            job->state = Job::State::Done;
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable queued_, finished_;
    std::deque<std::shared_ptr<Job>> queue_;
};

Font& Font::named(const std::string& name) {
    static auto& main = *new Font(MAIN_FILE);
    static auto& others = *new std::map<std::string, std::unique_ptr<Font>>;
    if (name == MAIN_FILE || !(name.ends_with(".ttf") || name.ends_with(".otf"))) return main;

    auto [entry, isNew] = others.try_emplace(name);
    if (isNew && files::exists(name)) entry->second = std::make_unique<Font>(name);
    return entry->second ? *entry->second : main;
}

Font::Font(const std::string& file) : face_(Face::open(file)) {}

Font::~Font() = default;

const std::vector<Font::Face*>& Font::fallbacks() {
    static const auto& faces =
        *new std::vector<Face*>{Face::open(FALLBACK_FILE), Face::open(SCRIPTS_FILE), Face::open(EMOJI_FILE)};
    return faces;
}

const Font::Character& Font::lookUp(char32_t character) {
    auto [entry, isNew] = characters_.try_emplace(character);
    if (!isNew) return entry->second;
    if (character == U'\t') character = U' ';
    if (isInvisible(character)) return entry->second;
    if (emoji::isJoined(character)) {
        Face* face = fallbacks().back();
        const std::vector<unsigned>& glyphs = emoji::glyphsOf(character);
        if (glyphs.empty()) return entry->second;
        float advance = 0;
        for (const unsigned index : glyphs) advance += face->advance(index);
        return entry->second = {face, glyphs.front(), advance, glyphs.size() > 1 ? glyphs : std::vector<unsigned>{}};
    }

    Face* face = face_.get();
    if (face->indexOf(character) == 0) {
        const auto& others = fallbacks();
        // Pictographs come in colour, as a phone's text faces lack them, though the face of symbols draws a few.
        const bool isPictograph = character >= 0x1F300 && character <= 0x1FAFF;
        const auto found = isPictograph && others.back()->indexOf(character) != 0
                               ? others.end() - 1
                               : std::find_if(others.begin(), others.end(),
                                              [&](Face* other) { return other->indexOf(character) != 0; });
        if (found != others.end()) face = *found;
    }
    const unsigned index = face->indexOf(character);
    return entry->second = {face, index, face->advance(index)};
}

float Font::advance(char32_t character, float size) {
    return lookUp(character).advancePerEm * size;
}

float Font::ascent(float size) const {
    return face_->ascent() * size;
}

float Font::lineHeight(float size) const {
    return std::ceil(face_->lineHeight() * size);
}

Font::GlyphKey Font::keyOf(char32_t character, float pixelSize, float outline, int phase) {
    const auto inQuarterPixels = [](float pixels) { return std::lround(pixels * 4) * (UNITS_PER_PIXEL / 4); };
    return {character, inQuarterPixels(pixelSize), inQuarterPixels(outline), phase};
}

void Font::keepWithinLimit() {
    if (glyphs_.size() + underWay_.size() < MAX_CACHED_GLYPHS) return;
    glyphs_.clear();
    // The threads finish what they have, for nobody.
    underWay_.clear();
}

void Font::prepare(char32_t character, float pixelSize, float outline, int phase) {
    const GlyphKey key = keyOf(character, pixelSize, outline, phase);
    if (glyphs_.contains(key) || underWay_.contains(key)) return;
    const Character& found = lookUp(character);
    if (!found.face || !found.face->isReadable() || key.size <= 0) return;
    keepWithinLimit();
    auto job = std::make_shared<Job>(Job{found.face->path(), found.index, key, found.parts});
    underWay_.emplace(key, job);
    Rasteriser::shared().add(std::move(job));
}

Font::Glyph Font::glyph(char32_t character, float pixelSize, float outline, int phase) {
    const GlyphKey key = keyOf(character, pixelSize, outline, phase);
    if (const auto cached = glyphs_.find(key); cached != glyphs_.end()) return cached->second;

    prepare(character, pixelSize, outline, phase);
    const auto asked = underWay_.find(key);
    if (asked == underWay_.end()) return {};
    const std::shared_ptr<Job> job = std::move(asked->second);
    underWay_.erase(asked);
    return glyphs_[key] = toGlyph(Rasteriser::shared().take(*job));
}

}  // namespace engine
