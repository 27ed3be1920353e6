// Reads arbitrary bytes as lines of help markup. The reader must hand out the
// line's pieces in order, each within the line, and end; the tag helpers must
// stay inside the tag they are given.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/HelpMarkup.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool IsWithin(std::string_view part, std::string_view whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void CheckTag(std::string_view tag) {
    Require(tag.find('>') == std::string_view::npos);
    (void)qm::ColourOfTag(tag);
    std::string html;
    qm::AppendHtmlColour(tag, html);
    Require(html.empty() || html.size() == 4);  // "#" and three hexadecimal digits
    if (tag.empty()) return;
    const std::string_view rest = tag.substr(1);
    std::string joined;
    for (const std::string_view token : qm::SplitOmittedTokens(rest)) {
        Require(!token.empty() && IsWithin(token, rest));
        joined += token;
    }
    Require(joined == rest);
    const std::size_t k = qm::FindConditionOperator(rest);
    Require(k == std::string_view::npos || k < rest.size());
    (void)qm::ParseMarkupNumber(rest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        qm::HelpMarkupReader reader(line);
        qm::MarkupPiece piece;
        const char* last = line.data();
        std::size_t pieces = 0;
        while (reader.Next(piece)) {
            Require(++pieces <= line.size());  // every piece uses up at least one byte
            Require(IsWithin(piece.text, line) && piece.text.data() >= last);
            last = piece.text.data() + piece.text.size();
            if (piece.kind == qm::MarkupPiece::Kind::Text) Require(!piece.text.empty());
            else CheckTag(piece.text);
        }
        start = end + 1;
    }
    return 0;
}
