#include "OldSaveWriter.h"

#include <bit>
#include <cstring>
#include <string>

namespace qm::test {
namespace {

using namespace old_save;

// The game held in every file (the tests check these):
//   head: clock 12345.9 as a stored number, village level 7; lengths as the
//     current layout writes them, but 600 stock entries in version 0 and, in
//     version 1, 0 for the three slot and counter lengths (16 member slots,
//     8 bookmark slots and 9 counters then follow); spare number 3, village
//     experience 250, mine level 2; event variables 0 = 1 and 1 = 1 (the
//     village's welcome seen, the elder's gift taken) and 159 = 12;
//     option bytes 40 50 0 20 1 1 1 1 1 3 1 1.
//   The game is played in its first year (the clock's year 1000), as a game
//   of these versions writes one: its people were born some years before it,
//   its cards run from the first year, its achievements were reached between
//   the new game's clock 1800 and the save's.
//   party slot 0: "Ann", job 1, roster card 0, level 12, experience 34, birth
//     year 977, accessory 472 in slot 6 (two more slots of 999 where the file
//     keeps 16), values 1..5; slots 1..4 empty.
//   stock: item 599 holds 9; upgrade level of item 35 is 2 (of 4 stages); lost property: a
//     bag on map 12 (total 40, item 700 x 3, at 4,5, clock 2000); obtained
//     flag 10; place flag 3.
//   sort settings (from version 1): list 2 with filter 1 on and order 4.
//   job 0: CP 15; tactics slot 0 (condition 2, target 0, action 10, value 1);
//     one skill level more than its list (the last dropped), all 1; bookmark 0
//     with item 1 in slot 0 and its switch off. Other jobs: empty.
//   jobs 0, 1, 2, 3, 9 unlocked; help flag 100; event flag 5; counters 0 = 3,
//     8 = 6, 9 = 8 (absent where 9 are kept); name serial 17.
//   enemy kind 4: information piece 0, defeat count 300 (16 bits) or 70000,
//     points -2; region 10 marks its second enemy.
//   warp flag 12, region flag 11, place seen 20, map flag 33, status seen 40,
//     skill seen 41, auto skill seen 42; achievement 5 (clock 9000, level 3,
//     flag); roster card "Ann" (job 1, born 977, from year 1000, still
//     serving, highest level 12, from version 3 counter 2 and order icon 1)
//     and roster card "Cid" (job 0, born 979, in year 1000 only, highest
//     level 4, from version 3 counter 0 and no icon) with a death result
//     (clock 6000, place 7); statistics 321 enemies,
//     4500 walked, 999 damage, 2 special drops.
//   from version 1: consumable slot 0 holds item 574; macro 0 asks first and
//     zooms; schedule 0 watches type 3 with alarm 2, pauses, runs macro 0 on
//     start; 4 parties wiped out; second menu word 213; option bytes for words
//     14..20: 1 1 0 0 1 3 1; first map word 8; sub-tactics 3 flag 0; place 7's
//     map 5 x 3 with cells 0 and 14.
//   from version 3: order flag 9; bench record 0: "Bob", job 2, level 3,
//     born 981.
class Bytes {
public:
    void U8(std::uint8_t value) { out.push_back(value); }
    void I16(std::int16_t value) { Raw(static_cast<std::uint16_t>(value), 2); }
    void I32(std::int32_t value) { Raw(static_cast<std::uint32_t>(value), 4); }
    void U64(std::uint64_t value) { Raw(value, 8); }
    // A stored number held unmasked: factor 0 leaves the value's bits as they are.
    void Number(double value) {
        U64(std::bit_cast<std::uint64_t>(value));
        U8(0);
    }
    void Text(const std::string& text) {
        U8(static_cast<std::uint8_t>(text.size()));
        for (char c : text) U8(static_cast<std::uint8_t>(c));
    }
    // `count` flags packed 8 to a byte, the listed ones set.
    void Flags(int count, std::initializer_list<int> set) { Packed(count / 8, set); }
    void Packed(int bytes, std::initializer_list<int> set) {
        for (int j = 0; j < bytes; ++j) {
            std::uint8_t byte = 0;
            for (int flag : set)
                if (flag / 8 == j) byte = static_cast<std::uint8_t>(byte | 1u << (flag % 8));
            U8(byte);
        }
    }
    void Checksum() {
        std::uint64_t sum = 0;
        for (std::size_t at = 0; at + 8 <= out.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, out.data() + at, 8);  // little-endian machine
            sum += word;
        }
        U64(sum);
    }

