#pragma once
// Every content name the code relies on, in one place. Code uses the constants
// (names::sound::StageLoop); the content validator walks the lists, so the two cannot drift.
// Add a name here when code starts to rely on it, together with the content that has it:
// X(Identifier, "text"). A scene whose content is not made yet goes under the planned ones.

#define PC_SCENE_NAMES(X)    \
    X(Title, "title")        \
    X(Stable, "stable")      \
    X(Logo, "logo")          \
    X(Select, "select")      \
    X(Bedroom, "bedroom")    \
    X(Kitchen, "kitchenexp") \
    X(Archery, "archery")    \
    X(Armour, "armour")      \
    X(Hunting, "hunting")

// Scenes the map leads to whose content is still being made: the validator warns about them
// instead of failing.
#define PC_PLANNED_SCENE_NAMES(X)

#define PC_BUILTIN_SCENE_NAMES(X) \
    X(Splash, "Splash")           \
    X(Loading, "Loading")

#define PC_VIEW_NAMES(X)                  \
    X(App, "App")                         \
    X(ConfirmView, "Confirm/ConfirmView") \
    X(NumLockView, "Lock/NumLockView")    \
    X(PrivacyChinese, "privacy_chinese")  \
    X(PrivacyEnglish, "privacy_english")  \
    X(ContactUsCn, "contactus_cn")        \
    X(ContactUsEn, "contactus_en")        \
    X(AdView, "Ad/AdView")                \
    X(AdItem, "Ad/AdItem")                \
    X(AdPoster, "Ad/AdPoster")

// Views the code asks for whose content is not made yet: it copes when they are missing (an
// error in the log, nothing on screen).
#define PC_PLANNED_VIEW_NAMES(X)

#define PC_TEMPLATE_NAMES(X)        \
    X(DogPee, "dogpee")             \
    X(DogPlay, "dogplay")           \
    X(DogBall1, "dogball1")         \
    X(DogBall2, "dogball2")         \
    X(HorseEat, "horseeat")         \
    X(HorseWash, "horsewash")       \
    X(KickOver, "kickover")         \
    X(ChangeEffect, "changeeffect") \
    X(Wash, "wash")                 \
    X(EnterCloth0, "entercloth0")   \
    X(EnterCloth1, "entercloth1")   \
    X(EnterCloth2, "entercloth2")   \
    X(EnterCloth3, "entercloth3")   \
    X(EnterCloth4, "entercloth4")   \
    X(Kitchen, "kitchen")           \
    X(Cloth2, "cloth2")             \
    X(Cloth3, "cloth3")             \
    X(Cloth4, "cloth4")             \
    X(Apple, "apple")               \
    X(Onion, "onion")               \
    X(Radish, "radish")             \
    X(Pig, "pig")                   \
    X(Qugong, "qugong")             \
    X(Horse, "horse")               \
    X(Qujian, "qujian")             \
    X(LianJian1, "lianjian1")       \
    X(LianJian2, "lianjian2")       \
    X(LianJian3, "lianjian3")       \
    X(BigBox, "bigbox")             \
    X(BigBoxClose, "bigboxclose")

