# Sounds: every content/sounds/<name>.json recipe is synthesised by pc-synth into
# ${PC_COOKED_DIR}/resources/Audios/<name>.wav. A sound is cooked again only when its recipe or
# the synthesiser changed.
file(GLOB PC_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.json)
set(PC_SOUND_DIR ${PC_COOKED_DIR}/resources/Audios)
file(MAKE_DIRECTORY ${PC_SOUND_DIR})
set(PC_SOUND_FILES "")
foreach(recipe ${PC_SOUND_RECIPES})
  get_filename_component(name ${recipe} NAME_WLE)
  set(wav ${PC_SOUND_DIR}/${name}.wav)
  add_custom_command(OUTPUT ${wav}
    COMMAND pc-synth ${recipe} ${wav}
    DEPENDS ${recipe} pc-synth
    COMMENT "Synthesising sound ${name}"
    VERBATIM)
  list(APPEND PC_SOUND_FILES ${wav})
endforeach()
add_custom_target(pc_sounds ALL DEPENDS ${PC_SOUND_FILES})
