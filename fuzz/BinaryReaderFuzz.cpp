// Reads arbitrary bytes as a run of save forms, each chosen by a byte of the
// input itself. No read may pass the end; a failed reader stays failed and
// reads nothing more; a value read whole writes back as the same bytes (a
// stored number, whose factor is drawn anew, as the same value).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "game/record/BinaryIO.h"
#include "game/record/Number.h"
#include "platform/Log.h"

namespace {

using namespace qm;

void Require(bool holds) {
    if (!holds) std::abort();
}

// The form as the writer makes it must be the bytes the reader just took.
template <class Write>
void RequireWritesBack(std::span<const std::uint8_t> taken, Write write) {
    BinaryWriter out;
    write(out);
    Require(std::ranges::equal(out.Bytes(), taken));
}

void ReadOneForm(BinaryReader& in, std::span<const std::uint8_t> data) {
    const std::uint8_t form = in.ReadUint8();
    const std::size_t start = in.Position();
    const auto taken = [&] { return data.subspan(start, in.Position() - start); };
    switch (form % 10) {
    case 0: {
        const std::int32_t value = in.ReadInt32();
        if (!in.Failed()) RequireWritesBack(taken(), [&](BinaryWriter& o) { o.WriteInt32(value); });
        break;
    }
    case 1: {
        const std::int16_t value = in.ReadInt16();
        if (!in.Failed()) RequireWritesBack(taken(), [&](BinaryWriter& o) { o.WriteInt16(value); });
        break;
    }
    case 2: {
        const double value = in.ReadDouble();
        if (!in.Failed()) RequireWritesBack(taken(), [&](BinaryWriter& o) { o.WriteDouble(value); });
        break;
    }
    case 3: {
        CNumber number;
        in.ReadNumber(number);
        BinaryWriter out;
        out.WriteNumber(number);
        BinaryReader again(out.Bytes());
        CNumber copy;
        again.ReadNumber(copy);
        Require(std::bit_cast<std::uint64_t>(copy.Get()) == std::bit_cast<std::uint64_t>(number.Get()));
        break;
    }
    case 4: {
        const std::string text = in.ReadString();
        if (!in.Failed()) RequireWritesBack(taken(), [&](BinaryWriter& o) { o.WriteString(text); });
        break;
    }
    case 5: {
        std::array<std::uint8_t, 24> flags{};
        in.ReadPackedFlags(flags);
        if (!in.Failed()) RequireWritesBack(taken(), [&](BinaryWriter& o) { o.WritePackedFlags(flags); });
        break;
    }
    case 6: {
        std::vector<std::uint8_t> bits(in.ReadUint8());
        in.ReadBitSet(bits);
        for (std::uint8_t bit : bits) Require(bit <= 1);
        break;
    }
    case 7:
        in.Skip(form / 10);
        break;
    case 8:
        in.ReadBool();
        break;
    default:
        in.ReadUint64();
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Most inputs run short; the log lines would only slow the run.
    SetLogSink([](LogLevel, const char*, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::span<const std::uint8_t> data(bytes, size);
    ChecksumMatches(data);

    BinaryReader in(data, "fuzz input");
    while (!in.Failed()) {
        ReadOneForm(in, data);
        Require(in.Position() <= size);
    }
    const std::size_t stoppedAt = in.Position();
    Require(in.ReadInt32() == 0 && in.ReadString().empty() && in.Failed() && in.Position() == stoppedAt);
    return 0;
}
