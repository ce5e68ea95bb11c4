#pragma once
// Every content name the code relies on, in one place. Code uses the constants
// (names::sound::StageLoop); the content validator walks the lists, so the two cannot drift.
// Add a name here when code starts to rely on it, together with the content that has it:
// X(Identifier, "text"). A scene whose content is not made yet goes under the planned ones.

#define PC_SCENE_NAMES(X)

// Scenes the map leads to whose content is still being made: the validator warns about them
// instead of failing.
#define PC_PLANNED_SCENE_NAMES(X) \
    X(Logo, "logo")               \
    X(Title, "title")             \
    X(Select, "select")           \
    X(Stable, "stable")           \
    X(Kitchen, "kitchenexp")      \
    X(Armour, "armour")           \
    X(Bedroom, "bedroom")         \
    X(Archery, "archery")         \
    X(Hunting, "hunting")

#define PC_BUILTIN_SCENE_NAMES(X)

#define PC_VIEW_NAMES(X)

#define PC_TEMPLATE_NAMES(X)

#define PC_SOUND_NAMES(X)

#define PC_TAG_NAMES(X)

// Animation states, parameters and events named by code (the validator looks for each in some
// controller or clip of the cooked content).
#define PC_ANIM_STATE_NAMES(X)

#define PC_ANIM_PARAMETER_NAMES(X)

#define PC_ANIM_EVENT_NAMES(X)

#define PC_LAYER_NAMES(X)

namespace pc::names {

#define PC_NAME_CONSTANT(id, text) inline constexpr const char* id = text;
#define PC_NAME_ENTRY(id, text) text,
#define PC_LAYER_CONSTANT(id, text, number) inline constexpr int id = number;
#define PC_LAYER_ENTRY(id, text, number) LayerName{text, number},

namespace scene { PC_SCENE_NAMES(PC_NAME_CONSTANT) PC_PLANNED_SCENE_NAMES(PC_NAME_CONSTANT) PC_BUILTIN_SCENE_NAMES(PC_NAME_CONSTANT) }
namespace view { PC_VIEW_NAMES(PC_NAME_CONSTANT) }
namespace templ { PC_TEMPLATE_NAMES(PC_NAME_CONSTANT) }
namespace sound { PC_SOUND_NAMES(PC_NAME_CONSTANT) }
namespace tag { PC_TAG_NAMES(PC_NAME_CONSTANT) }
namespace state { PC_ANIM_STATE_NAMES(PC_NAME_CONSTANT) }
namespace param { PC_ANIM_PARAMETER_NAMES(PC_NAME_CONSTANT) }
namespace event {
PC_ANIM_EVENT_NAMES(PC_NAME_CONSTANT)
/// The sound-playing animation event; its string argument is a sound name the validator checks.
inline constexpr const char* PlaySoundEvent = "AE_PlayAudio";
}
namespace layer { PC_LAYER_NAMES(PC_LAYER_CONSTANT) }

struct LayerName {
    const char* name;
    int number;
};

// Each list starts with an empty entry so that it stays valid while empty; readers skip it.
inline constexpr const char* kScenes[] = {"", PC_SCENE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kBuiltInScenes[] = {"", PC_BUILTIN_SCENE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kViews[] = {"", PC_VIEW_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kPlannedScenes[] = {"", PC_PLANNED_SCENE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kTemplates[] = {"", PC_TEMPLATE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kSounds[] = {"", PC_SOUND_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kTags[] = {"", PC_TAG_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kAnimStates[] = {"", PC_ANIM_STATE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kAnimParameters[] = {"", PC_ANIM_PARAMETER_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kAnimEvents[] = {"", PC_ANIM_EVENT_NAMES(PC_NAME_ENTRY)};
inline constexpr LayerName kLayers[] = {LayerName{"", -1}, PC_LAYER_NAMES(PC_LAYER_ENTRY)};

#undef PC_NAME_CONSTANT
#undef PC_NAME_ENTRY
#undef PC_LAYER_CONSTANT
#undef PC_LAYER_ENTRY

}  // namespace pc::names
