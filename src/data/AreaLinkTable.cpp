// The links between the areas' move points: ids 0 to 773, in blocks by the
// region of their first area (area A), the blocks in the order of the
// regions' areas; slots 774 to 1023 stay zero.
//
// Rows are typed in id order as designed: which area leads to which. The
// rows the design gives in full (the links between regions, the one-way
// links, the first village's exits) name their move points; the others take
// theirs by one rule:
// - Point 0 of an area is where it is reached: a link arrives at point 0 of
//   area B, or at B's lowest free point when point 0 is taken.
// - The onward exits of area A take its points from 1 up, the lowest free one
//   each, in link order.
// - A point that some row names is kept for that row; the rule passes over it.
// Within a block the rows go by area A, except where a later door of a lower
// area closes a loop (regions 3, 30 and 32).
//
// The grey altar is a maze of one-way doors: the hall 270 enters room 271
// (point 1 to point 0) and leads on to the sower's house; each of the rooms
// 271 to 290 has two to four doors, each leading one way to point 0 of
// another room, and rooms 271, 276, 281 and 286 lead back to the hall's
// point 1. So a room's point 0 and the hall's point 1 are where several links
// end, and looking one up finds the link that came first.
//
// The tower climbs by rule: area 443 point 1 leads to floor 1 point 0; floor n
// (area 443 + n) has kStairsUp[n - 1] stairs to floor n + 1, the j-th (from 0)
// from floor n's point a + j, where a is the number of stairs arriving on
// floor n, to floor n + 1's point j; floor 100 point 1 leads to the roof 551
// point 0, and the phantom arena 589 point 0 one way to the roof's point 6.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/AreaLinkTable.h"
#include "game/catalogue/AreaData.h"

