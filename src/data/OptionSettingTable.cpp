// The rows of the settings screen.
//
// Every row is fixed: typed as designed, nothing generated. Rows 0 to 18 are
// the settings, row 19 stays a default row. Settings are numbered from 0
// within the game record's block of option words (setting 12, the battle's
// own word, has no row). Kinds: 1 music volume slider, 2 sound-effect volume
// slider, 3 slider, 4 choice group. A choice group's packed word holds the
// choices a line in its low byte, 0x100 when the first choice stores the
// highest value, 0x200 for the second check-box style.
#include <cstdint>
#include <initializer_list>

#include "data/DataTables.h"
#include "game/catalogue/OptionSettingData.h"
#include "game/record/GameRecord.h"

namespace qm {
namespace {

// The game record numbers its option words from 1.
std::int32_t* Setting(int setting) { return &g_GameRecord.OptionWord(setting + 1); }

void Option(std::int32_t row, const char* name, int setting, std::int32_t kind, std::uint32_t packed,
            std::initializer_list<const char*> choices = {}) {
    g_OptionTable[static_cast<std::size_t>(row)] = COptionSettingData(name, row, Setting(setting), packed, kind, choices);
}

}  // namespace

void InitOptionSettingTable() {
    g_OptionTable.fill(COptionSettingData{});
    Option( 0, "BGM音量",          0, 1, 0);
    Option( 1, "SE音量",           1, 2, 0);
    Option( 2, "オートカメラ",     13, 3, 0x305005A);
    Option( 3, "スクロール方式",   14, 4, 0x303, {"マウス", "キーボード", "併用"});
    Option( 4, "歩調合せ",          4, 4, 0x102, {"する", "しない"});
    Option( 5, "HPバーの表示",     15, 4, 0x102, {"する", "しない"});
    Option( 6, "ターゲットアロー",  8, 4, 0x203, {"すべて表示", "敵からのみ", "表示しない"});
    Option( 7, "行動時ウェイト",   11, 4, 0x303, {"全て", "敵行動のみ", "無効"});
    Option( 8, "行動の強調",       17, 4, 0x303, {"全て", "敵行動のみ", "無効"});
    Option( 9, "オートセーブ",      5, 4, 0x102, {"する", "しない"});
    Option(10, "ヘルプ文",          2, 4, 0x102, {"簡易", "詳細"});
    Option(11, "文字スピード",     18, 3, 4);
    Option(12, "ログ表示数",        3, 3, 30);
    Option(13, "ログ表示名",        7, 4, 2,     {"個人名", "クラス名"});
    Option(14, "加入レベル",       10, 4, 2,     {"常に最高Lv", "毎回選択"});
    Option(15, "加入年齢",          9, 4, 0x203, {"常に15才", "常に20才", "毎回選択"});
    Option(16, "自動装備",          6, 4, 0x303, {"前回の変更", "お気に入り１", "しない"});
    Option(17, "地図のトップ",     16, 4, 0x203, {"世界地図", "地域図", "エリア図"});
    Option(18, "簡易マップ",       19, 4, 0x102, {"表示する", "表示しない"});
}

}  // namespace qm
