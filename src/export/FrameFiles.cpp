// The fixed files of the exported site: the frameset beside the folder, the
// menu bar, the empty index, the style sheet and the switching script. They
// do not depend on the game, and are written only where they are missing,
// so a player who edited them keeps the edits.
#include <cstdio>
#include <string>

#include "export/AdventureDataExporter.h"
#include "export/ExportPages.h"

namespace qm {

namespace {

// Kept here because the frameset and the menu bar write their own heads instead of calling
// WritePageOpen; the text matches the line written there, so all pages declare the same character
// set.
constexpr char kMetaLine[] = "<meta http-equiv='Content-Type' content='text/html; charset=shift_jis'>\n";

// Lays out a menu bar 120 pixels high above two frames, the left one 200 pixels wide. The frame
// names index and main are the ones the menu bar's jump function addresses, so a renamed frame
// needs the same change in WriteTop.
void WriteFrameset(CAdventureDataExporter& exporter) {
    CExportPage page;
    page.name = kExportFramesetName;
    Append(page, kExportDoctype);
    Append(page, "\n<html>\n<head>\n");
    Append(page, kMetaLine);
    Append(page, "<title>冒険データ</title></head>");
    Append(page, "<frameset rows='120,*' border='0'>");
    // The frameset stands outside the folder, so its sources carry the folder name; links between
    // pages inside the folder use the bare file name.
    AppendFormat(page, "<frame src='%s/top.html'>", kExportFolderName);
    Append(page, "<frameset  cols='200,*'>");
    AppendFormat(page, "<frame src='%s/blank.html' name='index'>", kExportFolderName);
    AppendFormat(page, "<frame src='%s/record.html' name='main'>", kExportFolderName);
    Append(page, "</frameset></frameset></html>");
    exporter.WriteTopFile(page);
}

// The menu bar's nine sections: the index page for the left frame, the page
// for the right one, and the label.
struct TopLink {
    const char* index;
    const char* main;
    const char* label;
};
// The order is the order on screen. A section without an index to show names blank.html, which
// empties the left frame; otherwise the list of the section visited before would stay beside the
// new page.
constexpr TopLink kTopLinks[] = {
    {"blank.html", "record.html", "一般データ"},   {"blank.html", "achievement.html", "冒険の記録"},
    {"blank.html", "member.html", "冒険者名簿"},   {"class_i.html", "class.html", "クラス"},
    {"cskill_i.html", "cskill.html", "技・魔法・特殊"}, {"blank.html", "askill.html", "オートスキル"},
    {"equip_i.html", "equip.html", "装備"},        {"blank.html", "mat.html", "素材"},
    {"enemy_i.html", "enemy.html", "敵"},
};
// The label cell and four links make five cells in the first row, and the remaining five of the
// nine links fill the second. Adding a link upsets this balance unless the number is adjusted.
constexpr int kTopFirstRowLinks = 4;  // beside the label cell

void WriteTopLink(CExportPage& page, const TopLink& link) {
    // The handler sits in double quotes because its two arguments are in single quotes. Returning
    // false keeps the browser from following the "#" after jump has loaded both frames.
    AppendFormat(page,
                 "<td class='top'><a href='#' onClick=\"jump('%s','%s'); return false;\">%s</a></td>",
                 link.index, link.main, link.label);
}

void WriteTop(CAdventureDataExporter& exporter) {
    CExportPage page;
    page.name = "top.html";
    Append(page, kExportDoctype);
    Append(page, "\n<html>\n<head>\n");
    Append(page, kMetaLine);
    Append(page, "<link rel='stylesheet' type='text/css' href='style.css'>");
    // The whole script comes out on one line, so each statement needs its semicolon, and a line
    // comment added inside would swallow everything after it.
    Append(page, "<script type='text/javascript'>function jump(left,right){");
    // The parent is the frameset document, through which the sibling frames are reached by name.
    Append(page, "parent.main.location.href = right;");
    Append(page, "parent.index.location.href = left;");
    Append(page, "}</script>");
    Append(page, "</head><body>");
    Append(page, "<center><table class='std'><tr>\n");
    Append(page, "<td class='top'><i>目次</i></td>");
    int written = 0;
    for (const TopLink& link : kTopLinks) {
        WriteTopLink(page, link);
        // The second row has no opening tag: the first row's end starts it.
        if (++written == kTopFirstRowLinks) Append(page, "</tr>");
    }
    Append(page, "</tr></table></center>");
    Append(page, "<div class='notes'>※このページでは、JavaScriptがちょっと使われてます。</div>");
    Append(page, "\n</body></html>");
    exporter.WriteFolderFile(page);
}

// The page for the left frame when a section has no index. It is written with the common head
// rather than left empty, so the style sheet gives it the same background as the other pages.
void WriteBlank(CAdventureDataExporter& exporter) {
    CExportPage page;
    page.name = "blank.html";
    WritePageOpen(page, false);
    WritePageClose(page);
    exporter.WriteFolderFile(page);
}

// One rule a line: the selector, its tabs (one for the long selectors, some
// none), the declarations.
struct StyleRule {
    const char* selector;
    const char* gap;
    const char* declarations;
};
// The class names are shared with the code that writes the pages: WriteIndexTableOpen uses index,
// WriteRowOpen uses even for its striping, and the menu bar uses std, top and notes. A selector
// renamed here has to be renamed there too. Rules with a class override those for the bare
// element, so tr.even changes the colour set by tr.
constexpr StyleRule kStyleRules[] = {
    {"html", "\t\t", "background-color:#b08040;"},
    {"body", "\t\t", "background-color:#f8dd60;\tmargin:5px;padding:10px;"},
    {"a", "\t\t", "color: #804020;text-decoration: underline;"},
    {"a:hover", "\t", "background-color:#80ffb0;"},
    {"h3", "\t\t",
     "background-color:#ffffb0;border-style: solid; border-width: 0px 0px 3px 8px;border-color: #b08040;"
     "font-size: x-large;"},
    {"h4", "\t\t",
     "background-color:#ffffb0;padding:3px;margin:0px;border-style: solid; border-width: 2px;"
     "border-color: #b08040;font-size: large;"},
    {"table.in", "\t", "padding:0px;margin:0px;border-width:0px;"},
    {"table.std", "\t", "background-color:#b08040;margin-bottom:6px;"},
    {"table.button", "\t", "background-color:#b08040;"},
    {"table.index", "\t", "background-color:#b08040;width:150px;margin-left: auto;margin-right: auto;"},
    {"tr", "\t\t", "background-color:#ffffb0;"},
    {"tr.bg", "\t", "background-color:#ddbb44;border-width:0px;margin:0px;padding:0px;"},
    {"tr.even", "\t", "background-color:#eedd80;"},
    {"th", "\t\t",
     "vertical-align:center;padding:3px 7px ;color:#804020;border-style: solid; border-width: 0px 0px 0px 5px;"
     "border-color: #b08040;text-align: left;font-weight: bold;font-size: small;"},
    {"th.h", "\t\t", "color:#000000;border-width: 0px 0px 2px 12px;font-weight: bold;font-size: large;"},
    {"td", "\t\t", "vertical-align:center;padding:3px 7px ;vertical-align:top;"},
    {"td.bg", "\t", "background-color:#ddbb44;padding:0px ;border-width:0px;margin:0px;"},
    {"td.cap", "\t",
     "margin-right:10px ;border-style: solid; border-width: 0px 0px 0px 4px;border-color: #ddbb44;"
     "font-weight: bold; "},
    {"td.top", "\t", "text-align: center;\twidth:120px;font-size: large;font-weight: bold; "},
    {"td.num", "\t", "text-align: right; "},
    {"td.cs", "\t", "text-align: right; font-size: small;"},
    {"div.notes", "", "text-align: right; font-size: x-small; "},
    {"div.year", "", "text-align: right; display: inline; font-size: small;"},
    {"div.erase", "", "color:#808080; "},
    {"div.make", " ", "color:#008000;font-weight: bold;font-size: small; "},
    {"div.ug", "\t", "color:#ff8000;font-weight: bold;font-size: small; "},
    {"div.search", "", "color:#0000ff;font-weight: bold;font-size: small; "},
    {"div.nd", "\t", "color:#00bb00;font-weight: bold;font-size: small; "},
    {"div.sd", "\t", "color:#ff8000;font-weight: bold;font-size: small; "},
    {"div.rd", "\t", "color:#ff0000;font-weight: bold;font-size: small; "},
    {"div.qd", "\t", "color:#0000ff;font-weight: bold;font-size: small; "},
    {"p", "\t\t", "margin:0px 0px 10px 0px; padding:0px; "},
};

void WriteStyle(CAdventureDataExporter& exporter) {
    CExportPage page;
    page.name = "style.css";
    for (const StyleRule& rule : kStyleRules) {
        // The declarations are passed as an argument and not as the format, so a percent sign in a
        // rule would be written as it is. The rule for a:hover comes out as the selector, one tab
        // and then the declarations in braces.
        AppendFormat(page, "%s%s{%s}\n", rule.selector, rule.gap, rule.declarations);
    }
    exporter.WriteFolderFile(page);
}

// change(ctg, no): hides the variants 0..19 of block ctg and greys their
// buttons, then shows variant no and lights its button.
void WriteScript(CAdventureDataExporter& exporter) {
    CExportPage page;
    page.name = "change.js";
    // The pieces are joined without line breaks, so the file is a single line and depends on its
    // semicolons and braces. For change(3,1) the loop hides c_3_0, c_3_1 and so on, after which
    // c_3_1 is shown again and b_3_1 is lit.
    Append(page, "function change(ctg,no) {");
    // This bound limits the variants of a block to numbers 0 to 19; one numbered 20 would never be
    // hidden again once shown.
    Append(page, "for (i = 0; i < 20; i = i +1){");
    Append(page, "var box = document.getElementById('c_'+ctg+'_'+i);");
    // Blocks may have fewer variants, or gaps in their numbers. The button is looked up without
    // such a test, so a page that writes a c_ element must write the b_ element of the same
    // numbers.
    Append(page, "if(box == null)\tcontinue;");
    Append(page, "box.style.display =  'none';");
    Append(page, "var button = document.getElementById('b_'+ctg+'_'+i);");
    // The same colour as the tr rule of the style sheet, so an unchosen button blends into its
    // row; the chosen one gets the colour of a hovered link.
    Append(page, "button.style.backgroundColor  =  '#ffffb0';}");
    Append(page, "var show_box = document.getElementById('c_'+ctg+'_'+no);");
    Append(page, "show_box.style.display =  'inline';");
    Append(page, "var show_button = document.getElementById('b_'+ctg+'_'+no);");
    Append(page, "show_button.style.backgroundColor  =  '#80ffb0';}");
    exporter.WriteFolderFile(page);
}

}  // namespace

// Builds all five files in memory and hands them to the exporter without looking at the disk. None
// reads what another wrote, so their order here carries no meaning.
void WriteFrameFiles(CAdventureDataExporter& exporter) {
    WriteFrameset(exporter);
    WriteTop(exporter);
    WriteBlank(exporter);
    WriteStyle(exporter);
    WriteScript(exporter);
}

}  // namespace qm