namespace qm {
namespace {

constexpr std::int32_t kByRule = -1;

struct LinkRow {
    std::int32_t a;
    std::int32_t pointA;
    std::int32_t b;
    std::int32_t pointB;
    std::uint8_t oneWay;
};

constexpr LinkRow Way(std::int32_t a, std::int32_t b) { return {a, kByRule, b, kByRule, 0}; }
// A way that arrives at a point other than the rule's.
constexpr LinkRow WayTo(std::int32_t a, std::int32_t b, std::int32_t pointB) { return {a, kByRule, b, pointB, 0}; }
constexpr LinkRow Given(std::int32_t a, std::int32_t pointA, std::int32_t b, std::int32_t pointB) {
    return {a, pointA, b, pointB, 0};
}
constexpr LinkRow OneWay(std::int32_t a, std::int32_t pointA, std::int32_t b, std::int32_t pointB) {
    return {a, pointA, b, pointB, 1};
}

constexpr std::int32_t kMazeHall = 270;
constexpr std::int32_t kHallReturnPoint = 1;
constexpr LinkRow Door(std::int32_t room, std::int32_t to) { return {room, kByRule, to, 0, 1}; }
constexpr LinkRow DoorToHall(std::int32_t room) { return {room, kByRule, kMazeHall, kHallReturnPoint, 1}; }

// Links 0 to 608.
// clang-format off
constexpr LinkRow kRowsBelowTower[] = {
    // 始まりの村 フィーレス (0-6)
    Given(0, 0, 1, 0), Way(0, 2), Way(0, 3), Way(0, 4), Given(0, 4, 5, 0), Given(0, 5, 101, 0), Given(0, 6, 309, 0),
    // ラクリア平原 (7-18)
    Way(5, 6), Way(5, 7), Way(6, 8), Way(7, 9), Way(7, 10), Way(8, 11), Given(8, 2, 13, 0), Way(9, 12), Way(10, 12),
    Way(11, 12), Way(11, 9), Given(12, 3, 26, 0),
    // 騎士の村 クレンドル (19-24)
    Given(13, 1, 64, 0), Given(13, 2, 15, 0), Way(13, 14), Way(13, 556), Way(13, 561), Way(13, 562),
    // 騎士の修練場 (25-36)
    Way(15, 16), Way(15, 17), Way(15, 18), Way(16, 18), Way(18, 19), Way(19, 20), Way(20, 21), Way(21, 22),
    Way(21, 23), Way(21, 24), Way(24, 25), OneWay(25, 1, 21, 2),
    // ノクレシア湿原 (37-48)
    Way(26, 27), Way(26, 28), Way(26, 29), Way(28, 29), Way(28, 30), Way(29, 31), Given(30, 1, 35, 0), Way(31, 32),
    Way(31, 33), Way(32, 34), Given(33, 1, 37, 0), Given(34, 1, 84, 0),
    // 魔術師の村 ナーナ (49-53)
    Way(35, 36), Way(35, 552), Way(35, 557), Way(35, 558), Given(35, 2, 51, 0),
    // ドーニア鉄鉱山 (54-71)
    Way(37, 38), Way(38, 39), Way(39, 40), Way(39, 43), Way(40, 41), Way(40, 45), Way(40, 42), Given(42, 1, 318, 2),
    Way(43, 44), Way(43, 46), Way(43, 47), Way(45, 48), Way(47, 39), Way(48, 49), Way(49, 50), Way(49, 50),
    Way(49, 50), Way(49, 50),
    // 魔法使いの森 (72-88)
    Way(51, 52), Way(51, 53), Way(52, 54), Way(53, 55), Way(54, 55), Way(55, 56), Way(55, 57), Way(55, 58),
    Way(55, 59), Way(55, 60), Way(56, 57), Way(57, 60), WayTo(59, 590, 1), Way(59, 61), Way(60, 61),
    Given(61, 1, 63, 0), Given(61, 2, 62, 0),
    // ドルトック荒野 (89-99)
    Way(64, 65), Way(64, 66), Way(65, 67), Way(66, 67), Way(66, 68), Way(67, 69), Way(68, 70), Given(68, 2, 226, 0),
    Way(69, 70), Given(69, 2, 71, 0), Given(70, 2, 72, 0),
    // 未開の村 ディンデダン (100-104)
    Way(71, 570), Given(570, 1, 225, 0), Way(71, 560), Way(71, 580), Way(71, 592),
    // クロボーの巣 (105-117)
    Way(72, 73), Way(73, 74), Way(73, 76), Way(74, 75), Way(74, 79), Way(74, 77), Way(74, 80), Way(76, 80),
    Way(77, 78), Way(78, 82), Way(80, 81), Way(80, 82), Way(82, 83),
    // ノクレース城跡 (118-135)
    Way(84, 85), Way(85, 86), Way(85, 89), Way(85, 92), Way(85, 90), Way(90, 91), Way(90, 98), Way(92, 87),
    Way(92, 88), Way(92, 93), Way(92, 94), Way(92, 95), Way(95, 96), Way(95, 97), Way(98, 99), Way(99, 100),
    Way(99, 100), Given(100, 1, 305, 0),
    // セベリア海 (136-150)
    Way(101, 102), Way(101, 103), Way(102, 104), Way(103, 104), Way(103, 105), Way(104, 106), Way(105, 107),
    Way(105, 331), Way(106, 108), Way(106, 109), Way(107, 108), Way(107, 109), Given(107, 2, 116, 0),
    Given(108, 1, 110, 0), Given(109, 2, 138, 0),
    // 海賊の砦 (151-157)
    Way(110, 111), Way(111, 112), Way(111, 588), Way(112, 113), Way(113, 114), Way(114, 115),
    OneWay(115, 1, 110, 2),
    // ベルルーグ海岸 (158-170)
    Way(116, 117), Way(116, 118), Way(116, 581), Way(116, 119), Given(117, 1, 125, 0), Way(118, 120), Way(119, 121),
    Given(120, 1, 153, 0), Way(121, 122), Way(121, 123), Way(122, 124), Way(123, 124), Given(124, 2, 196, 0),
    // 学問の村 サヴァリド (171-178)
    Given(125, 1, 127, 0), Way(125, 126), Way(125, 564), Way(125, 565), Way(125, 574), Way(125, 126), Way(126, 544),
    Way(126, 563),
    // 古代図書館 (179-190)
    Way(127, 128), Way(127, 131), Way(127, 132), Way(128, 129), Way(128, 130), Way(129, 132), Way(130, 133),
    Way(133, 134), Way(134, 135), Way(135, 136), Way(136, 137), Way(136, 131),
    // ミラニス水上遺跡 (191-207)
    Way(138, 139), Way(139, 140), Way(139, 142), Way(142, 141), Way(142, 143), Way(142, 144), Way(142, 145),
    Way(144, 146), Way(144, 148), Way(144, 150), Way(145, 147), Way(146, 147), Way(147, 149), Way(147, 152),
    Way(149, 150), Way(150, 151), Way(150, 152),
    // セントティル丘陵 (208-227)
    Way(153, 154), Way(153, 156), Way(154, 155), Way(154, 157), Way(155, 158), Way(156, 157), Given(155, 2, 163, 0),
    Way(157, 159), Way(157, 160), Way(158, 162), Way(159, 162), Way(160, 161), Way(160, 566), Way(161, 567),
    Way(162, 161), Given(161, 2, 209, 0), Way(553, 554), Way(553, 555), Way(554, 555), Way(566, 553),
    // バルアル銀山 (228-237)
    Way(163, 164), Way(164, 165), Way(164, 166), Way(165, 167), Way(165, 169), Way(166, 168), Way(166, 170),
    Way(170, 171), Way(170, 172), Way(171, 172),
    // 白の神殿 (238-250)
    Way(62, 174), Way(174, 175), Way(174, 176), Way(175, 177), Way(175, 179), Way(176, 178), Way(176, 180),
    Way(179, 181), Way(179, 183), Way(180, 182), Way(180, 184), Way(183, 173), Way(184, 173),
    // 黒の神殿 (251-262)
    Way(63, 186), Way(186, 187), Way(186, 190), Way(187, 188), Way(187, 189), Way(190, 191), Way(190, 192),
    Way(190, 194), Way(191, 193), Way(192, 194), Way(194, 195), Way(194, 185),
    // ノイス氷原 (263-280)
    Way(196, 197), Way(196, 568), Way(197, 198), Way(197, 199), Way(198, 200), Way(199, 200), Way(199, 201),
    Way(200, 202), Way(200, 203), Way(201, 203), Way(202, 204), Way(203, 204), Way(203, 205), Way(203, 206),
    Way(204, 205), Given(204, 1, 207, 0), Way(205, 206), Given(206, 2, 208, 0),
    // フィーラ諸島 (281-294)
    Way(209, 210), Way(209, 212), Way(210, 211), Way(210, 213), Way(210, 214), Given(211, 1, 220, 0), Way(212, 215),
    Way(213, 214), Way(214, 216), Way(215, 217), Way(216, 224), Way(217, 218), Given(218, 0, 219, 1),
    Given(218, 1, 443, 0),
    // 最果ての村 ナナツボシ (295-299)
    Way(220, 221), Way(221, 222), Way(221, 223), Given(221, 3, 291, 0), Way(221, 569),
    // ティトニーノ大砂漠 (300-313)
    Way(225, 227), Way(225, 572), Way(226, 228), Way(227, 228), Way(227, 229), Way(228, 230), Way(229, 231),
    Way(230, 571), Way(230, 232), Way(231, 232), Way(231, 233), Given(232, 2, 236, 0), Way(233, 234),
    Given(234, 1, 270, 0),
    // 砂の王墓 (314-325)
    Way(236, 237), Way(237, 238), Way(237, 239), Way(239, 240), Way(239, 242), Way(239, 244), Way(239, 247),
    Way(239, 241), Way(242, 243), Way(244, 245), Way(244, 246), Way(247, 248),
    // 氷水晶の塔 (326-359)
    Way(207, 249), Way(207, 261), Way(207, 262), Way(249, 250), Way(249, 549), Way(250, 251), Way(250, 257),
    Way(251, 252), Way(251, 252), Way(252, 253), Way(253, 254), Way(253, 254), Way(254, 255), Way(254, 259),
    Way(255, 256), Way(255, 256), Way(256, 260), Way(257, 262), Way(258, 264), Way(259, 266), Way(260, 268),
    Way(262, 263), Way(263, 264), Way(263, 264), Way(264, 265), Way(265, 266), Way(265, 266), Way(266, 267),
    Way(267, 268), Way(268, 269), Way(269, 207), Way(549, 550), Way(550, 261), Way(207, 258),
    // 灰色の祭壇 (360-422)
    OneWay(270, 1, 271, 0), Given(270, 2, 587, 0), DoorToHall(271), Door(271, 272), Door(271, 280), Door(272, 273),
    Door(272, 277), Door(272, 283), Door(273, 274), Door(274, 275), Door(274, 272), Door(274, 288), Door(275, 276),
    Door(276, 277), Door(276, 273), Door(277, 278), Door(277, 284), Door(277, 271), Door(277, 283), Door(278, 279),
    Door(278, 287), Door(279, 280), Door(279, 275), Door(279, 283), Door(280, 281), Door(280, 277), Door(280, 286),
    Door(280, 279), Door(281, 282), Door(281, 274), Door(282, 283), Door(282, 288), Door(283, 284), Door(283, 272),
    Door(283, 287), Door(284, 285), Door(284, 279), Door(284, 283), Door(284, 282), Door(285, 286), Door(285, 279),
    Door(286, 287), Door(286, 281), Door(287, 288), Door(287, 273), Door(287, 284), Door(287, 276), Door(288, 289),
    Door(288, 271), Door(288, 283), Door(289, 290), Door(289, 278), Door(289, 285), Door(290, 271), Door(290, 279),
    Door(290, 287), DoorToHall(276), Door(272, 275), Door(273, 279), Door(274, 278), Door(275, 282),
    DoorToHall(281), DoorToHall(286),
    // 四天院 (423-435)
    Way(291, 292), Way(292, 293), Way(292, 294), Way(292, 295), Way(292, 297), Way(292, 299), Way(292, 301),
    Way(295, 296), Way(297, 298), Way(299, 300), Way(301, 302), Way(302, 303), Way(302, 304),
    // 悪魔都市ディーモニア (436-453)
    Way(305, 306), Way(305, 307), Way(306, 307), Way(307, 308), Way(308, 309), Way(308, 310), Way(308, 311),
    Way(308, 314), Way(308, 316), Way(309, 311), Given(311, 2, 332, 0), Way(311, 312), Way(312, 313), Way(313, 314),
    Way(314, 315), Way(315, 317), Way(316, 317), Given(316, 2, 318, 0),
    // 魔王城 (454-478)
    Way(318, 319), Way(318, 323), Way(319, 320), Way(319, 321), Way(319, 322), Way(319, 323), Way(321, 325),
    Way(321, 327), Way(322, 325), Way(322, 328), Way(323, 324), Way(324, 327), Way(325, 326), Way(326, 327),
    Way(326, 328), Way(326, 329), Way(327, 329), Way(328, 329), Way(329, 330), Way(330, 576), Way(576, 577),
    Way(577, 578), Way(577, 579), Way(578, 579), Way(579, 330),
    // セベリア海 (479)
    Given(331, 1, 333, 0),
    // ハーザック高地 (480-494)
    Way(332, 334), Way(332, 335), Way(333, 334), Way(333, 582), Way(334, 336), Way(335, 337), Way(337, 338),
    Way(338, 339), Given(338, 2, 343, 0), Way(339, 340), Way(339, 341), Way(340, 342), Given(340, 1, 346, 0),
    Way(341, 342), Given(341, 2, 370, 0),
    // ミスリル山 (495-510)
    Way(346, 347), Way(346, 348), Way(348, 349), Way(349, 350), Way(349, 351), Way(350, 583), Way(351, 352),
    Way(352, 353), Way(352, 355), Way(353, 354), Way(354, 357), Way(355, 356), Way(356, 357), Way(357, 358),
    Way(357, 584), Way(583, 584),
    // 竜の村 ハンダバ (511-514)
    Way(343, 344), Given(343, 2, 345, 0), Way(343, 591), Given(344, 1, 359, 0),
    // マルゴー活火山 (515-516)
    Way(345, 400), Way(345, 401),
    // 竜神迷宮 (517-524)
    Way(359, 360), Way(360, 365), Way(360, 366), Way(360, 367), Way(360, 368), Way(366, 368), Way(368, 369),
    Way(369, 368),
    // サンゲイト山脈 (525-539)
    Way(370, 371), Way(370, 585), Way(371, 372), Way(371, 373), Way(372, 374), Way(373, 374), Way(373, 379),
    Way(374, 375), Way(375, 376), Way(376, 377), Way(377, 378), Way(377, 380), Way(378, 586), Given(378, 1, 381, 0),
    Way(380, 377),
    // 天空の村 レラ (540-542)
    Way(381, 382), Given(381, 2, 383, 0), Given(381, 3, 430, 0),
    // セレスティア天上宮 (543-559)
    Way(383, 384), Way(384, 385), Way(385, 386), Way(385, 392), Way(385, 396), Way(385, 393), Way(385, 397),
    Way(386, 387), Way(386, 388), Way(387, 389), Way(387, 391), Way(388, 390), Way(388, 391), Way(391, 394),
    Way(391, 398), Way(393, 395), Way(397, 399),
    // マルゴー活火山 (560-574)
    Way(400, 403), Way(400, 404), Way(401, 402), Way(401, 408), Way(402, 405), Way(403, 406), Way(404, 405),
    Way(404, 406), Way(405, 407), Way(406, 409), Way(407, 409), Way(408, 410), Way(409, 411), Way(409, 412),
    Way(410, 413),
    // 死霊術研究所跡 (575-593)
    Way(208, 414), Way(414, 415), Way(414, 416), Way(415, 417), Way(416, 420), Way(416, 422), Way(417, 418),
    Way(418, 419), Way(418, 426), Way(419, 421), Way(422, 423), Way(423, 424), Way(424, 425), Way(424, 418),
    Way(425, 421), Way(426, 427), Way(426, 428), Way(428, 429), Way(429, 420),
    // 世界樹 (594-608)
    Way(430, 431), Way(430, 432), Way(431, 433), Way(431, 434), Way(432, 434), Way(433, 435), Way(433, 436),
    Way(433, 438), Way(433, 437), Way(435, 436), Way(438, 439), Way(438, 440), Way(439, 441), Way(440, 441),
    Way(441, 442),
};

// Links 771 to 773.
constexpr LinkRow kTutorialRows[] = {
    // チュートリアル (771-773)
    Given(545, 1, 546, 0), Given(546, 1, 547, 0), Given(547, 1, 548, 0),
};
// clang-format on

constexpr std::int32_t kTowerGate = 443;  // floor n is area kTowerGate + n
constexpr std::int32_t kTowerRoof = 551;
constexpr std::int32_t kPhantomArena = 589;
constexpr std::int32_t kArenaArrival = 6;

// Stairs up from floors 1 to 99, ten floors a group.
constexpr std::string_view kStairsUp =
    "1222422212" "2224222212" "2222422212" "2224222222" "2222411111"
    "1111211111" "1111211111" "1111261111" "1111211111" "111111111";
static_assert(kStairsUp.size() == 99);

constexpr std::size_t TowerLinkCount() {
    std::size_t stairs = 0;
    for (char count : kStairsUp) stairs += static_cast<std::size_t>(count - '0');
    return stairs + 3;  // the gate's way in, the roof, the arena
}
static_assert(std::size(kRowsBelowTower) + TowerLinkCount() + std::size(kTutorialRows) == kAreaLinkCount);

std::vector<LinkRow> TowerRows() {
    std::vector<LinkRow> rows{Given(kTowerGate, 1, kTowerGate + 1, 0)};
    std::int32_t arriving = 1;
    for (std::size_t index = 0; index < kStairsUp.size(); ++index) {
        const std::int32_t floor = kTowerGate + 1 + static_cast<std::int32_t>(index);
        const std::int32_t stairs = kStairsUp[index] - '0';
        for (std::int32_t stair = 0; stair < stairs; ++stair)
            rows.push_back(Given(floor, arriving + stair, floor + 1, stair));
        arriving = stairs;
    }
    rows.push_back(Given(kTowerGate + 100, 1, kTowerRoof, 0));
    rows.push_back(OneWay(kPhantomArena, 0, kTowerRoof, kArenaArrival));
    return rows;
}

std::vector<LinkRow> AllRows() {
    std::vector<LinkRow> rows(std::begin(kRowsBelowTower), std::end(kRowsBelowTower));
    const std::vector<LinkRow> tower = TowerRows();
    rows.insert(rows.end(), tower.begin(), tower.end());
    rows.insert(rows.end(), std::begin(kTutorialRows), std::end(kTutorialRows));
    return rows;
}

// The move points of every area: the ones some row names, and the ones taken
// so far in link order.
class MovePoints {
public:
    explicit MovePoints(const std::vector<LinkRow>& rows) {
        for (const LinkRow& row : rows) {
            if (row.pointA != kByRule) Mark(named_, row.a, row.pointA);
            if (row.pointB != kByRule) Mark(named_, row.b, row.pointB);
        }
    }

