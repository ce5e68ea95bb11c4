#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TestFiles.h"

namespace pc {
namespace {

using nlohmann::json;

// What a child must always see in the stable, read from the stable's own documents and pictures:
// who is drawn in front of whom, and where the hot-spot bubbles float.

const std::string Source = PC_SOURCE_DIR;

json Document(const std::string& relative) { return json::parse(test::ReadFile(Source + "/" + relative)); }

struct Rect {
    float left, bottom, right, top;
    bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.left << ".." << r.right << " x " << r.bottom << ".." << r.top << "]";
}

/// An object found in a document, with its place in the world (its parents' offsets added).
struct Placed {
    json object;
    float x = 0, y = 0;
    float mirror = 1;  // -1 when the object or a parent is flipped
};

std::optional<Placed> FindIn(const json& objects, const std::string& path, Placed parent = {}) {
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const json& o : objects) {
        if (o.value("name", "") != head) continue;
        Placed here = parent;
        const json position = o.value("position", json::array({0, 0}));
        here.x += parent.mirror * position[0].get<float>();
        here.y += position[1].get<float>();
        here.mirror *= o.value("scale", json::array({1, 1}))[0].get<float>() < 0 ? -1.0f : 1.0f;
        here.object = o;
        if (slash == std::string::npos) return here;
        return FindIn(o.value("children", json::array()), path.substr(slash + 1), here);
    }
    return std::nullopt;
}

Placed Find(const json& doc, const std::string& path) {
    const json objects = doc.contains("objects") ? doc["objects"] : json::array({doc["object"]});
    auto found = FindIn(objects, path);
    if (!found) ADD_FAILURE() << "no object " << path;
    return found.value_or(Placed{});
}

/// The object's sprite renderer (an empty object when it has none).
json Renderer(const Placed& p) {
    for (const json& c : p.object.value("components", json::array()))
        if (c.value("type", "") == "SpriteRenderer") return c;
    return json::object();
}

int SortingOrder(const Placed& p) { return Renderer(p).value("sortingOrder", 0); }

/// A picture's size in world units: its SVG canvas at 50 px a unit.
std::pair<float, float> PictureSize(const std::string& sprite) {
    const std::string svg = test::ReadFile(Source + "/content/art/" + sprite + ".svg");
    std::smatch m;
    const std::regex size(R"(width="([0-9.]+)\"\s+height="([0-9.]+)\")");
    if (!std::regex_search(svg, m, size)) {
        ADD_FAILURE() << "no size in " << sprite;
        return {0, 0};
    }
    return {std::stof(m[1]) / 50, std::stof(m[2]) / 50};
}

Rect PictureRect(const Placed& p) {
    const auto [w, h] = PictureSize(Renderer(p).value("sprite", ""));
    return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
}

/// A box given on a right-facing picture, relative to its centre, placed as the object stands.
Rect FaceBox(const Placed& p, Rect local) {
    if (p.mirror < 0) local = {-local.right, local.bottom, -local.left, local.top};
    return {p.x + local.left, p.y + local.bottom, p.x + local.right, p.y + local.top};
}

// Faces measured on the pictures (right-facing, from the picture's centre, in units).
constexpr Rect HorseFace{1.2f, 0.5f, 3.6f, 2.9f};  // horse/stand: head, ears to muzzle
constexpr Rect DogFace{0.2f, -0.5f, 1.9f, 1.1f};   // dog/idle_00: head and ears

TEST(StableLayering, WhatEachSceneIsAboutIsDrawnInFront) {
    const json props = Document("content/scenes/stable/30_props.json");
    const int prince = SortingOrder(Find(Document("content/scenes/stable/20_prince.json"), "Prince"));
    struct Case {
        const char* why;
        int behind, inFront;
    };
    const Case cases[] = {
        {"the eating horse's head goes into the trough and stays seen", SortingOrder(Find(props, "Stable/Trough")),
         SortingOrder(Find(Document("content/templates/horseeat.json"), "horseeat/Horse"))},
        {"the standing horse in front of its trough", SortingOrder(Find(props, "Stable/Trough")),
         SortingOrder(Find(props, "Stable/Horse"))},
        {"the prince walks behind the dog, whose face stays seen", prince,
         SortingOrder(Find(props, "Stable/DogCorner/Dog"))},
        {"and behind its ball", prince, SortingOrder(Find(props, "Stable/DogCorner/BallSpot/Ball"))},
    };
    for (const Case& c : cases) EXPECT_LT(c.behind, c.inFront) << c.why;

    // The dog's own scenes keep the same order as the room.
    for (const char* templ : {"dogpee", "dogplay", "dogball1", "dogball2"}) {
        SCOPED_TRACE(templ);
        const json doc = Document(std::string("content/templates/") + templ + ".json");
        const std::string root = std::string(templ) + "/";
        const int princeThere = SortingOrder(Find(doc, root + "Prince"));
        EXPECT_LT(princeThere, SortingOrder(Find(doc, root + "Dog")));
        if (FindIn(json::array({doc["object"]}), root + "Ball")) {
            EXPECT_LT(princeThere, SortingOrder(Find(doc, root + "Ball")));
        }
    }
}

TEST(StableLayering, BubblesFloatAboveThePrinceAndClearOfTheAnimalsFaces) {
    const json props = Document("content/scenes/stable/30_props.json");
    const Placed princeAt = Find(Document("content/scenes/stable/20_prince.json"), "Prince");
    // Wherever he walks he is this tall: his picture stands on the floor with its centre at his y.
    const float crown = PictureRect(princeAt).top;
    const Rect faces[] = {FaceBox(Find(props, "Stable/Horse"), HorseFace),
                          FaceBox(Find(props, "Stable/DogCorner/Dog"), DogFace)};
    for (const char* hotspot :
         {"Stable/Door/Hotspot", "Stable/HorseEat/Hotspot", "Stable/HorseWash/Hotspot", "Stable/DogCorner/Hotspot"}) {
        SCOPED_TRACE(hotspot);
        const Rect bubble = PictureRect(Find(props, hotspot));
        EXPECT_GT(bubble.bottom, crown) << "the bubble " << bubble << " sits on the prince";
        for (const Rect& face : faces) EXPECT_FALSE(bubble.Overlaps(face)) << bubble << " covers the face " << face;
    }
}

}  // namespace
}  // namespace pc
