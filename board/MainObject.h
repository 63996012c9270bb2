#pragma once
// One piece on the board: its kind and colour, the flags the rules read (static,
// stable, power-up) and its presence in the scene: a container built from the template
// "BoardObject" under the board's piece layer, the view inside it (a pooled instance of
// the kind's template), its position and movement in board units, and the overlays the
// game puts on it (power-up icon, highlight, hint, tutorial highlight).
//
// Made with std::make_shared (the view keeps a weak handle back to its piece). Scene
// operations do nothing when the container is missing (a void cell's placeholder has
// none). Positions are in the local space of the piece layer: x right, y up, origin at
// the board's top-left.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace mz {

class GameObject;
class GenericObjectScript;
class MainObjectScript;
class MainTile;
class MatchableScript;

class MainObject : public std::enable_shared_from_this<MainObject> {
public:
    enum class ObjectType { Empty = 0, Single = 1 };
    enum class ObjectEffect {
        None = 0,
        LineTop = 1,
        LineLeft = 2,
        Bomb = 3,
        Cross = 4,
        Lightning = 5,
        Clone = 6,
        TripleLineTop = 7,
        TripleLineLeft = 8,
        Trident = 9,
    };

    // A coordinate closer than this to its target snaps to it. Board units.
    static constexpr float MIN_DIFF = 0.1f;
    // Seconds of the selection scale tween and of the fades.
    static constexpr float kSelectTime = 0.3f;

    MainObject(ObjectType type, int id, int param, int param2);
    ~MainObject();
    MainObject(const MainObject&) = delete;
    MainObject& operator=(const MainObject&) = delete;

    // The view template of a piece: "SquareS" + colour, "BoosterBomb", "BoosterRocket",
    // "BoosterVRocket", or "Simple" for any other id.
    static std::string GetObjectNameById(int id, int param);

    // Builds the container and the view (nothing for an Empty piece but the container).
    void Init(GameObject* parent);
    // Init, then the container at (x, y) and the piece stable there.
    void Init(GameObject* parent, float x, float y);

    void Select(bool animate);
    void Deselect(bool animate);
    void Drop();
    void ScheduleDestroy(float delay);
    // The container goes at once, with its view and overlays.
    void Destroy();
    void FadeIn();
    // Shrinks away in 0.1 s; the view then removes the whole piece (0.2 s more).
    void FadeOut();

    void AddPowerup(int powerupId);
    void RemovePowerup();
    void AddHighlight();
    void RemoveHighlight();
    // A highlight that removes itself after 3 s.
    void AddHint();
    void RemoveHint();
    void AddTutorialHighlight();
    void RemoveTutorialHighlight();
    // Recolours the piece: a new view of the template for the colour, straight from
    // the template (not the pool); scale and selection stay.
    void ChangeMatchableParam(int newParam);

    void SetTargetPosition(float x, float y);
    void SetCurrentPosition(float x, float y);
    void SetCurrentPosition(float x, float y, float z);
    // One frame of movement at `speed` board units per second; returns IsStable.
    bool UpdatePosition(float speed);
    void setObjPosition(float x, float y);
    // One coordinate's step: stable (and snapped) when within minDiff of the target.
    static float move(float source, float target, float speed, float minDiff, float frameSeconds, bool& stable);

    // --- properties ---
    ObjectType Type() const { return type; }
    void SetType(ObjectType value) { type = value; }
    int Id() const { return id; }
    void SetId(int value) { id = value; }
    int Param() const { return param; }
    void SetParam(int value) { param = value; }
    int Param2() const { return param2; }
    void SetParam2(int value) { param2 = value; }
    int Param3() const { return param3; }
    void SetParam3(int value) { param3 = value; }
    bool IsStatic() const { return isStatic; }
    void SetIsStatic(bool value) { isStatic = value; }
    float SceneX() const { return currentX; }
    void SetSceneX(float value) { currentX = value; }
    float SceneY() const { return currentY; }
    void SetSceneY(float value) { currentY = value; }
    float TargetX() const { return targetX; }
    void SetTargetX(float value) { targetX = value; }
    float TargetY() const { return targetY; }
    void SetTargetY(float value) { targetY = value; }
    bool IsStable() const { return isStable; }
    void SetIsStable(bool value) { isStable = value; }
    std::shared_ptr<MainTile> BaseTile() const { return baseTile.lock(); }
    void SetBaseTile(const std::shared_ptr<MainTile>& value) { baseTile = value; }
    int PowerupId() const { return powerupId; }
    void SetPowerupId(int value) { powerupId = value; }
    GameObject* PowerupObj() const { return powerupObj.Get(); }
    void SetPowerupObj(GameObject* value) { powerupObj = value; }
    MainObjectScript* Script() const;
    void SetScript(MainObjectScript* value);
    GameObject* BoardObj() const { return boardObj.Get(); }
    GameObject* SpriteObj() const { return obj.Get(); }
    GameObject* HighlightObj() const { return highlightObj.Get(); }
    GameObject* HintObj() const { return hintObj.Get(); }
    GameObject* TutorialHighlightObj() const { return tutorialHighlightObj.Get(); }
    MatchableScript* MatchableView() const;
    GenericObjectScript* GenericView() const;

    // Seconds of life left to the power-up; set and counted down by the board.
    float PowerupTime = 0;

private:
    // The view under the container at (0, 0, 0), wired to this piece.
    void AttachView(GameObject* view);
    void ScaleContainer(float to, bool animate);
    // An instance of the packaged template under the container at (0, 0, z).
    GameObject* AddOverlay(const char* templateName, float z);

    ObjectType type;
    int id;
    int param;
    int param2;
    int param3 = 0;
    bool isStatic = false;
    Ref<GameObject> boardObj;
    Ref<GameObject> obj;
    Ref<MainObjectScript> script;
    float currentX = 0, currentY = 0;
    float targetX = 0, targetY = 0;
    bool isStable = false;
    std::weak_ptr<MainTile> baseTile;
    int powerupId;
    Ref<GameObject> powerupObj;
    Ref<GameObject> highlightObj;
    Ref<GameObject> hintObj;
    Ref<GameObject> tutorialHighlightObj;
    Ref<MatchableScript> matchableScriptObj;
    Ref<GenericObjectScript> genericObjectScriptObj;
    float minScale = 1.0f;
    float maxScale = 1.05f;
};

}  // namespace mz
