/*
 * Checks the byte forms that BinaryWriter produces, that BinaryReader takes them back, and the
 * checksum at the end of a file. The first tests compare single values with exact bytes. The later
 * ones share SampleRecord, a list of fields that each know how to write themselves and how to
 * check their own reading. The fields carry no tags in the stream, so they must be read in the
 * order they were written.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "game/record/BinaryIO.h"
#include "game/record/Number.h"
#include "support/LogCapture.h"

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs one write on a fresh writer, so the result holds the bytes of that value alone.
Bytes Written(const std::function<void(BinaryWriter&)>& write) {
    BinaryWriter out;
    write(out);
    return out.Bytes();
}

TEST(BinaryIOTest, WritesTheSaveForms) {
    // Flags 0 and 3 give 0x01 + 0x08 = 0x09 in the first byte; flags 9 and 15 are bits 1 and 7 of
    // the second, 0x02 + 0x80 = 0x82.
    std::array<std::uint8_t, 16> flags{};
    for (int set : {0, 3, 9, 15}) flags[static_cast<std::size_t>(set)] = 1;
    // Bits 0, 8 and 12 are set: 0x01, then 0x01 + 0x10 = 0x11.
    const Bytes thirteenBits = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1};
    // A multiple of eight still gets the extra byte: 16 / 8 + 1 = 3, the last one zero.
    const Bytes sixteenBits(16, 1);
    struct Case {
        const char* name;
        std::function<void(BinaryWriter&)> write;
        Bytes expected;
    } const cases[] = {
        {"int32", [](BinaryWriter& o) { o.WriteInt32(-2); }, {0xfe, 0xff, 0xff, 0xff}},
        {"uint32", [](BinaryWriter& o) { o.WriteUint32(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
        {"int16", [](BinaryWriter& o) { o.WriteInt16(-2); }, {0xfe, 0xff}},
        {"bool", [](BinaryWriter& o) { o.WriteBool(true); }, {1}},
        {"double", [](BinaryWriter& o) { o.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xf0, 0x3f}},
        {"flag 8j + i is bit i of byte j", [&](BinaryWriter& o) { o.WritePackedFlags(flags); }, {0x09, 0x82}},
        // A bit set of k flags takes floor(k / 8) + 1 bytes.
        {"13 bits", [&](BinaryWriter& o) { o.WriteBitSet(thirteenBits); }, {0x01, 0x11}},
        {"16 bits", [&](BinaryWriter& o) { o.WriteBitSet(sixteenBits); }, {0xff, 0xff, 0x00}},
        {"no bits", [](BinaryWriter& o) { o.WriteBitSet({}); }, {0x00}},
        {"string", [](BinaryWriter& o) { o.WriteString("ab"); }, {2, 'a', 'b'}},
        {"empty string", [](BinaryWriter& o) { o.WriteString(""); }, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.name;
}

// The length is saved in a single byte in front of the text, so 255 bytes is the most a string can
// keep.
TEST(BinaryIOTest, CutsALongTextAtTheLastWholeCharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t saved;
    } const cases[] = {
        {"255 bytes fit", std::string(255, 'a'), 255},
        {"one byte too many", std::string(256, 'a'), 255},
        {"two-byte characters", [] {
             // At two bytes a character this text has 300 bytes. Byte 255 would be the first half
             // of character 128, so 127 characters, 254 bytes, are kept.
             std::string text;
             for (int i = 0; i < 150; ++i) text += "名";
             return text;
         }(), 254},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        const Bytes bytes = Written([&](BinaryWriter& o) { o.WriteString(c.text); });
        BinaryReader in(bytes);
        EXPECT_EQ(in.ReadString(), c.text.substr(0, c.saved)) << c.name;
        EXPECT_EQ(in.Remaining(), 0u) << c.name;
        // The warning is expected exactly when something was lost; a text of 255 bytes must stay
        // silent.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "cut"), c.saved < c.text.size()) << c.name;
    }
}

// Unlike a bit set, packed flags take only whole bytes: 13 / 8 = 1, so the second byte stays
// unread.
TEST(BinaryIOTest, PackedFlagsLeaveTheFlagsPastTheWholeBytesAlone) {
    const Bytes bytes = {0xff, 0x00};
    BinaryReader in(bytes);
    std::array<std::uint8_t, 13> flags{};
    // Neither 0 nor 1, so a flag left alone can be told from one that was read.
    flags.fill(7);
    in.ReadPackedFlags(flags);  // one byte: flags 0..7
    EXPECT_EQ(flags, (std::array<std::uint8_t, 13>{1, 1, 1, 1, 1, 1, 1, 1, 7, 7, 7, 7, 7}));
    EXPECT_EQ(in.Position(), 1u);
}

// The checksum sums whole 8-byte words only.
TEST(BinaryIOTest, ChecksumSumsWholeLittleEndianWords) {
    // The two words are 0x8000000000000001 and 0x8000000000000002. Their sum is 2^64 + 3, which
    // leaves 3 in 64 bits.
    const Bytes body = {1, 0, 0, 0, 0, 0, 0, 0x80, 2, 0, 0, 0, 0, 0, 0, 0x80, 0xaa, 0xbb};
    EXPECT_EQ(AdditiveChecksum(body), 3u);  // the top bits wrap; the last two bytes are not summed

    BinaryWriter out;
    out.WriteBytes(body);
    out.AppendChecksum();
    Bytes file = out.Bytes();
    EXPECT_TRUE(ChecksumMatches(file));
    // The changed byte lies in the first summed word; a change in a tail that is not summed would
    // not alter the sum.
    file[3] ^= 0x10;
    EXPECT_FALSE(ChecksumMatches(file));
    // Shorter than a single word, this must be refused rather than read past its end.
    EXPECT_FALSE(ChecksumMatches(Bytes{1, 2, 3}));
}

// One field of the sample record: how it is written, and whether a read gives
// it back.
struct SampleField {
    const char* name;
    std::function<void(BinaryWriter&)> write;
    // Has to consume just the bytes that write produced, because the next field starts where this
    // one stops.
    std::function<bool(BinaryReader&)> readsBack;
};

const std::array<std::uint8_t, 16> kSampleFlags = {1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1};
// Eleven flags, so the last three fall into a second byte that is only partly used.
const Bytes kSampleBits = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};

// Each value must differ from what a failed read leaves behind, or the truncation test would take
// a cut field for a whole one. That is why the bool is true and the string is not empty. The
// negative numbers and 4000000000, which is above the signed range, also show a wrong sign on
// reading.
std::vector<SampleField> SampleRecord() {
    return {
        {"int32", [](BinaryWriter& o) { o.WriteInt32(-123456); },
         [](BinaryReader& i) { return i.ReadInt32() == -123456; }},
        {"uint8", [](BinaryWriter& o) { o.WriteUint8(200); }, [](BinaryReader& i) { return i.ReadUint8() == 200; }},
        {"int16", [](BinaryWriter& o) { o.WriteInt16(-300); }, [](BinaryReader& i) { return i.ReadInt16() == -300; }},
        {"uint32", [](BinaryWriter& o) { o.WriteUint32(4000000000u); },
         [](BinaryReader& i) { return i.ReadUint32() == 4000000000u; }},
        {"double", [](BinaryWriter& o) { o.WriteDouble(-2.501); },
         [](BinaryReader& i) { return i.ReadDouble() == -2.501; }},
        {"stored number",
         [](BinaryWriter& o) {
             CNumber n;
             n.Set(9999999);
             o.WriteNumber(n);
         },
         [](BinaryReader& i) {
             CNumber n;
             n.Set(-1);  // a failed read leaves it as it was
             i.ReadNumber(n);
             return n.Get() == 9999999;
         }},
        {"bool", [](BinaryWriter& o) { o.WriteBool(true); }, [](BinaryReader& i) { return i.ReadBool(); }},
        {"packed flags", [](BinaryWriter& o) { o.WritePackedFlags(kSampleFlags); },
         [](BinaryReader& i) {
             // Starts all zero, which differs from the sample, so a read that fails cannot pass by
             // chance.
             std::array<std::uint8_t, 16> flags{};
             i.ReadPackedFlags(flags);
             return flags == kSampleFlags;
         }},
        {"bit set", [](BinaryWriter& o) { o.WriteBitSet(kSampleBits); },
         [](BinaryReader& i) {
             // The saved form does not hold the number of flags; the reader takes it from the size
             // of this vector, which must therefore match the one written.
             Bytes bits(kSampleBits.size());
             i.ReadBitSet(bits);
             return bits == kSampleBits;
         }},
        {"string", [](BinaryWriter& o) { o.WriteString("名前"); },
         [](BinaryReader& i) { return i.ReadString() == "名前"; }},
        {"uint64", [](BinaryWriter& o) { o.WriteUint64(0x0123456789abcdef); },
         [](BinaryReader& i) { return i.ReadUint64() == 0x0123456789abcdef; }},
    };
}

TEST(BinaryIOTest, ReadsBackWhatItWrote) {
    const std::vector<SampleField> fields = SampleRecord();
    BinaryWriter out;
    for (const SampleField& field : fields) field.write(out);
    BinaryReader in(out.Bytes());
    for (const SampleField& field : fields) EXPECT_TRUE(field.readsBack(in)) << field.name;
    EXPECT_FALSE(in.Failed());
    // Nothing left over means that every field read as many bytes as it had written.
    EXPECT_EQ(in.Remaining(), 0u);
}

// Cut anywhere, the file reads whole up to the cut field, which fails and is
// reported once; every field after it fails too, and nothing is read past the cut.
TEST(BinaryIOTest, RefusesTruncationAtEveryFieldBoundary) {
    const std::vector<SampleField> fields = SampleRecord();
    BinaryWriter out;
    // ends[f] is the offset just past field f: 4 after the int32, 5 after the uint8, 7 after the
    // int16.
    std::vector<std::size_t> ends;
    for (const SampleField& field : fields) {
        field.write(out);
        ends.push_back(out.Bytes().size());
    }
    // Stops one byte short of the full length, so at least the last field is cut in every round
    // and the single warning is always due.
    for (std::size_t cut = 0; cut < out.Bytes().size(); ++cut) {
        test::LogCapture log;
        BinaryReader in(std::span(out.Bytes()).first(cut), "sample");
        for (std::size_t f = 0; f < fields.size(); ++f) {
            // With a cut at 6 the uint8 ends at 5 and is whole, while the int16 ends at 7 and is
            // not. One byte is then left that the later bool would fit into, yet it must fail as
            // well: the failure sticks.
            const bool whole = ends[f] <= cut;
            const bool readBack = fields[f].readsBack(in);
            EXPECT_EQ(readBack, whole) << fields[f].name << " cut at " << cut;
            EXPECT_EQ(in.Failed(), !whole) << fields[f].name << " cut at " << cut;
            EXPECT_LE(in.Position(), cut);
        }
        EXPECT_EQ(log.lines.size(), 1u) << "cut at " << cut;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "sample ends early")) << "cut at " << cut;
    }
}

}  // namespace
}  // namespace qm
