#include "export/AdventureDataExporter.h"

#include <span>
#include <utility>

#include "export/ExportLinks.h"
#include "export/ExportPages.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/Upgrades.h"
#include "platform/Cp932.h"
#include "ui/HelpCategories.h"
#include "ui/HelpHtml.h"
#include "ui/HelpTypeKnown.h"

namespace qm {

namespace {

// An enemy's help entry (its number) is linked only when the enemy page
// writes its block.
class CSnapshotEnemyKnown final : public CHelpTypeKnown {
public:
    explicit CSnapshotEnemyKnown(const CGameRecord& record) : record_(record) {}
    bool IsKnown(std::int32_t entry) const override { return EnemyAnchorWritten(record_, entry + kFirstEnemyId); }

private:
    const CGameRecord& record_;
};

template <std::size_t N>
std::unique_ptr<CHelpTypeKnown> FlagsKnown(const std::array<std::uint8_t, N>& flags) {
    return std::make_unique<CArrayHTKnown>(std::span<const std::uint8_t>(flags));
}

// The steps of a run, in the order the pages need: the member page sums the
// years the class page divides by; the class and equipment pages fill the
// skill sources and order tables and the equipment page the material uses;
// the enemy page and the rare drops fill the material sources; the material
// and skill pages only read.
enum ExportStep {
    kFolderStep,
    kRecordStep,
    kAchievementStep,
    kMemberStep,
    kClassStep,
    kEquipStep,
    kEnemyStep,
    kRareDropStep,
    kMaterialStep,
    kComSkillStep,
    kAutoSkillStep,
    kExportStepCount
};

std::string FolderFileName(const std::string& name) { return Cp932ToUtf8(kExportFolderName) + "\\" + name; }

}  // namespace

CAdventureDataExporter::CAdventureDataExporter(CExportSnapshot snapshot) : snapshot_(std::move(snapshot)) {
    CloseIdleExportFileWriters();
    writer_ = std::make_unique<CExportFileWriter>();
    const CGameRecord& record = snapshot_.record;
    known_.resize(kHelpCategoryCount);
    known_[kComSkillHelpCategory] = FlagsKnown(record.skillsSeen);
    known_[kAutoSkillHelpCategory] = FlagsKnown(record.autoSkillsSeen);
    known_[kItemHelpCategory] = FlagsKnown(record.obtainedFlags);
    known_[kJobHelpCategory] = FlagsKnown(record.jobUnlocked);
    known_[kStatusHelpCategory] = FlagsKnown(record.statusesSeen);
    known_[kTacticsHelpCategory] = FlagsKnown(record.helpFlags);
    known_[kRegionHelpCategory] = FlagsKnown(record.regionFlags);
    known_[kEnemyHelpCategory] = std::make_unique<CSnapshotEnemyKnown>(record);
    known_[kTacticsControlHelpCategory] = FlagsKnown(record.eventFlags);
    helpState_.easyMode = snapshot_.easyMode;
    for (std::size_t category = 0; category < known_.size(); ++category)
        helpState_.known[category] = known_[category].get();
    ResetSkillOrders(*this);
}

// Dropped before its files are all on the disk (the menu left mid-export):
// the files not begun are dropped, and the writer is joined once the file it
// is writing is done, so the frame that drops the export does not wait.
CAdventureDataExporter::~CAdventureDataExporter() {
    if (writer_ != nullptr && !writer_->Idle()) RetireExportFileWriter(std::move(writer_));
}

const CHelpTypeKnown* CAdventureDataExporter::KnownChecker(int category) const {
    if (category < 0 || static_cast<std::size_t>(category) >= known_.size()) return nullptr;
    return known_[static_cast<std::size_t>(category)].get();
}

bool CAdventureDataExporter::StepsDone() const { return nextStep_ >= kExportStepCount; }

bool CAdventureDataExporter::Done() const { return StepsDone() && writer_->Idle(); }

bool CAdventureDataExporter::Step() {
    if (!StepsDone()) RunStep(nextStep_++);
    // The result sound tells what became of the files: only once the last is on the disk.
    if (!Done()) return false;
    files_ = writer_->Result();
    return true;
}

void CAdventureDataExporter::Export() {
    while (!StepsDone()) RunStep(nextStep_++);
    AwaitFiles();
}

void CAdventureDataExporter::AwaitFiles() {
    writer_->Drain();
    files_ = writer_->Result();
}

void CAdventureDataExporter::RunStep(int step) {
    switch (step) {
    case kFolderStep: {
        // The fixed files only where they are missing: a player who changed
        // them keeps them, and a run that a full disk cut short is made whole
        // by the next. What is there is known on the writer's thread, so
        // they are made here and written there where they are missing.
        std::vector<ExportFile> fixed;
        fixedFiles_ = &fixed;
        WriteFrameFiles(*this);
        fixedFiles_ = nullptr;
        writer_->MakeFolder(Cp932ToUtf8(kExportFolderName), std::move(fixed));
        produceSkillLevel = GetProduceSkillLevel(snapshot_.record);
        ResetSkillOrders(*this);
        break;
    }
    case kRecordStep: WriteRecordPage(*this); break;
    case kAchievementStep: WriteAchievementPage(*this); break;
    case kMemberStep: WriteMemberPage(*this); break;
    case kClassStep:
        if (totalYears < 1) totalYears = 1;  // the class page divides by it
        WriteClassPage(*this);
        break;
    case kEquipStep: WriteEquipPage(*this); break;
    case kEnemyStep: WriteEnemyPage(*this); break;
    case kRareDropStep: CollectRareDropSources(*this); break;
    case kMaterialStep: WriteMaterialPage(*this); break;
    case kComSkillStep: WriteComSkillPage(*this); break;
    case kAutoSkillStep: WriteAutoSkillPage(*this); break;
    default: break;
    }
}

CExportPage CAdventureDataExporter::OpenPage(const char* name, bool withScript) const {
    CExportPage page;
    page.name = name;
    WritePageOpen(page, withScript);
    return page;
}

// The page is done with: its text goes to the writer as it is, uncopied.
void CAdventureDataExporter::ClosePage(CExportPage& page) {
    WritePageClose(page);
    WriteFile(FolderFileName(page.name), std::move(page.text));
    page.text.clear();
}

void CAdventureDataExporter::WriteFolderFile(const CExportPage& page) { WriteFile(FolderFileName(page.name), page.text); }

void CAdventureDataExporter::WriteTopFile(const CExportPage& page) { WriteFile(Cp932ToUtf8(page.name), page.text); }

void CAdventureDataExporter::WriteFile(std::string gameName, std::string bytes) {
    if (fixedFiles_ != nullptr) {
        fixedFiles_->push_back({std::move(gameName), std::move(bytes)});
        return;
    }
    writer_->Write({std::move(gameName), std::move(bytes)});
}

void ResetSkillOrders(CAdventureDataExporter& exporter) {
    exporter.comSkillOrder.fill(SkillOrderEntry{});
    exporter.autoSkillOrder.fill(SkillOrderEntry{});
    exporter.comSkillsListed = 0;
    exporter.autoSkillsListed = 0;
}

std::uint32_t SkillLevelBit(std::int32_t level) {
    const std::int32_t held = level < 1 ? 1 : level > 3 ? 3 : level;
    return std::uint32_t{1} << held;
}

void AddSkillSource(CAdventureDataExporter& exporter, std::int32_t skill, bool isAuto, std::int32_t source,
                    std::int32_t level) {
    const int count = isAuto ? kExportAutoSkillCount : kExportComSkillCount;
    if (skill < 0 || skill >= count) return;
    const std::int32_t held = level < 1 ? 1 : level > 3 ? 3 : level;
    exporter.skillSources[static_cast<std::size_t>(skill + (isAuto ? kExportComSkillCount : 0))].push_back(
        {source, held});
    std::uint32_t mask = SkillLevelBit(held);
    // A class teaches every level up to its own.
    if (source < kEquipmentSkillSource) {
        for (std::int32_t below = 1; below < held; ++below) mask |= SkillLevelBit(below);
    }
    MarkSkill(exporter, skill, isAuto, mask);
}

void MarkSkill(CAdventureDataExporter& exporter, std::int32_t skill, bool isAuto, std::uint32_t mask) {
    const int count = isAuto ? kExportAutoSkillCount : kExportComSkillCount;
    if (skill < 0 || skill >= count) return;
    SkillOrderEntry& entry = isAuto ? exporter.autoSkillOrder[static_cast<std::size_t>(skill)]
                                    : exporter.comSkillOrder[static_cast<std::size_t>(skill)];
    if (entry.id == -1) {
        int& listed = isAuto ? exporter.autoSkillsListed : exporter.comSkillsListed;
        entry.key = isAuto ? AutoSkillSortKey(exporter, skill, listed) : ComSkillSortKey(exporter, skill, listed);
        entry.id = skill;
        entry.levelMask = 1;
        ++listed;
    }
    entry.levelMask |= mask;
}

std::uint64_t ComSkillSortKey(const CAdventureDataExporter& exporter, std::int32_t skill, int listing) {
    if (skill < 0 || skill >= kExportComSkillCount) return ~std::uint64_t{0};
    const CComSkillData& data = g_ComSkillTable[static_cast<std::size_t>(skill)];
    const std::uint64_t kind = data.skillClass;
    std::uint64_t key = static_cast<std::uint32_t>(listing);
    key |= ((kind >> 8) & 0xf) << 60;
    key |= (kind & 0xf) << 56;
    key |= ((kind >> 16) & 0xf) << 52;
    if (exporter.skillSources[static_cast<std::size_t>(skill)].empty()) key |= std::uint64_t{1} << 63;
    const std::uint64_t options = data.effectMask;
    const bool first = (options & 1) != 0;
    const bool group = (options & ((1u << 2) | (1u << 9) | (1u << 10) | (1u << 16))) != 0;
    const bool third = (options & (1u << 3)) != 0;
    const bool fifth = (options & (1u << 5)) != 0;
    const bool eighteenth = (options & (1u << 18)) != 0;
    if (!first) key |= std::uint64_t{1} << 50;
    if (!group) key |= std::uint64_t{1} << 49;
    if (!third) key |= std::uint64_t{1} << 48;
    if (!fifth) key |= std::uint64_t{1} << 47;
    if (int{first} + int{group} + int{third} + int{fifth} + int{eighteenth} > 1) key |= std::uint64_t{1} << 51;
    key |= std::uint64_t{static_cast<std::uint32_t>(data.levels[0].mpCost)} << 24;
    if (data.levelCount == 3) key |= std::uint64_t{static_cast<std::uint32_t>(data.levels[1].mpCost)} << 12;
    return key;
}

std::uint64_t AutoSkillSortKey(const CAdventureDataExporter& exporter, std::int32_t skill, int listing) {
    if (skill < 0 || skill >= kExportAutoSkillCount) return ~std::uint64_t{0};
    const CAutoSkillData& data = g_AutoSkillTable[static_cast<std::size_t>(skill)];
    std::uint64_t key = static_cast<std::uint64_t>(std::int64_t{data.effectKey} * (std::int64_t{1} << 20));
    if (exporter.skillSources[static_cast<std::size_t>(kExportComSkillCount + skill)].empty())
        key |= std::uint64_t{1} << 63;
    key |= static_cast<std::uint32_t>(listing);
    key |= static_cast<std::uint64_t>(skill) << 8;
    return key;
}

void WriteVariantOpen(CAdventureDataExporter& exporter, CExportPage& page, int category, int variant,
                      bool firstShown) {
    exporter.variants.insert(variant);
    AppendFormat(page, "<div id='c_%d_%d'", category, variant);
    if (!firstShown) page.text += " style = 'display: none;'";
    page.text += ">";
}

void WriteVariantClose(CExportPage& page) { page.text += "</div>"; }

void WriteButtonBar(CAdventureDataExporter& exporter, CExportPage& page, int category, const char* label) {
    if (exporter.variants.size() >= 2) {
        page.text += "<table class='button'><tr>";
        page.text += "<th>";
        page.text += label;
        page.text += "</th>";
        for (const int variant : exporter.variants) {
            page.text += "<td";
            if (variant == 0) page.text += " style='background-color: #80ffb0;'";
            AppendFormat(page, " id='b_%d_%d'>", category, variant);
            AppendFormat(page, "<a href='#-1' onClick=\"change(%d,%d); return false;\">", category, variant);
            AppendFormat(page, "[ %d ]</a></td>", variant + 1);
        }
        page.text += "</tr></table>";
    }
    exporter.variants.clear();
}

void WriteDescription(const CAdventureDataExporter& exporter, CExportPage& page, std::int32_t entryCode,
                      std::int32_t value, bool lineBreaks) {
    COutputHelpText help;
    help.lineBreaks = lineBreaks;
    help.state = &exporter.HelpState();
    help.WriteEntry(entryCode, value);
    if (help.paragraphOpen) help.out += "</p>";
    page.text += help.out;
}

}  // namespace qm
