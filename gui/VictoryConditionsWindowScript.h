#pragma once
// The goals window: titled "Goals"; "Init" to its own name with a level id in `param`
// stores the id and looks the level up. It shows nothing of the level yet.

#include <memory>
#include <string>

#include "data/Constants.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class VictoryConditionsWindowScript : public ComponentOf<VictoryConditionsWindowScript, WindowListener> {
public:
    Ref<SpriteText> titleText;
    int levelId = 0;

    // The level of the last "Init"; null when none or unknown.
    const std::shared_ptr<const Constants::Level>& level() const { return level_; }

    // Parameters: "titleText" (path), "levelId".
    void Load(const ComponentParams& params) override;

    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Awake() override;

private:
    void answerInit(const WindowEvent& e);
    std::shared_ptr<const Constants::Level> level_;
    std::string titlePath_;
};

}  // namespace mz
