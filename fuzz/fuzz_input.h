#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lessons::fuzz {

/// The bytes of one input, taken from the front: a value past the end reads as zero bytes,
/// so that every input, however short, decodes to a case.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    template <typename T> T take() {
        T value{};
        const std::size_t n = at < size ? std::min(sizeof(T), size - at) : 0;
        if (n > 0) std::memcpy(&value, data + at, n);
        at += n;
        return value;
    }
    std::uint8_t byte() { return take<std::uint8_t>(); }
    const std::uint8_t* rest() const { return data + at; }
    std::size_t restSize() const { return size - at; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

} // namespace lessons::fuzz
