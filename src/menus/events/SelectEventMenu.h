#pragma once
// The choices of an event script: its question over a list of choices, the
// chosen choice's command index handed back to the script, which goes on
// there in a new thread.
#include <cstdint>
#include <string>
#include <vector>

#include "field/script/MapEventController.h"
#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CSelectEventMenu final : public CMenuData {
public:
    static constexpr std::int32_t kMostShownRows = 16;
    static constexpr std::int32_t kX = 392;
    static constexpr std::int32_t kWidth = 240;

    // `cancelRow`: the row whose command a cancel takes; a row off the
    // choices (negative too) takes the last choice.
    explicit CSelectEventMenu(std::int32_t cancelRow);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& list() const { return list_; }
    const CPlaneWindow& question() const { return question_; }
    std::int32_t cancelRow() const { return cancelRow_; }
    // The command index handed back (-1 before the answer, and for none).
    std::int32_t answer() const { return answer_; }

private:
    // Answers the script with row `row`'s command and closes.
    void Finish(std::int32_t row);

    CPlaneWindow question_;
    CListWindow list_;
    // The entries read from the map: the choices, then the question.
    std::vector<CEventChoice> entries_;
    std::vector<CElement> rows_;
    std::int32_t cancelRow_ = 0;
    std::uint8_t answered_ = 0;
    std::int32_t answer_ = -1;
};

}  // namespace qm
