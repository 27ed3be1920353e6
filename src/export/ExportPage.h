#pragma once
// One file of the exported site, built in memory before it is written: its
// name within the export folder, its CP932 text, and the row counter of the
// table open in it (none while no table is open).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct CExportPage {
    std::string name;                // "record.html"
    std::string text;                // CP932 bytes
    std::optional<int> rows;         // rows written in the open table
};

// Appends a printf-formatted piece (the format and the text are CP932).
void AppendFormat(CExportPage& page, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(CExportPage& page, std::string_view text);
// What a page shows for a byte of the record's text that is no part of a
// CP932 character.
inline constexpr char kExportStandIn = '?';

// Appends text from the record (a name, say) with HTML's special characters
// escaped and each byte that is not CP932 written as the stand-in, so the
// page decodes whole. Every text a save brings goes through here.
void AppendEscaped(CExportPage& page, std::string_view text);

// "\n<table class='%s'", " width='%d'" when above 0, ">"; the row counter
// starts at 0 unless one is running.
void WriteTableOpen(CExportPage& page, const char* tableClass, int width = 0);
// A table of class "index" without width.
void WriteIndexTableOpen(CExportPage& page);
// Closes the previous row if any, opens the next, striping every second one.
void WriteRowOpen(CExportPage& page);
// "</tr></table>" ("</table>" without a row) and the row counter dropped, so
// a next table counts afresh.
void WriteTableClose(CExportPage& page);
// Only drops the row counter (for a table closed by other text).
void DropRowCounter(CExportPage& page);

// The head every page starts with (the script line only for pages with
// switchable blocks) and the end every page ends with.
void WritePageOpen(CExportPage& page, bool withScript);
void WritePageClose(CExportPage& page);

// The document type declaration every page and the frameset begin with,
// followed by one blank.
inline constexpr char kExportDoctype[] =
    "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Frameset//EN' 'http://www.w3.org/TR/html4/frameset.dtd'> ";

}  // namespace qm
