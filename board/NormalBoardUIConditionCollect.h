#pragma once
// A "collect" counter of the HUD: an item icon (a board piece's view), the number
// still to collect and a done mark. Parameters: "text", "doneSprite", "container"
// (paths), "scale", "minEffectDelay" (s).

#include <memory>
#include <string>

#include "data/Constants.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class GameObject;
class MainObject;
class SpriteBase;
class SpriteText;

class NormalBoardUIConditionCollect : public Component {
public:
    Ref<SpriteText> text;
    Ref<SpriteBase> doneSprite;
    Ref<GameObject> container;
    int id = 0;
    int type = 0;
    Ref<GameObject> item;
    float scale = 0.85f;
    float minEffectDelay = 0.12f;  // seconds of real time between two bubbles
    float lastEffectTime = 0;

    void Init(int itemId, int itemType, int max, const Constants::Level& level);
    void initCapturedMatchable(GameObject* parent, int param, const Constants::Level& level);
    Vector3 GetCenter() const;
    void PlayEffect();
    void UpdateValueDirect(int val);
    void UpdateValue(int val);
    void Hide();

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    ScenePaths paths_;
    std::shared_ptr<MainObject> itemPiece_;  // the icon's piece, which its view points back to
};

}  // namespace mz
