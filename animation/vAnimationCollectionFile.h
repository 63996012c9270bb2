#pragma once
// Animation collections as data: assets/animations/<name>.json, mirroring the records.
//
//   { "scale": 1, "fps": 50, "doNotBatch": false,
//     "animateAlways": [ object name... ],
//     "initialState": [ { "gameObjectName": str, "type": type, "vec3": [x, y, z], "str": sprite } ],
//     "anims": [ { "name": str, "length": seconds, "lengthFrames": int,
//                  "repeatMode": "Once" | "Forever" | "PingPong" | "Twice" (or 0..3),
//                  "crossfadeDisabled": bool,
//                  "gameObjects": [ { "name": object name,
//                                     "timelines": [ { "type": type,
//                                                      "keyframes": [ { "time": frame, "vec3": [..],
//                                                                       "str": sprite, "easing": ease id } ],
//                                                      "bakedFrames": [ { "vec3": [..], "str": sprite } ] } ] } ] } ] }
//   type := "Position" | "Scale" | "Rotation" | "SpriteName" (or 0..3); rotations are
//   Euler angles in degrees.
//
// A timeline without baked frames is baked from its keys at the collection's fps, up to
// frame max(last key, nearest(length * fps)). A missing "length" comes from
// "lengthFrames" / fps and a missing "lengthFrames" from the length.
//
// The packaged collections and the named children their templates must have (the
// animations place these children themselves through their rest values; a batching
// animator hides every other sprite child unless its name ends in "XXX"):
//   gem     coloured pieces: "body" (the gem), "shine" (its highlight, in front), "oil"
//           (the oil blob, shown only by the Oil animations); the selection marker must be
//           named with the "XXX" ending ("selectedXXX") to stay drawn by itself. Default,
//           Idle1..Idle4, Fall, Drop, Selected, Captured, Matched and the same with "Oil".
//           One "variant" per gem colour.
//   object  boosters and other board objects: "body", "glow" (behind it). Default,
//           Idle1..Idle4, Drop, Move, Matched, Hit.
//   fish    background fish, head towards -x: "body", "tail" (behind it, at +x). Move.
//
// Reading never fails: a missing or wrongly typed value keeps its default, and the
// problem is logged once per file naming it. A missing or malformed file gives null.

#include <memory>
#include <string>
#include <string_view>

#include "animation/vAnimationCollectionDefinition.h"

namespace mz {

class vAnimationCollectionFile {
public:
    vAnimationCollectionFile() = delete;

    // The most frames a file may ask for (key times, lengthFrames, length * fps): about
    // 22 minutes at 50 fps. Beyond it a value is logged and capped.
    static constexpr int kMaxFrames = 1 << 16;

    // Loaded once and shared; null (logged) when the file is missing or not JSON.
    static std::shared_ptr<const vAnimationCollectionDefinition> Load(std::string_view name);
    // A variant is a copy of the file's records of its own: merged frames are cached per
    // animation record and baked from the sprites of the first animator that needs them,
    // so hierarchies that show other sprites (a red and a blue gem) need records apart.
    // One copy per name and variant; the empty variant is the file's own records.
    static std::shared_ptr<const vAnimationCollectionDefinition> Load(std::string_view name, std::string_view variant);
    // Reads a collection file's text; `file` names it in log lines. Null when not JSON.
    static std::shared_ptr<vAnimationCollectionDefinition> Parse(const std::string& text, std::string_view file);
    static void ClearCache();
};

}  // namespace mz
