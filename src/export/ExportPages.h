#pragma once
// The page writers of the adventure-record export, in the order the export
// runs them. Each writes its page (and its index page) from the exporter's
// snapshot through CAdventureDataExporter::OpenPage / ClosePage.
namespace qm {

class CAdventureDataExporter;

// The frameset beside the folder and the folder's fixed files (menu bar,
// blank index, style sheet, script): each written only where it is missing.
void WriteFrameFiles(CAdventureDataExporter& exporter);

// "record.html": the play-through's general figures.
void WriteRecordPage(CAdventureDataExporter& exporter);
// "achievement.html": every achievement and when it was reached.
void WriteAchievementPage(CAdventureDataExporter& exporter);
// "member.html": every adventurer who joined; sums the years per class.
void WriteMemberPage(CAdventureDataExporter& exporter);
// "class.html" and "class_i.html"; the classes become skill sources.
void WriteClassPage(CAdventureDataExporter& exporter);
// "equip.html" and "equip_i.html"; skill sources and material uses.
void WriteEquipPage(CAdventureDataExporter& exporter);
// "enemy.html" and "enemy_i.html"; material sources and enemies' skills.
void WriteEnemyPage(CAdventureDataExporter& exporter);
// The material sources from the rare-enemy hunt's rewards (no page).
void CollectRareDropSources(CAdventureDataExporter& exporter);
// "mat.html".
void WriteMaterialPage(CAdventureDataExporter& exporter);
// "cskill.html" and "cskill_i.html".
void WriteComSkillPage(CAdventureDataExporter& exporter);
// "askill.html" and "askill_i.html" (an index without rows).
void WriteAutoSkillPage(CAdventureDataExporter& exporter);

}  // namespace qm
