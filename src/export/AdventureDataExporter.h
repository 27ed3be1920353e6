#pragma once
// The adventure-record export: a small static web site written from a
// snapshot of the play-through (the frameset "冒険データ.html" and the folder
// "冒険データ" in the game folder). One exporter serves one run: the menu makes
// it from a snapshot, calls Step once a frame until it is done, and drops it.
// The pages fill cross-reference tables for later pages (which classes and
// equipment give which skill, which equipment uses which material, where a
// material comes from), so the steps run in a fixed order.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/ExportFileWriter.h"
#include "export/ExportPage.h"
#include "export/ExportSnapshot.h"
#include "ui/HelpHtml.h"

namespace qm {

class CHelpTypeKnown;

inline constexpr int kExportComSkillCount = 512;
inline constexpr int kExportAutoSkillCount = 320;
// Skill-source lists: command skill ids, then 512 + auto-skill id.
inline constexpr int kExportSkillSourceLists = kExportComSkillCount + kExportAutoSkillCount;
// A source from this number on is the equipment item (source - 1024).
inline constexpr std::int32_t kEquipmentSkillSource = 1024;
inline constexpr std::int32_t kFirstExportMaterial = 604;  // material item ids 604..927
inline constexpr int kExportMaterialCount = 324;
inline constexpr int kExportClassCount = 25;

// "冒険データ" and the frameset's name, CP932 as every text of the game.
inline constexpr char kExportFolderName[] = "冒険データ";
inline constexpr char kExportFramesetName[] = "冒険データ.html";

struct SkillSource {
    std::int32_t source = 0;  // a class id, or kEquipmentSkillSource + item id
    std::int32_t level = 0;   // the level that source gives
};

// A skill's place on its page: listed skills sort by key; a free entry
// (id -1, key all ones) after every listed one.
struct SkillOrderEntry {
    std::uint64_t key = ~std::uint64_t{0};
    std::int32_t id = -1;
    std::uint32_t levelMask = 0;  // bit 0 listed; bit L some source gives level L
};

struct MaterialUse {
    std::int32_t equipment = 0;
    std::int32_t amount = 0;
    bool upgrade = false;  // false: needed to make the equipment
};

struct MaterialSource {
    std::int32_t enemy = 0;
    std::int32_t kind = 0;  // how the enemy gives it (the material page's kinds)
};


class CAdventureDataExporter {
public:
    explicit CAdventureDataExporter(CExportSnapshot snapshot);
    ~CAdventureDataExporter();
    CAdventureDataExporter(const CAdventureDataExporter&) = delete;
    CAdventureDataExporter& operator=(const CAdventureDataExporter&) = delete;

    const CExportSnapshot& Snapshot() const { return snapshot_; }
    const CGameRecord& Record() const { return snapshot_.record; }

    // Runs the next step of the export (the frame files, a page...) on the
    // calling thread and hands the finished files to the writer's thread;
    // true once every step has run and every file is on the disk. A menu
    // calls it once a frame: no frame waits for the disk.
    bool Step();
    bool Done() const;
    // Every remaining step at once, then waits for the files (the tool and the tests).
    void Export();
    // Waits for the files handed over so far (tests that write single pages).
    void AwaitFiles();
    // What became of the files: complete once Step returned true or Export returned.
    const ExportFileResult& Files() const { return files_; }
    bool AllWritten() const { return files_.failed.empty(); }

    // A page of the folder with the head every page starts with.
    CExportPage OpenPage(const char* name, bool withScript) const;
    // Ends the page and hands it to the writer for the folder (its text is taken).
    void ClosePage(CExportPage& page);
    // Writes a file as it stands: into the folder, or beside it (the frameset).
    void WriteFolderFile(const CExportPage& page);
    void WriteTopFile(const CExportPage& page);

    // The checkers of what the player knows, read from the snapshot, by help
    // category (null: every entry known).
    const CHelpTypeKnown* KnownChecker(int category) const;
    // The help-text mode and those checkers, for the descriptions.
    const HtmlHelpState& HelpState() const { return helpState_; }

    // The data the pages share (see the page writers).
    int produceSkillLevel = 0;
    std::array<std::vector<SkillSource>, kExportSkillSourceLists> skillSources;
    std::array<SkillOrderEntry, kExportComSkillCount> comSkillOrder;
    int comSkillsListed = 0;
    std::array<SkillOrderEntry, kExportAutoSkillCount> autoSkillOrder;
    int autoSkillsListed = 0;
    std::array<std::vector<MaterialUse>, kExportMaterialCount> materialUses;
    std::array<std::vector<MaterialSource>, kExportMaterialCount> materialSources;
    // Tactics switches met while one enemy's tactics are written: variant
    // number -> the shared tactics set it shows.
    std::map<std::int32_t, std::int32_t> pendingTactics;
    std::set<int> variants;  // of the switchable block being written
    std::array<int, kExportClassCount> yearsPerClass{};
    int totalYears = 0;

private:
    void WriteFile(std::string gameName, std::string bytes);
    void RunStep(int step);
    bool StepsDone() const;

    CExportSnapshot snapshot_;
    std::vector<std::unique_ptr<CHelpTypeKnown>> known_;  // by help category
    HtmlHelpState helpState_;
    ExportFileResult files_;
    int nextStep_ = 0;
    std::unique_ptr<CExportFileWriter> writer_;
    // While set, the files made go here instead of to the writer (the fixed
    // files, written only where they are missing).
    std::vector<ExportFile>* fixedFiles_ = nullptr;
};

// Both order tables to all free entries, both listed counts 0.
void ResetSkillOrders(CAdventureDataExporter& exporter);
// A class (source below 1024) teaches every level up to its own; an
// equipment item gives its level only. Levels below 1 count as 1.
void AddSkillSource(CAdventureDataExporter& exporter, std::int32_t skill, bool isAuto, std::int32_t source,
                    std::int32_t level);
// The level-mask bit of a level, the level held to 1..3 (a damaged or
// foreign value would otherwise shift past the mask).
std::uint32_t SkillLevelBit(std::int32_t level);
// Lists the skill on its page if it is not yet, then adds the mask.
void MarkSkill(CAdventureDataExporter& exporter, std::int32_t skill, bool isAuto, std::uint32_t mask);
// The sort keys, with `listing` as the skill's listing number.
std::uint64_t ComSkillSortKey(const CAdventureDataExporter& exporter, std::int32_t skill, int listing);
std::uint64_t AutoSkillSortKey(const CAdventureDataExporter& exporter, std::int32_t skill, int listing);

// Switchable blocks: one division per variant (the first shown one visible),
// then the bar of buttons that switches them.
void WriteVariantOpen(CAdventureDataExporter& exporter, CExportPage& page, int category, int variant,
                      bool firstShown);
void WriteVariantClose(CExportPage& page);
// Nothing with fewer than two variants; empties the variant set either way.
void WriteButtonBar(CAdventureDataExporter& exporter, CExportPage& page, int category, const char* label);

// A help entry written as HTML with what the snapshot knows and its help-text
// mode; an open paragraph is closed after it. `lineBreaks` ends each line
// with "<br>".
void WriteDescription(const CAdventureDataExporter& exporter, CExportPage& page, std::int32_t entryCode,
                      std::int32_t value, bool lineBreaks);

}  // namespace qm
