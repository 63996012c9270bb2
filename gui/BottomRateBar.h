#pragma once
// The bar variant of the rate question: rises 500 units into place on "Show" and sinks
// back on "Hide"; its answers end the question for good.

#include "gui/RateDialogBase.h"

namespace mz {

class BottomRateBar : public ComponentOf<BottomRateBar, RateDialogBase> {
public:
    Vector3 initialPos{0.0f}, targetPos{0.0f};
    float ANIM_TIME_IN = 0.5f, ANIM_TIME_OUT = 0.5f;  // s

    void GoodCallback();
    void BadCallback();
    void CancelCallback();
    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;

protected:
    std::vector<std::pair<const char*, const char*>> TextFields() const override;
    void Awake() override;

private:
    void MoveTo(const Vector3& target);
    void rise() { MoveTo(targetPos); }
    void sink() { MoveTo(initialPos); }
};

}  // namespace mz
