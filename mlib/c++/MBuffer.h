#pragma once

#include "mlib/c++/MException.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace mlib {

class MBuffer;

/// Something that stores itself in a buffer and reads itself back.
class IMBufferable {
public:
    virtual void writeTo(MBuffer& buffer) const = 0;
    virtual void readFrom(const MBuffer& buffer) = 0;

protected:
    ~IMBufferable() = default;
};

/// A growable byte array with one read/write position and big-endian values; the payload of every event.
/// `read` answers false when too little is left, `>>` throws MException.
class MBuffer {
public:
    MBuffer() : MBuffer(0u, INITIAL_CAPACITY) {}
    MBuffer(unsigned size, unsigned capacity);
    /// Holds the text in its length-prefixed form.
    explicit MBuffer(const std::string& text);
    /// These two hold the bare bytes.
    MBuffer(const char* data, unsigned length);
    explicit MBuffer(const char* text);
    MBuffer(MBuffer&& other) noexcept;
    MBuffer& operator=(MBuffer&& other) noexcept;
    virtual ~MBuffer();

    void clear();
    void reserve(unsigned capacity);
    /// Also moves the position to the new end.
    void resize(unsigned size);
    const char* getData() const { return storage_.get(); }
    unsigned size() const { return size_; }
    unsigned capacity() const { return capacity_; }
    unsigned position() const { return position_; }

    bool seek(unsigned position) const;
    /// Returns the buffer, so a listener writes `event->buffer().seekBegin() >> id >> amount`.
    const MBuffer& seekBegin() const;
    void seekEnd() const { position_ = size_; }

    /// A width of 0, or one above the type's size, means the type's size.
    template <class T>
    void writeInteger(T value, unsigned width = 0) {
        writeBigEndian(static_cast<std::uint64_t>(value), widthFor<T>(width));
    }
    /// A narrow read fills only the low-order bytes of `value`.
    template <class T>
    bool readInteger(T& value, unsigned width = 0) const {
        auto bits = static_cast<std::uint64_t>(value);
        const bool isRead = readBigEndian(bits, widthFor<T>(width));
        value = static_cast<T>(bits);
        return isRead;
    }
    void writeVariableInteger(unsigned value);
    bool readVariableInteger(unsigned& value) const;

    void write(int value) { writeInteger(value); }
    void write(unsigned value) { writeInteger(value); }
    void write(const std::string& text);
    void write(const MBuffer& nested);
    void write(const IMBufferable& object) { object.writeTo(*this); }
    void write(char byte, unsigned count);
    void writeData(const char* data, unsigned length);
    void appendData(const char* data, unsigned length);

    bool read(int& value) const { return readInteger(value); }
    bool read(unsigned& value) const { return readInteger(value); }
    bool read(std::string& text) const;
    bool read(MBuffer& nested) const;
    bool read(IMBufferable& object) const;
    bool readData(char* out, unsigned length) const;

    /// Takes int, unsigned, enumerations and texts.
    template <class T>
    MBuffer& operator<<(const T& value) {
        if constexpr (std::is_enum_v<T>)
            write(static_cast<int>(value));
        else if constexpr (std::is_convertible_v<T, std::string>)
            write(std::string(value));
        else
            write(value);
        return *this;
    }
    template <class T>
    const MBuffer& operator>>(T& value) const {
        if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(next<int>());
        else if (!read(value))
            throwExhausted();
        return *this;
    }
    /// `>>` as an expression.
    template <class T>
    T next() const {
        T value{};
        *this >> value;
        return value;
    }

    /// Copies `length` bytes in reverse order.
    static void memrcpy(void* destination, const void* source, unsigned length);

private:
    static constexpr unsigned INITIAL_CAPACITY = 8;

    template <class T>
    static unsigned widthFor(unsigned width) {
        return width == 0 || width > sizeof(T) ? sizeof(T) : width;
    }
    unsigned remaining() const { return size_ - position_; }
    char* claim(unsigned length);
    void writeBigEndian(std::uint64_t bits, unsigned width);
    bool readBigEndian(std::uint64_t& bits, unsigned width) const;
    [[noreturn]] void throwExhausted() const;

    std::unique_ptr<char[]> storage_;
    unsigned capacity_ = 0;
    unsigned size_ = 0;
    mutable unsigned position_ = 0;
};

}  // namespace mlib
