#pragma once
// A pulsing effect marker: it grows in, its inner part breathes and its background
// turns once every 10 s; Remove shrinks it away. Parameters: "effectCont" (path, may
// be absent), "bgSprite" (path of the turning sprite's object), "type".

#include <string>

#include "board/MainObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class GameObject;
class SpriteBase;

class MainEffectScript : public Component {
public:
    static constexpr float APPEAR_ANIM_TIME = 0.5f;   // seconds
    static constexpr float DESTROY_ANIM_TIME = 0.2f;  // seconds

    Ref<GameObject> effectCont;
    Ref<SpriteBase> bgSprite;
    MainObject::ObjectEffect type = MainObject::ObjectEffect::None;

    void Init(MainObject::ObjectEffect effect) { type = effect; }
    MainObject::ObjectEffect Type() const { return type; }
    void SetType(MainObject::ObjectEffect effect) { type = effect; }
    void Appear();
    void Remove();
    static std::string GetEffectName(MainObject::ObjectEffect effect);

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
