#pragma once
// The map log: the lines of the expedition, newest first, at most 1024 kept in
// one ring so that adding a line moves no other line.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Element.h"

namespace qm {

// A line of the map log, drawn as a list row: the text, and how long ago it
// was written in minutes, seconds and hundredths of the game clock. Value 1 is
// the row's id.
class CBattleLog : public CElement {
public:
    CBattleLog() = default;
    CBattleLog(std::string_view lineText, std::uint32_t lineColour, std::int32_t value1, std::int32_t value2,
               std::int32_t stamp);

    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
    const char* GetText() const override { return message.c_str(); }

    std::string message;  // CP932
    std::uint32_t colour = 0;
    std::int32_t value2 = 0;
    std::int32_t timeStamp = 0;  // the game clock when the line was made
};

// The age of a line as "-M’SS”HH" (minutes, seconds, hundredths of the 60-tick
// second), held at 999 minutes, 59 seconds and 99 hundredths beyond that.
std::string FormatLogAge(std::int32_t age);

class CMapLog {
public:
    static constexpr std::size_t kCapacity = 1024;

    // Makes the ring in full, each line with room for a long text, so that
    // writing lines later allocates nothing.
    CMapLog();

    // Puts the line in front; beyond the capacity the oldest line goes. The
    // ring's lines keep their text buffers, so a line that fits the one it
    // replaces allocates nothing.
    void Add(std::string_view text, std::uint32_t colour, std::int32_t value1, std::int32_t value2,
             std::int32_t stamp);
    // How many lines were ever added: the newest `Added() - before` lines
    // (at most the capacity) are the ones added since.
    std::uint64_t Added() const { return added_; }
    void Clear();
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Line i counted from the newest (0).
    const CBattleLog& operator[](std::size_t i) const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CBattleLog;
        using difference_type = std::ptrdiff_t;
        using pointer = const CBattleLog*;
        using reference = const CBattleLog&;
        const_iterator(const CMapLog* log, std::size_t i) : log_(log), i_(i) {}
        reference operator*() const { return (*log_)[i_]; }
        pointer operator->() const { return &(*log_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const CMapLog* log_;
        std::size_t i_;
    };
    // Newest first.
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

private:
    std::vector<CBattleLog> lines_;  // always kCapacity lines, reused
    std::size_t newest_ = kCapacity - 1;  // slot of the newest line
    std::size_t count_ = 0;
    std::uint64_t added_ = 0;
};

}  // namespace qm
