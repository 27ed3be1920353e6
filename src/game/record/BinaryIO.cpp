/*
 * Turns values into a growing byte vector and back, lowest byte first. The stream carries no type
 * marks, so reads must follow the order and widths of the writes. Every read goes through Take,
 * which moves the position and sets a lasting failure when the data runs short. The checksum goes
 * on after all other writes, and ChecksumMatches tests it on the whole file without a reader.
 */
#include "game/record/BinaryIO.h"

#include <bit>

#include "game/record/Number.h"
#include "platform/Cp932.h"
#include "platform/Log.h"

namespace qm {
namespace {

// An empty span gives 0, which is how a failed read comes to return 0. A span may hold at most 8
// bytes, or the shift would reach the width of the value.
std::uint64_t LoadLittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

// The longest head of the text that fits the length byte without splitting a
// two-byte character.
std::size_t SavedLength(std::string_view text) {
    if (text.size() <= kMaxSavedStringLength) return text.size();
    std::size_t end = 0;
    // Walks from the start because a byte's role depends on the one before it. After 254 one-byte
    // characters a two-byte one would end at 256, so the cut falls at 254.
    while (end < text.size()) {
        const std::size_t next = end + (IsCp932LeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1);
        if (next > kMaxSavedStringLength) break;
        end = next;
    }
    return end;
}

}  // namespace

void BinaryWriter::WriteInt16(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    WriteUint8(static_cast<std::uint8_t>(bits));
    WriteUint8(static_cast<std::uint8_t>(bits >> 8));
}

void BinaryWriter::WriteInt32(std::int32_t value) { WriteUint32(static_cast<std::uint32_t>(value)); }

void BinaryWriter::WriteUint32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) WriteUint8(static_cast<std::uint8_t>(value >> shift));
}

void BinaryWriter::WriteUint64(std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) WriteUint8(static_cast<std::uint8_t>(value >> shift));
}

void BinaryWriter::WriteDouble(double value) { WriteUint64(std::bit_cast<std::uint64_t>(value)); }

void BinaryWriter::WriteNumber(const CNumber& number) {
    const SavedNumber saved = number.SaveForm();
    WriteUint64(saved.heldBits);
    WriteUint8(static_cast<std::uint8_t>(saved.factor));
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteString(std::string_view text) {
    const std::size_t length = SavedLength(text);
    if (length < text.size())
        Log(LogLevel::Warning, "a text of %zu bytes is cut to %zu bytes to fit its length byte", text.size(), length);
    WriteUint8(static_cast<std::uint8_t>(length));
    WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), length});
}

// The sum is taken before its own 8 bytes are appended. It must be the last write, since
// ChecksumMatches looks for it in the final 8 bytes.
void BinaryWriter::AppendChecksum() { WriteUint64(AdditiveChecksum(bytes_)); }

void BinaryWriter::PackFlags(std::span<const std::uint8_t> flags, std::size_t byteCount) {
    for (std::size_t j = 0; j < byteCount; ++j) {
        std::uint8_t packed = 0;
        // The second test stops at the last flag: 10 flags in 2 bytes leave bits 2 to 7 of the
        // second byte 0.
        for (std::size_t i = 0; i < 8 && 8 * j + i < flags.size(); ++i)
            if (flags[8 * j + i] != 0) packed |= static_cast<std::uint8_t>(1u << i);
        WriteUint8(packed);
    }
}

std::span<const std::uint8_t> BinaryReader::Take(std::size_t count) {
    if (failed_) return {};
    // Comparing with what is left cannot overflow, as adding a huge count to the position could. A
    // short read takes nothing.
    if (count > Remaining()) {
        Log(LogLevel::Warning, "%s ends early: %zu bytes wanted at offset %zu, %zu left", source_, count, position_,
            Remaining());
        failed_ = true;
        return {};
    }
    const std::span<const std::uint8_t> taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

std::uint64_t BinaryReader::ReadLittleEndian(std::size_t size) { return LoadLittleEndian(Take(size)); }

std::uint8_t BinaryReader::ReadUint8() { return static_cast<std::uint8_t>(ReadLittleEndian(1)); }

bool BinaryReader::ReadBool() { return ReadUint8() != 0; }

std::int16_t BinaryReader::ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }

std::int32_t BinaryReader::ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }

std::uint32_t BinaryReader::ReadUint32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }

std::uint64_t BinaryReader::ReadUint64() { return ReadLittleEndian(8); }

double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadUint64()); }

void BinaryReader::ReadNumber(CNumber& number) {
    const std::uint64_t heldBits = ReadUint64();
    const auto factor = static_cast<std::int8_t>(ReadUint8());
    // Checked after both reads, so a number cut off before its factor is not half loaded.
    if (!failed_) number.Load({heldBits, factor});
}

void BinaryReader::Skip(std::size_t count) { Take(count); }

void BinaryReader::ReadPackedFlags(std::span<std::uint8_t> flags) {
    const std::size_t byteCount = flags.size() / 8;
    UnpackFlags(Take(byteCount), flags.first(byteCount * 8));
}

// Eight flags take 2 bytes, the second holding none of them, to match WriteBitSet.
void BinaryReader::ReadBitSet(std::span<std::uint8_t> bits) { UnpackFlags(Take(bits.size() / 8 + 1), bits); }

std::string BinaryReader::ReadString() {
    const std::span<const std::uint8_t> text = Take(ReadUint8());
    return {text.begin(), text.end()};
}

void BinaryReader::UnpackFlags(std::span<const std::uint8_t> packed, std::span<std::uint8_t> flags) {
    // After a failure the packed span is empty, and indexing it would read out of bounds.
    if (failed_) return;
    for (std::size_t k = 0; k < flags.size(); ++k) flags[k] = (packed[k / 8] >> (k % 8)) & 1;
}

std::uint64_t AdditiveChecksum(std::span<const std::uint8_t> body) {
    std::uint64_t sum = 0;
    for (std::size_t offset = 0; offset + 8 <= body.size(); offset += 8)
        sum += LoadLittleEndian(body.subspan(offset, 8));
    return sum;
}

bool ChecksumMatches(std::span<const std::uint8_t> file) {
    // Without this the unsigned subtraction would wrap for a file under 8 bytes.
    if (file.size() < kChecksumSize) return false;
    const std::size_t bodySize = file.size() - kChecksumSize;
    return AdditiveChecksum(file.first(bodySize)) == LoadLittleEndian(file.subspan(bodySize));
}

}  // namespace qm