    std::vector<std::uint8_t> out;

private:
    void Raw(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

struct Layout {
    int version;
    int stockLength;
    int memberSlots;  // as written
    int bookmarkSlots;
    int counters;
    std::int32_t headSlots;  // the three lengths in the head
    std::int32_t headBookmarks;
    std::int32_t headCounters;
};

Layout LayoutOf(int version) {
    if (version == 0) return {0, 600, 16, 16, 10, 14, 14, 10};
    if (version == 1) return {1, 1024, 16, 8, 9, 0, 0, 0};
    return {version, 1024, 14, 14, 10, 14, 14, 10};
}

void Head(Bytes& b, const Layout& l) {
    b.I32(l.version);
    b.Number(kClock);
    b.Number(kVillageLevel);
    b.I32(kMemberJob);
    for (int slot = 1; slot < 5; ++slot) b.I32(-1);
    for (std::int32_t length : {160, l.stockLength, 320, 512, 32, 352, 48, 600, 1024, 96, 512, 320, 512})
        b.I32(length);
    b.I32(l.headSlots);
    b.I32(l.headBookmarks);
    b.I32(l.headCounters);
    b.Number(3);
    b.Number(250);
    b.Number(2);
    // The village's welcome seen (0) and the elder's gift taken (1).
    for (int v = 0; v < 160; ++v) b.I32(v <= 1 ? 1 : v == 159 ? 12 : 0);
    for (int value : {40, 50, 0, 20, 1, 1, 1, 1, 1, 3, 1, 1}) b.U8(static_cast<std::uint8_t>(value));
}

void Equipment(Bytes& b, int slots, std::int32_t slotZero, std::int32_t slotSix) {
    for (int s = 0; s < slots; ++s) b.I32(s == 0 ? slotZero : s == 6 ? slotSix : s >= 14 ? 999 : 2048);
}

void Party(Bytes& b, const Layout& l) {
    b.U8(1);
    b.Text("Ann");
    b.Text("");
    b.I32(kMemberJob);
    b.I32(0);
    b.Number(12);
    b.Number(34);
    b.Number(977);
    Equipment(b, l.memberSlots, 2048, kMemberAccessory);
    for (int v = 1; v <= 5; ++v) b.Number(v);
    for (int slot = 1; slot < 5; ++slot) b.U8(0);
}

void Bag(Bytes& b, double total, std::int32_t map) {
    b.Number(total);
    b.I32(1);
    b.I32(700);
    b.Number(3);
    b.I32(map);
    b.I32(4);
    b.I32(5);
    b.I32(2000);
}

void Items(Bytes& b, const Layout& l) {
    for (int id = 0; id < l.stockLength; ++id) b.Number(id == kStockItem ? 9 : 0);
    for (int id = 0; id < 320; ++id) b.Number(id == 35 ? 2 : 0);
    b.I32(1);
    Bag(b, 40, 12);
    b.Flags(l.stockLength, {10});
    b.Flags(512, {3});
    if (l.version >= 1)
        for (int list = 0; list < 8; ++list) {
            b.Flags(8, list == 2 ? std::initializer_list<int>{1} : std::initializer_list<int>{});
            b.I32(list == 2 ? 4 : 0);
        }
}

void Tactics(Bytes& b, bool withSlot) {
    for (int s = 0; s < 16; ++s) {
        const bool used = withSlot && s == 0;
        b.I32(used ? 2 : -1);
        b.I32(used ? 0 : -1);
        b.I32(used ? 10 : -1);
        b.I32(1);
        b.U8(used ? 1 : 0);
    }
}

void Jobs(Bytes& b, const Layout& l, const OldSaveCatalogue& catalogue) {
    for (int job = 0; job < 32; ++job) {
        const bool first = job == 0;
        b.Number(first ? 15 : 0);
        Tactics(b, first);
        const int levels = first ? catalogue.jobZeroSkills + 1 : 0;
        b.I32(levels);
        for (int k = 0; k < levels; ++k) b.Number(1);
        for (int m = 0; m < 4; ++m) {
            const bool marked = first && m == 0;
            Equipment(b, l.bookmarkSlots, marked ? 1 : 2048, 2048);
            for (int s = 0; s < l.bookmarkSlots; ++s) b.U8(marked && s == 0 ? 0 : 1);
        }
        for (int m = 0; m < 4; ++m) Tactics(b, false);
    }
    b.Flags(32, {0, 1, 2, 3, 9});
    b.Flags(512, {100});
    b.Flags(32, {5});
    for (int c = 0; c < l.counters; ++c) b.I32(c == 0 ? 3 : c == 8 ? 6 : c == 9 ? 8 : 0);
    b.I32(17);
}

void Enemies(Bytes& b, const Layout& l, const OldSaveCatalogue& catalogue) {
    for (int kind = 0; kind < 352; ++kind) {
        const bool known = kind == kEnemyKind;
        b.Flags(200, known ? std::initializer_list<int>{0} : std::initializer_list<int>{});
        if (l.version <= 1) {
            b.I16(static_cast<std::int16_t>(known ? kOldDefeatCount : 0));
            b.I16(static_cast<std::int16_t>(known ? -2 : 0));
        } else {
            b.I32(known ? kDefeatCount : 0);
            b.I32(known ? -2 : 0);
        }
    }
    for (int region = 10; region < 48; ++region) {
        const int marks = region == 10 ? catalogue.regionTenEnemies : 0;
        b.I32(marks);
        b.Packed(marks / 8 + 1, marks >= 2 && region == 10 ? std::initializer_list<int>{1} : std::initializer_list<int>{});
    }
    b.Flags(48, {12});
    b.Flags(48, {11});
    b.Flags(600, {20});
    b.Flags(1024, {33});
    b.Flags(96, {40});
    b.Flags(512, {41});
    b.Flags(320, {42});
}

void History(Bytes& b, const Layout& l) {
    b.I32(1);
    b.I32(5);
    b.Number(9000);
    b.Number(3);
    b.U8(1);
    b.I32(2);
    b.Text("Ann");
    b.Text("");
    for (std::int32_t word : {kMemberJob, 977, 1000, -1, 12}) b.I32(word);
    if (l.version >= 3) {
        b.I32(2);
        b.I32(1);
    }
    b.I32(0);
    b.Text("Cid");
    b.Text("");
    for (std::int32_t word : {0, 979, 1000, 1000, 4}) b.I32(word);
    if (l.version >= 3) {
        b.I32(0);
        b.I32(-1);
    }
    b.I32(1);
    b.I32(254);
    b.Number(6000);
    b.Number(7);
    b.U8(0);
    b.I32(321);
    b.U64(std::bit_cast<std::uint64_t>(4500.0));
    b.I32(999);
    b.I32(2);
}

void MacrosAndSchedules(Bytes& b) {
    for (int slot = 0; slot < 10; ++slot) b.I32(slot == 0 ? 574 : 2048);
    for (int macro = 0; macro < 10; ++macro) {
        b.U8(macro == 0 ? 1 : 0);
        for (int f = 0; f < 6; ++f) {
            b.U8(1);
            b.I32(macro == 0 && f == 0 ? 7 : 0);
            b.U64(macro == 0 && f == 0 ? 1 : 0);
            b.U64(0);
        }
    }
    for (int s = 0; s < 8; ++s) {
        const bool first = s == 0;
        b.U8(1);
        b.I32(first ? 3 : 0);
        b.U64(0);
        b.U64(0);
        b.U8(0);
        b.U8(first ? 1 : 0);
        b.I16(first ? 2 : 0);
        b.I32(first ? 0 : -1);
        b.I32(-1);
    }
}

void LaterRecords(Bytes& b, const Layout& l) {
    MacrosAndSchedules(b);
    b.I32(4);
    b.I32(kSecondMenuWord);
    for (int value : {1, 1, 0, 0, 1, 3, 1}) b.U8(static_cast<std::uint8_t>(value));
    b.U8(0);
    b.I32(8);
    b.I32(64);
    for (int t = 0; t < 64; ++t) b.Flags(16, t == 3 ? std::initializer_list<int>{0} : std::initializer_list<int>{});
    for (int place = 0; place < 600; ++place) {
        if (place != 7) {
            b.I32(-1);
            continue;
        }
        b.I32(5);
        b.I32(3);
        b.Packed(15 / 8 + 1, {0, 14});
    }
    if (l.version < 3) return;
    b.Flags(96, {9});
    b.U8(1);
    b.Text("Bob");
    b.Text("");
    b.I32(kBenchJob);
    b.I32(-1);
    for (double number : {3.0, 4.0, 981.0, 0.0, 0.0, 0.0, 0.0, 0.0}) b.Number(number);
    for (int bench = 1; bench < 10; ++bench) b.U8(0);
}

}  // namespace

std::vector<std::uint8_t> WriteOldSave(int version, const OldSaveCatalogue& catalogue) {
    const Layout layout = LayoutOf(version);
    Bytes b;
    Head(b, layout);
    Party(b, layout);
    Items(b, layout);
    Jobs(b, layout, catalogue);
    Enemies(b, layout, catalogue);
    History(b, layout);
    if (version >= 1) LaterRecords(b, layout);
    b.Checksum();
    return b.out;
}

}  // namespace qm::test
