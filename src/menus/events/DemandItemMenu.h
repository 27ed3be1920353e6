#pragma once
// An event asks for items: the needed items beside a yes / no question; "はい"
// hands them over from the stock when all of them are there, and the script
// goes on at the index that matches what happened.
#include <cstdint>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/NeedMaterialWindow.h"

namespace qm {

class CDemandItemMenu final : public CMenuData {
public:
    static constexpr std::int32_t kRefusalFrames = 120;

    // `param`: the command index if handed over in the low 16 bits
    // (unsigned), the one if not in the high 16 bits (signed; -1 ends the
    // script's thread).
    explicit CDemandItemMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CNeedMaterialWindow& materials() const { return materials_; }
    std::int32_t refusalTimer() const { return refusalTimer_; }
    bool handedOver() const { return handedOver_ != 0; }

private:
    // Hands the items over when the stock holds every one; false (a refusal)
    // otherwise.
    bool Execute();
    // A material held in the expedition's bag goes into the stock first, when
    // the stock has room for all of it.
    void BringFromBag(std::int32_t item);

    CPlaneWindow question_;
    CNeedMaterialWindow materials_;
    CListWindow list_;
    std::int32_t param_ = 0;
    std::uint8_t handedOver_ = 0;
    std::uint8_t answered_ = 0;
    std::int32_t refusalTimer_ = -1;
};

}  // namespace qm
