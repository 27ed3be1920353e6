#include "ui/MapMessageWindow.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/Cp932.h"

namespace qm {

namespace {

constexpr char kEscape = '$';
constexpr double kOffScreenY = 768.0;
constexpr Colour kHiddenTextColour = 0x00ffffff;
constexpr Colour kTextColour = 0xff000000;
constexpr int kLineSpacing = 14;

// Appends text to a fixed buffer, a whole character or nothing.
class TextSink {
public:
    explicit TextSink(std::array<char, CMapMessageWindow::kTextCapacity>& buffer) : buffer_(buffer) {}

    // False once a character no longer fits: everything after it is cut too.
    bool Put(std::string_view character) {
        if (full_ || length_ + character.size() > buffer_.size() - 1) {
            full_ = true;
            return false;
        }
        for (const char c : character) buffer_[length_++] = c;
        return true;
    }
    void Finish() { buffer_[length_] = '\0'; }

private:
    std::array<char, CMapMessageWindow::kTextCapacity>& buffer_;
    std::size_t length_ = 0;
    bool full_ = false;
};

// The character at the front of `rest`: two bytes for a lead byte with its
// second byte present, else one; empty when a lead byte has lost its second
// byte at the end of the text.
std::string_view NextCharacter(std::string_view rest) {
    if (!IsCp932LeadByte(static_cast<unsigned char>(rest.front()))) return rest.substr(0, 1);
    return rest.size() >= 2 ? rest.substr(0, 2) : std::string_view{};
}

// What an escape letter stands for in the text.
std::string_view Translate(std::string_view escaped) {
    if (escaped == "n") return "\n";
    if (escaped == "s") return " ";
    if (escaped == "f" || escaped == "m") return {};
    return escaped;
}

}  // namespace

void CMapMessageWindow::SetText(const char* message) {
    TextSink sink(text);
    std::string_view rest = message != nullptr ? message : "";
    while (!rest.empty()) {
        std::string_view character = NextCharacter(rest);
        if (character.empty()) break;
        rest.remove_prefix(character.size());
        if (character.front() == kEscape) {
            // A text that ends on the escape has nothing left to translate.
            if (rest.empty()) break;
            const std::string_view escaped = NextCharacter(rest);
            if (escaped.empty()) break;
            rest.remove_prefix(escaped.size());
            character = Translate(escaped);
        }
        if (!character.empty() && !sink.Put(character)) break;
    }
    sink.Finish();
    MoveTo(static_cast<std::int32_t>(x), kShownY);
    shownFrames = 0;
}

std::size_t RevealedLength(const char* text, std::int32_t shown, std::int32_t textSpeed) {
    const std::size_t length = std::strlen(text);
    if (textSpeed <= 0) return length;
    const std::int32_t characters = (shown - 1) / textSpeed;
    std::size_t cut = 0;
    for (std::int32_t n = 0; n < characters && cut < length; ++n)
        cut += (static_cast<unsigned char>(text[cut]) & 0x80) != 0 ? 2 : 1;
    return std::min(cut, length);
}

void CMapMessageWindow::DrawText(std::int32_t textSpeed) const {
    if (y > kOffScreenY) return;
    if (active != 0) DrawWindowFrame(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                     GetAnimatedSize().width, GetAnimatedSize().height, colour);
    std::array<char, kTextCapacity> copy = text;
    Colour shownColour = kHiddenTextColour;
    if (shownFrames >= 2) {
        shownColour = kTextColour;
        copy[RevealedLength(copy.data(), shownFrames, textSpeed)] = '\0';
    }
    DrawWindowTextLines(*this, 0, copy.data(), 0, 0, shownColour, kLineSpacing);
}

void CMapMessageWindow::Update() {
    CPlaneWindow::Update();
    if (y < kInViewBelow) ++shownFrames;
}

}  // namespace qm