    // The named point, or the lowest point from `first` up that is neither
    // taken nor named; taken from now on.
    std::int32_t Take(std::int32_t area, std::int32_t point, std::int32_t first) {
        if (point == kByRule) {
            point = first;
            while (point < kMovePointCount && (IsMarked(taken_, area, point) || IsMarked(named_, area, point)))
                ++point;
        }
        Mark(taken_, area, point);
        return point;
    }

private:
    using Marks = std::array<std::uint8_t, kPlaceCount>;  // one bit per move point

    static void Mark(Marks& marks, std::int32_t area, std::int32_t point) {
        marks[static_cast<std::size_t>(area)] |= static_cast<std::uint8_t>(1u << point);
    }
    static bool IsMarked(const Marks& marks, std::int32_t area, std::int32_t point) {
        return (marks[static_cast<std::size_t>(area)] >> point & 1u) != 0;
    }

    Marks named_{};
    Marks taken_{};
};

constexpr std::int32_t kFirstExit = 1;
constexpr std::int32_t kArrival = 0;

}  // namespace

void LinkAllAreas() {
    g_AreaLinkTable = {};
    const std::vector<LinkRow> rows = AllRows();
    MovePoints points(rows);
    for (std::size_t id = 0; id < rows.size(); ++id) {
        const LinkRow& row = rows[id];
        const std::int32_t pointA = points.Take(row.a, row.pointA, kFirstExit);
        const std::int32_t pointB = points.Take(row.b, row.pointB, kArrival);
        LinkAreas(g_AreaTable[static_cast<std::size_t>(row.a)], g_AreaLinkTable[id], static_cast<std::int32_t>(id),
                  pointA, g_AreaTable[static_cast<std::size_t>(row.b)], pointB, row.oneWay);
    }
}

}  // namespace qm