#define PC_SOUND_NAMES(X)                           \
    X(TessarinIdea, "tessarin_idea")                \
    X(TessarinAha, "tessarin_aha")                  \
    X(TessarinWater, "tessarin_water")              \
    X(TessarinNewBrand, "tessarin_new_brand")       \
    X(TessarinEnd, "tessarin_end")                  \
    X(IndexLoop, "index_loop")                      \
    X(IndexPlay, "index_play")                      \
    X(Loading, "loading")                           \
    X(ButtonPress, "button_press")                  \
    X(StageClick, "stage_click")                    \
    X(TouchBlinking, "touch_blinking")              \
    X(SmallBoxOpen, "small_box_open")               \
    X(ShieldTouch1, "shield_touch_1")               \
    X(Axe1, "axe_1")                                \
    X(Sword, "sword")                               \
    X(TouchPork, "touch_pork")                      \
    X(TouchGrass, "touch_grass")                    \
    X(TouchShallot, "touch_shallot")                \
    X(GrassDown, "grass_down")                      \
    X(StageLoop, "stage_loop")                      \
    X(PulleyLoop, "Pulley_loop")                    \
    X(MapStageClick, "Stage_click")                 \
    X(WaterDown, "water_down")                      \
    X(WoodHit, "wood_hit")                          \
    X(ShakeLoop, "shake_loop")                      \
    X(SnoringLoop, "snoring_loop")                  \
    X(SoftTap, "soft_tap")                          \
    X(HumanOuch, "human_ouch")                      \
    X(HumanGasp, "human_gasp")                      \
    X(BirdsForestLoop, "birds-forest_loop")         \
    X(Bow1, "bow_1")                                \
    X(HumanMoaning1, "human_moaning_1")             \
    X(HumanMoaning2, "human_moaning_2")             \
    X(HumanDisappointed, "human_disappointed")      \
    X(ArrowWhizz, "arrow_whizz")                    \
    X(ArrowHited, "arrow_hited")                    \
    X(MouseTouch, "mouse_touch")                    \
    X(MouseLoop, "mouse_loop")                      \
    X(HorseSnorting, "Horse_snorting")              \
    X(HorseNeighs, "horse_neighs")                  \
    X(FallDown, "fall_down")                        \
    X(HumanOuchCap, "Human_ouch")                   \
    X(HorsewalkLoop, "horsewalk_loop")              \
    X(BoxOpen, "box_open")                          \
    X(BoxClose, "box_close")                        \
    X(ForestAfternoonLoop, "forest-afternoon_loop") \
    X(Arrow, "arrow")                               \
    X(WildebeestRunning, "wildebeest_running")      \
    X(Boar, "Boar")                                 \
    X(DogBark, "dog_bark")                          \
    X(SquirrelSlider, "squirrel_slider")            \
    X(SquirrelMove, "squirrel_move")                \
    X(BirdFlying, "bird_flying")                    \
    X(PeckerPecking, "pecker_pecking")

// Sounds code plays whose recipe is not made yet (nothing is heard until it is).
#define PC_PLANNED_SOUND_NAMES(X) X(VaseTap, "vase_tap")

#define PC_TAG_NAMES(X)            \
    X(Prince, "Prince")            \
    X(ActionRange, "Action Range") \
    X(Prop, "Prop")                \
    X(Shake, "Shake")              \
    X(Ground, "Ground")            \
    X(Mouse, "Mouse")              \
    X(UI, "UI")                    \
    X(OutRange, "Out Range")       \
    X(Squirrel, "Squirrel")

// The tag of a UI camera: planned until a scene has one.
#define PC_PLANNED_TAG_NAMES(X) X(UICamera, "UICamera")

// Animation states, parameters and events named by code (the validator looks for each in some
// controller or clip of the cooked content).
#define PC_ANIM_STATE_NAMES(X)    \
    X(Appear, "Appear")           \
    X(Idle, "Idle")               \
    X(Exit, "Exit")               \
    X(Stop, "Stop")               \
    X(Run, "Run")                 \
    X(DragBall, "DragBall")       \
    X(RunBack, "RunBack")         \
    X(Brush, "Brush")             \
    X(BrushWater, "BrushWater")   \
    X(BrushWalk, "BrushWalk")     \
    X(PutBrush, "PutBrush")       \
    X(KickOver, "KickOver")       \
    X(Blink, "Blink")             \
    X(Enter, "Enter")             \
    X(Up, "Up")                   \
    X(Down, "Down")               \
    X(PreDown, "PreDown")         \
    X(UpAfter, "UpAfter")         \
    X(Shake, "Shake")             \
    X(GoToBed, "GoToBed")         \
    X(WakeUp, "WakeUp")           \
    X(OpenWindow, "OpenWindow")   \
    X(CloseWindow, "CloseWindow") \
    X(Open, "Open")               \
    X(Close, "Close")             \
    X(Bird, "Bird")               \
    X(Disturb, "Disturb")         \
    X(End, "End")                 \
    X(Ache, "Ache")               \
    X(Fat, "Fat")                 \
    X(Out, "Out")                 \
    X(In, "In")                   \
    X(Shoot, "Shoot")             \
    X(Walk, "Walk")               \
    X(Jump, "Jump")               \
    X(Up1, "Up1")                 \
    X(Up2, "Up2")                 \
    X(Unseat, "Unseat")           \
    X(Scare, "Scare")             \
    X(Goup, "Goup")               \
    X(Bark, "Bark")               \
    X(Fly, "Fly")                 \
    X(Rotetion, "Rotetion")

