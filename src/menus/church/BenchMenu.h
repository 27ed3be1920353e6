#pragma once
// The village bench: the five party panels on the left, the ten bench
// records on the right. A click on a party member sends it to the first free
// bench record (its equipment goes back to the stock); a click on a benched
// member brings it back into the first free party slot. A move that cannot be
// made is refused and changes nothing; most say why in red for two seconds.
#include <array>
#include <cstdint>

#include "ui/MenuData.h"
#include "windows/CharaDataWindowMenu.h"

namespace qm {

class CBenchMenu final : public CMenuData {
public:
    // Why the last move was refused.
    enum Message : std::int32_t {
        kCannotRejoin = 0,   // a second class-24 member while one is in the party
        kCannotWait = 1,     // the member's class is not unlocked
        kPartyFull = 2,
        kBenchFull = 3,
        kStockFull = 4,      // what the member wears would not fit back into the stock
    };
    static constexpr std::int32_t kMessageFrames = 120;

    explicit CBenchMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t message() const { return message_; }
    std::int32_t messageTimer() const { return messageTimer_; }
    const CBenchWindow& benchPanel(std::size_t record) const { return benchPanels_[record]; }

private:
    void SendToBench(std::int32_t partySlot);
    void BringBack(std::int32_t benchRecord);
    void Refuse(Message message);
    void OpenBenchPanel(std::int32_t benchRecord);
    static void OpenPartyPanel(std::int32_t partySlot);

    std::int32_t message_ = 0;
    std::int32_t messageTimer_ = 0;
    CPlaneWindow prompt_;
    std::array<CBenchWindow, 10> benchPanels_;
};

}  // namespace qm
