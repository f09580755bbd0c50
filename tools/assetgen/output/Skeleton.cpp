/*
 * Describes a figure made of flat parts as JSON: a tree of bones and the tracks that move them.
 * One root bone carries the whole figure, and each painted layer becomes a child of it. The root
 * has tracks for "attack" and "strike", while the parts follow their named move in "idle" and
 * "attack". Part names, layers and painted frames correspond by index, so there must be a layer
 * for every name.
 */
#include "tools/assetgen/output/Skeleton.h"

#include <json/json.h>

#include "tools/assetgen/recipe/Arguments.h"

namespace assetgen {
namespace {

constexpr double IDLE_SECONDS = 2.4, ATTACK_SECONDS = 0.8, STRIKE_SECONDS = 0.45;

/// A pose, relative to rest, at a share of the animation.
struct Key {
    // Fields that an initialiser leaves out keep their rest values, so a key names only what it
    // changes. Positive y is up.
    double share = 0;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
};

/// How far a part gets from rest when the figure idles, and when it attacks.
struct Move {
    Key idle;
    Key attack;
};

// The first key of each pair is for idling, the second for attacking. A new move needs a share
// between 0 and 1 in both, as trackThrough() adds the two ends itself.
const std::map<std::string, Move> MOVES = {
    {"breathe", {{.share = 0.5, .y = 5, .scaleX = 0.985, .scaleY = 1.03}, {.share = 0.5}}},
    {"float", {{.share = 0.5, .y = 16}, {.share = 0.4, .y = 24}}},
    {"swing", {{.share = 0.5, .y = 4, .rotation = 7}, {.share = 0.45, .rotation = -40}}},
    {"pulse",
     {{.share = 0.5, .scaleX = 1.08, .scaleY = 1.08, .opacity = 0.65}, {.share = 0.5, .scaleX = 1.3, .scaleY = 1.3}}},
    {"still", {{.share = 0.5}, {.share = 0.5}}},
};

/// A track that leaves rest, passes the keys and comes back.
Json::Value trackThrough(std::vector<Key> keys, double seconds) {
    // Rest at both ends lets an animation repeat without a jump. Keys must come in rising order,
    // since nothing sorts them: an idle key at 0.5 gives the times 0, 1.2 and 2.4.
    keys.insert(keys.begin(), Key{});
    keys.push_back({.share = 1});
    Json::Value track(Json::arrayValue);
    for (const Key& key : keys) {
        Json::Value& entry = track.append(Json::objectValue);
        entry["time"] = key.share * seconds;
        entry["x"] = key.x;
        entry["y"] = key.y;
        entry["rotation"] = key.rotation;
        entry["scaleX"] = key.scaleX;
        entry["scaleY"] = key.scaleY;
        entry["opacity"] = key.opacity;
    }
    return track;
}

// Painting counts y downwards and the skeleton counts it upwards, hence the flip. The root is at
// the middle of the bottom edge: in a 200x300 picture, a layer at (50, 100) gets x -50, y 200 and
// the anchor (0.25, 0.667).
Json::Value boneOf(const Recipe& recipe, const Arguments& args, const std::string& name) {
    const double x = args.length("at", 0, recipe.width, recipe.width / 2.0);
    const double y = recipe.height - args.length("at", 1, recipe.height, recipe.height / 2.0);
    Json::Value bone;
    bone["name"] = bone["image"] = name;
    bone["parent"] = "root";
    bone["x"] = x - recipe.width / 2.0;
    bone["y"] = y;
    bone["anchorX"] = x / recipe.width;
    bone["anchorY"] = y / recipe.height;
    return bone;
}

}  // namespace

std::string describeSkeleton(const Recipe& recipe, const Palette& palette, const Words& partNames) {
    Json::Value skeleton;
    skeleton["bones"][0]["name"] = "root";
    // JsonCpp keeps the members of an object in a map, so these references stay valid while
    // siblings are added.
    Json::Value& idle = skeleton["animations"]["idle"];
    Json::Value& attack = skeleton["animations"]["attack"];
    Json::Value& strike = skeleton["animations"]["strike"];
    idle["duration"] = IDLE_SECONDS;
    attack["duration"] = ATTACK_SECONDS;
    strike["duration"] = STRIKE_SECONDS;
    // The figure stands at the top of the field, so it rears up and lunges downwards.
    attack["tracks"]["root"] = trackThrough({{.share = 0.35, .y = 30, .rotation = -4, .scaleX = 0.95, .scaleY = 1.05},
                                             {.share = 0.55, .y = -110, .rotation = 3, .scaleX = 1.2, .scaleY = 1.15}},
                                            ATTACK_SECONDS);
    // Parts get no track here, so a struck figure moves as one piece.
    strike["tracks"]["root"] =
        trackThrough({{.share = 0.2, .x = -14, .y = 18, .rotation = -3, .scaleY = 0.94, .opacity = 0.7},
                      {.share = 0.55, .x = 9, .rotation = 2}},
                     STRIKE_SECONDS);

    for (size_t i = 0; i < partNames.size(); ++i) {
        const Arguments args(recipe.layers[i].values, palette);
        const auto move = MOVES.find(args.has("move") ? args.text("move") : "breathe");
        if (move == MOVES.end()) throw Error("no move '" + args.text("move") + "'");
        skeleton["bones"].append(boneOf(recipe, args, partNames[i]));
        idle["tracks"][partNames[i]] = trackThrough({move->second.idle}, IDLE_SECONDS);
        attack["tracks"][partNames[i]] = trackThrough({move->second.attack}, ATTACK_SECONDS);
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["precision"] = 5;
    return Json::writeString(writer, skeleton);
}

}  // namespace assetgen
