#include "export/ExportPage.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Cp932.h"
#include "ui/HelpHtml.h"

namespace qm {

void AppendFormat(CExportPage& page, const char* format, ...) {
    char buffer[512];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (length < 0) return;
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        page.text.append(buffer, static_cast<std::size_t>(length));
        return;
    }
    // Longer than the buffer (a long name in the format): format again in place.
    std::string longer(static_cast<std::size_t>(length) + 1, '\0');
    va_start(arguments, format);
    std::vsnprintf(longer.data(), longer.size(), format, arguments);
    va_end(arguments);
    longer.pop_back();
    page.text += longer;
}

void Append(CExportPage& page, std::string_view text) { page.text += text; }

// A name from a save may hold bytes that are not CP932 (the save keeps them
// as they are): written raw, a lead byte would take the page's next
// character, a "<" among them, and the page would no longer decode.
void AppendEscaped(CExportPage& page, std::string_view text) {
    AppendHtmlEscaped(WithCp932StandIns(text, kExportStandIn), page.text);
}

void WriteTableOpen(CExportPage& page, const char* tableClass, int width) {
    AppendFormat(page, "\n<table class='%s'", tableClass);
    if (width > 0) AppendFormat(page, " width='%d'", width);
    page.text += ">";
    if (!page.rows) page.rows = 0;
}

void WriteIndexTableOpen(CExportPage& page) { WriteTableOpen(page, "index", 0); }

void WriteRowOpen(CExportPage& page) {
    int& rows = page.rows.emplace(page.rows.value_or(0));
    if (rows != 0) page.text += "</tr>";
    page.text += "\n<tr";
    if (rows % 2 != 0) page.text += " class='even'";
    page.text += ">";
    ++rows;
}

void WriteTableClose(CExportPage& page) {
    // A table that got no row has no row to close: a stray "</tr>" is an
    // error a browser must recover from.
    if (page.rows.value_or(0) > 0) page.text += "</tr>";
    page.text += "</table>";
    DropRowCounter(page);
}

void DropRowCounter(CExportPage& page) { page.rows.reset(); }

void WritePageOpen(CExportPage& page, bool withScript) {
    page.text += kExportDoctype;
    page.text += "\n<html>\n<head>\n";
    page.text += "<meta http-equiv='Content-Type' content='text/html; charset=shift_jis'>\n";
    page.text += "<link rel='stylesheet' type='text/css' href='style.css'>\n";
    if (withScript) page.text += "<script type='text/javascript' src='change.js'></script>\n";
    page.text += "</head><body>";
}

void WritePageClose(CExportPage& page) { page.text += "\n</body></html>"; }

}  // namespace qm
