#pragma once
// The forms that save files are made of: little-endian integers, raw doubles,
// stored numbers (8 held bytes and the factor), flags packed 8 to a byte (flag
// 8j + i is bit i of byte j, least significant first), bit sets, strings behind
// a one-byte length, and the 64-bit additive checksum trailer.
//
// A flag is a byte, 0 or 1, as the game record keeps it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class CNumber;

// The longest string the one-byte length can carry.
inline constexpr std::size_t kMaxSavedStringLength = 255;
inline constexpr std::size_t kChecksumSize = 8;

class BinaryWriter {
public:
    void WriteUint8(std::uint8_t value) { bytes_.push_back(value); }
    void WriteBool(bool value) { WriteUint8(value ? 1 : 0); }
    void WriteInt16(std::int16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUint32(std::uint32_t value);
    void WriteUint64(std::uint64_t value);
    void WriteDouble(double value);
    void WriteNumber(const CNumber& number);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    // floor(N / 8) bytes. Only whole bytes of flags are stored, so the count
    // must be a multiple of 8; anything else would lose flags.
    template <std::size_t N>
    void WritePackedFlags(const std::array<std::uint8_t, N>& flags) {
        static_assert(N % 8 == 0, "packed flags fill whole bytes");
        PackFlags(flags, flags.size() / 8);
    }
    // floor(k / 8) + 1 bytes for k flags; the bits past k are 0. The count
    // itself is the caller's to write.
    void WriteBitSet(std::span<const std::uint8_t> bits) { PackFlags(bits, bits.size() / 8 + 1); }
    // One length byte and the bytes. A longer text is cut at the last whole
    // CP932 character that fits (with a log line), so the file stays readable.
    void WriteString(std::string_view text);
    // Appends the checksum of everything written so far.
    void AppendChecksum();

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void PackFlags(std::span<const std::uint8_t> flags, std::size_t byteCount);

    std::vector<std::uint8_t> bytes_;
};

// Reads the forms back from a span it does not own. A read that would run past
// the end fails instead: it returns 0 (or empty, or leaves its target as it
// was), logs once, and every later read fails too. Readers check Failed()
// after a run of reads.
class BinaryReader {
public:
    // `source` names the data in the log line, e.g. "save\03".
    explicit BinaryReader(std::span<const std::uint8_t> bytes, const char* source = "data")
        : bytes_(bytes), source_(source) {}

    std::uint8_t ReadUint8();
    bool ReadBool();  // any non-zero byte is true
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUint32();
    std::uint64_t ReadUint64();
    double ReadDouble();
    void ReadNumber(CNumber& number);
    void Skip(std::size_t count);

    // floor(n / 8) bytes into the first floor(n / 8) * 8 flags; flags past
    // those keep their values.
    void ReadPackedFlags(std::span<std::uint8_t> flags);
    // floor(k / 8) + 1 bytes into k flags.
    void ReadBitSet(std::span<std::uint8_t> bits);
    std::string ReadString();

    bool Failed() const { return failed_; }
    std::size_t Position() const { return position_; }
    // Bytes left; a reader checks a count read from the file against it
    // before making room for that many entries.
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    // The next `count` bytes, or an empty span once the data runs short.
    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint64_t ReadLittleEndian(std::size_t size);
    void UnpackFlags(std::span<const std::uint8_t> packed, std::span<std::uint8_t> flags);

    std::span<const std::uint8_t> bytes_;
    const char* source_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// The sum, modulo 2^64, of the body's whole 8-byte little-endian words; the
// last (size mod 8) bytes are not summed.
std::uint64_t AdditiveChecksum(std::span<const std::uint8_t> body);
// Whether the file ends in the checksum of what comes before it.
bool ChecksumMatches(std::span<const std::uint8_t> file);

}  // namespace qm
