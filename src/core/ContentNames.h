#pragma once
// Every content name the code relies on, in one place. Code uses the constants
// (names::sound::StageLoop); the content validator walks the lists, so the two cannot drift.
// Add a name here before using it in code: X(Identifier, "text").

#define PC_SCENE_NAMES(X)         \
    X(Logo, "logo")               \
    X(Title, "title")             \
    X(Select, "select")           \
    X(Stable, "stable")

// Scenes the map leads to whose content is still being made: the validator warns about them
// instead of failing.
#define PC_PLANNED_SCENE_NAMES(X) \
    X(Kitchen, "kitchenexp")      \
    X(Armour, "armour")           \
    X(Bedroom, "bedroom")         \
    X(Archery, "archery")         \
    X(Hunting, "hunting")

#define PC_BUILTIN_SCENE_NAMES(X) \
    X(Splash, "Splash")           \
    X(Loading, "Loading")

#define PC_VIEW_NAMES(X)                     \
    X(App, "App")                            \
    X(ConfirmView, "Confirm/ConfirmView")

#define PC_TEMPLATE_NAMES(X)

#define PC_SOUND_NAMES(X)            \
    X(IndexLoop, "index_loop")       \
    X(StageLoop, "stage_loop")       \
    X(Loading, "loading")

#define PC_TAG_NAMES(X)                \
    X(Prince, "Prince")                \
    X(ActionRange, "Action Range")     \
    X(Prop, "Prop")                    \
    X(UI, "UI")                        \
    X(UICamera, "UICamera")            \
    X(OutRange, "Out Range")           \
    X(Shake, "Shake")                  \
    X(Mouse, "Mouse")                  \
    X(Squirrel, "Squirrel")

// Animation states, parameters and events named by code (the validator looks for each in some
// controller or clip of the cooked content).
#define PC_ANIM_STATE_NAMES(X) \
    X(Idle, "Idle")

#define PC_ANIM_PARAMETER_NAMES(X) \
    X(Walk, "Walk")

#define PC_ANIM_EVENT_NAMES(X) \
    X(AE_PlayAudio, "AE_PlayAudio")

#define PC_LAYER_NAMES(X) \
    X(Shake, "Shake", 8)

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
namespace event { PC_ANIM_EVENT_NAMES(PC_NAME_CONSTANT) }
namespace layer { PC_LAYER_NAMES(PC_LAYER_CONSTANT) }

struct LayerName {
    const char* name;
    int number;
};

inline constexpr const char* kScenes[] = {PC_SCENE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kBuiltInScenes[] = {PC_BUILTIN_SCENE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kViews[] = {PC_VIEW_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kPlannedScenes[] = {PC_PLANNED_SCENE_NAMES(PC_NAME_ENTRY)};
// A leading empty entry keeps the list valid while it is empty; the validator skips it.
inline constexpr const char* kTemplates[] = {"", PC_TEMPLATE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kSounds[] = {PC_SOUND_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kTags[] = {PC_TAG_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kAnimStates[] = {PC_ANIM_STATE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kAnimParameters[] = {PC_ANIM_PARAMETER_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kAnimEvents[] = {PC_ANIM_EVENT_NAMES(PC_NAME_ENTRY)};
inline constexpr LayerName kLayers[] = {PC_LAYER_NAMES(PC_LAYER_ENTRY)};

#undef PC_NAME_CONSTANT
#undef PC_NAME_ENTRY
#undef PC_LAYER_CONSTANT
#undef PC_LAYER_ENTRY

}  // namespace pc::names
