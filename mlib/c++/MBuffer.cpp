/*
 * Keeps bytes in an array that it owns and reads and writes them at one shared position. Writers
 * get their space from claim(), which grows the array and moves the position, while readers
 * compare their need with the bytes remaining. Texts and nested buffers are stored as a
 * variable-length count followed by their bytes. Position, size and capacity stay in ascending
 * order. A write leaves the position behind its bytes, so they can be read only after seeking
 * back.
 */
#include "mlib/c++/MBuffer.h"

#include "mlib/c++/MLogger.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace mlib {
namespace {

static_assert(std::endian::native == std::endian::little, "the integer forms reverse the machine's byte order");

constexpr unsigned GROUP_BITS = 7;
constexpr unsigned GROUP_MASK = 0x7F;
// Set on a byte when another group follows it.
constexpr unsigned MORE_GROUPS = 0x80;
// An unsigned has 32 bits, and four groups of 7 hold only 28.
constexpr unsigned MAX_GROUPS = 5;

}  // namespace

MBuffer::MBuffer(unsigned size, unsigned capacity) {
    reserve(capacity);
    resize(size);
}

MBuffer::MBuffer(const std::string& text) {
    write(text);
}

MBuffer::MBuffer(const char* data, unsigned length) {
    writeData(data, length);
}

MBuffer::MBuffer(const char* text) : MBuffer(text, static_cast<unsigned>(std::strlen(text))) {}

MBuffer::MBuffer(MBuffer&& other) noexcept {
    *this = std::move(other);
}

// The source is left empty with zero counts. If it kept its capacity, its next write would go to
// storage that it no longer has.
MBuffer& MBuffer::operator=(MBuffer&& other) noexcept {
    storage_ = std::move(other.storage_);
    capacity_ = std::exchange(other.capacity_, 0);
    size_ = std::exchange(other.size_, 0);
    position_ = std::exchange(other.position_, 0);
    return *this;
}

MBuffer::~MBuffer() = default;

// Frees the storage, whereas resize(0) keeps it for reuse.
void MBuffer::clear() {
    storage_.reset();
    capacity_ = size_ = position_ = 0;
}

// Never shrinks. Growing moves the bytes, so pointers from getData() become invalid.
void MBuffer::reserve(unsigned capacity) {
    if (capacity <= capacity_) return;
    auto larger = std::make_unique<char[]>(capacity);
    std::copy_n(storage_.get(), size_, larger.get());
    storage_ = std::move(larger);
    capacity_ = capacity;
}

void MBuffer::resize(unsigned size) {
    reserve(size);
    size_ = position_ = size;
}

bool MBuffer::seek(unsigned position) const {
    if (position > size_) return false;
    position_ = position;
    return true;
}

const MBuffer& MBuffer::seekBegin() const {
    position_ = 0;
    return *this;
}

/// Makes room for `length` bytes at the position, steps over them and returns where they go.
char* MBuffer::claim(unsigned length) {
    // The sum is formed in 64 bits because it could wrap around in 32.
    if (std::uint64_t{position_} + length > capacity_) {
        std::uint64_t grown = capacity_;
        while (grown < std::uint64_t{size_} + length) grown = grown == 0 ? INITIAL_CAPACITY : grown * 2;
        // Thrown before anything is changed, so the contents survive. Otherwise, capacity 8 with 6
        // bytes held and 5 more at the end needs 11 and grows to 16.
        if (grown > std::numeric_limits<unsigned>::max()) throw std::bad_alloc();
        reserve(static_cast<unsigned>(grown));
    }
    char* start = storage_.get() + position_;
    position_ += length;
    // Overwriting bytes in the middle leaves the size as it is.
    size_ = std::max(size_, position_);
    return start;
}

void MBuffer::writeBigEndian(std::uint64_t bits, unsigned width) {
    // Little-endian memory holds the low bytes first, so reversing `width` of them gives
    // big-endian order: 0x1234 in two bytes is stored as 12 34.
    memrcpy(claim(width), &bits, width);
}

bool MBuffer::readBigEndian(std::uint64_t& bits, unsigned width) const {
    if (remaining() < width) return false;
    memrcpy(&bits, storage_.get() + position_, width);
    position_ += width;
    return true;
}

// Groups are collected from the low end and stored reversed, so the first one collected comes last
// and carries no mark. 300 gives 2C and then 82, stored as 82 2C; 0 still takes one byte.
void MBuffer::writeVariableInteger(unsigned value) {
    unsigned char groups[MAX_GROUPS];
    unsigned count = 0;
    do {
        groups[count] = static_cast<unsigned char>((value & GROUP_MASK) | (count == 0 ? 0 : MORE_GROUPS));
        ++count;
        value >>= GROUP_BITS;
    } while (value != 0);
    memrcpy(claim(count), groups, count);
}

bool MBuffer::readVariableInteger(unsigned& value) const {
    unsigned result = 0;
    unsigned char group = 0;
    for (unsigned count = 0; count < MAX_GROUPS && readInteger(group); ++count) {
        // For 82 2C the result is first 2, then 2 * 128 + 44 = 300.
        result = (result << GROUP_BITS) | (group & GROUP_MASK);
        if (!(group & MORE_GROUPS)) {
            value = result;
            return true;
        }
    }
    // `value` is untouched, but the position has moved past the bytes that were read.
    return false;
}

void MBuffer::write(const std::string& text) {
    const auto length = static_cast<unsigned>(text.size());
    writeVariableInteger(length);
    writeData(text.data(), length);
}

void MBuffer::write(const MBuffer& nested) {
    // Through a copy, because `nested` may be this very buffer.
    write(std::string(nested.getData(), nested.getData() + nested.size()));
}

void MBuffer::write(char byte, unsigned count) {
    std::fill_n(claim(count), count, byte);
}

void MBuffer::writeData(const char* data, unsigned length) {
    // `data` must not point into this buffer, because claim() may replace the storage before the
    // copy starts.
    std::copy_n(data, length, claim(length));
}

void MBuffer::appendData(const char* data, unsigned length) {
    seekEnd();
    writeData(data, length);
}

bool MBuffer::read(std::string& text) const {
    unsigned length = 0;
    // The length is checked before the text is resized, so a damaged length cannot cause a huge
    // allocation.
    if (!readVariableInteger(length) || remaining() < length) return false;
    text.resize(length);
    return readData(text.data(), length);
}

// Reads into a string first, so `nested` keeps its contents on failure. On success its position is
// at the end.
bool MBuffer::read(MBuffer& nested) const {
    std::string bytes;
    if (!read(bytes)) return false;
    nested.resize(0);
    nested.writeData(bytes.data(), static_cast<unsigned>(bytes.size()));
    return true;
}

// readFrom() returns nothing, so only an exception can report missing bytes.
bool MBuffer::read(IMBufferable& object) const {
    object.readFrom(*this);
    return true;
}

bool MBuffer::readData(char* out, unsigned length) const {
    if (remaining() < length) return false;
    std::copy_n(storage_.get() + position_, length, out);
    position_ += length;
    return true;
}

// The two areas must not overlap.
void MBuffer::memrcpy(void* destination, const void* source, unsigned length) {
    const auto* bytes = static_cast<const char*>(source);
    std::reverse_copy(bytes, bytes + length, static_cast<char*>(destination));
}

void MBuffer::throwExhausted() const {
    const std::string message =
        format_text("Not enough bytes to be read from MBuffer! pos = %u, size = %u", position_, size_);
    logError("Exception: " + message);
    throw MException(message);
}

}  // namespace mlib
