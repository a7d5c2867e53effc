#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tallyroot {

// The little-endian signed word at `offset`: low byte first, so 2C 01 is 300
// and 00 80 is -32768.
inline std::int16_t WordAt(const std::uint8_t* bytes, std::size_t offset) {
  std::uint16_t bits;
  std::memcpy(&bits, bytes + offset, sizeof bits);
  if constexpr (std::endian::native == std::endian::big)
    bits = static_cast<std::uint16_t>(bits >> 8 | bits << 8);
  return static_cast<std::int16_t>(bits);
}

// Writes `value` as a little-endian word at `offset`.
inline void PutWord(std::uint8_t* bytes, std::size_t offset, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

// Takes the fields of a fixed-layout record one after the other, in the
// order in which they are stored, each as wide as the field it fills.
class FieldReader {
 public:
  explicit FieldReader(const std::uint8_t* bytes) : bytes_(bytes) {}

  void Word(std::int16_t& value) {
    value = WordAt(bytes_, position_);
    position_ += 2;
  }
  void Byte(std::uint8_t& value) { value = bytes_[position_++]; }
  template <std::size_t n>
  void Words(std::array<std::int16_t, n>& words) {
    for (std::int16_t& word : words) Word(word);
  }
  // A byte field: the bytes as they stand, zero bytes kept.
  template <std::size_t n>
  void Bytes(std::array<std::uint8_t, n>& field) {
    for (std::uint8_t& byte : field) Byte(byte);
  }

 private:
  const std::uint8_t* bytes_;
  std::size_t position_ = 0;
};

// The inverse of FieldReader, for building records.
class FieldWriter {
 public:
  explicit FieldWriter(std::uint8_t* bytes) : bytes_(bytes) {}

  void Word(std::int16_t value) {
    PutWord(bytes_, position_, value);
    position_ += 2;
  }
  void Byte(std::uint8_t value) { bytes_[position_++] = value; }
  template <std::size_t n>
  void Words(const std::array<std::int16_t, n>& words) {
    for (const std::int16_t word : words) Word(word);
  }
  template <std::size_t n>
  void Bytes(const std::array<std::uint8_t, n>& field) {
    for (const std::uint8_t byte : field) Byte(byte);
  }

 private:
  std::uint8_t* bytes_;
  std::size_t position_ = 0;
};

}  // namespace tallyroot