// States and parameters of the play scenes' princes and props, planned until those scenes are made.
#define PC_PLANNED_ANIM_STATE_NAMES(X)

#define PC_ANIM_PARAMETER_NAMES(X) \
    X(Walk, "Walk")                \
    X(Cloth, "Cloth")              \
    X(AnimState, "AnimState")      \
    X(SoupType, "SoupType")        \
    X(SoupResult, "SoupResult")    \
    X(State, "State")              \
    X(Down, "Down")

#define PC_PLANNED_ANIM_PARAMETER_NAMES(X)

#define PC_ANIM_EVENT_NAMES(X)         \
    X(HorseRun, "HorseRun")            \
    X(ActionEnd, "ActionEnd")          \
    X(SetSoup, "SetSoup")              \
    X(SetSpoon, "SetSpoon")            \
    X(DrinkSoup, "DrinkSoup")          \
    X(AnimStartRun, "Anim_StartRun")   \
    X(AnimStartLook, "Anim_StartLook") \
    X(HeadDown, "Anim_HeadDown")

#define PC_LAYER_NAMES(X) X(Shake, "Shake", 8)

namespace pc::names {

#define PC_NAME_CONSTANT(id, text) inline constexpr const char* id = text;
#define PC_NAME_ENTRY(id, text) text,
#define PC_LAYER_CONSTANT(id, text, number) inline constexpr int id = number;
#define PC_LAYER_ENTRY(id, text, number) LayerName{text, number},

namespace scene {
PC_SCENE_NAMES(PC_NAME_CONSTANT) PC_PLANNED_SCENE_NAMES(PC_NAME_CONSTANT) PC_BUILTIN_SCENE_NAMES(PC_NAME_CONSTANT)
}
namespace view {
PC_VIEW_NAMES(PC_NAME_CONSTANT) PC_PLANNED_VIEW_NAMES(PC_NAME_CONSTANT)
}
namespace templ {
PC_TEMPLATE_NAMES(PC_NAME_CONSTANT)
/// The sword post's routines are this followed by their number, 1 to 3.
inline constexpr const char* LianJianPrefix = "lianjian";
}  // namespace templ
namespace sound {
PC_SOUND_NAMES(PC_NAME_CONSTANT) PC_PLANNED_SOUND_NAMES(PC_NAME_CONSTANT)
}
namespace tag {
PC_TAG_NAMES(PC_NAME_CONSTANT) PC_PLANNED_TAG_NAMES(PC_NAME_CONSTANT)
}
namespace state {
PC_ANIM_STATE_NAMES(PC_NAME_CONSTANT) PC_PLANNED_ANIM_STATE_NAMES(PC_NAME_CONSTANT)
}
namespace param {
PC_ANIM_PARAMETER_NAMES(PC_NAME_CONSTANT) PC_PLANNED_ANIM_PARAMETER_NAMES(PC_NAME_CONSTANT)
}
namespace event {
PC_ANIM_EVENT_NAMES(PC_NAME_CONSTANT)
/// The sound-playing animation event; its string argument is a sound name the validator checks.
inline constexpr const char* PlaySoundEvent = "AE_PlayAudio";
}  // namespace event
namespace layer {
PC_LAYER_NAMES(PC_LAYER_CONSTANT)
}

struct LayerName {
    const char* name;
    int number;
};

// Each list starts with an empty entry so that it stays valid while empty; readers skip it.
inline constexpr const char* kScenes[] = {"", PC_SCENE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kBuiltInScenes[] = {"", PC_BUILTIN_SCENE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kViews[] = {"", PC_VIEW_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kPlannedViews[] = {"", PC_PLANNED_VIEW_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kPlannedScenes[] = {"", PC_PLANNED_SCENE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kTemplates[] = {"", PC_TEMPLATE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kSounds[] = {"", PC_SOUND_NAMES(PC_NAME_ENTRY)};
// Planned names (sounds, tags, states, parameters): code relies on them, their content is still being made.
inline constexpr const char* kPlannedSounds[] = {"", PC_PLANNED_SOUND_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kPlannedTags[] = {"", PC_PLANNED_TAG_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kPlannedAnimStates[] = {"", PC_PLANNED_ANIM_STATE_NAMES(PC_NAME_ENTRY)};
inline constexpr const char* kPlannedAnimParameters[] = {"", PC_PLANNED_ANIM_PARAMETER_NAMES(PC_NAME_ENTRY)};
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
