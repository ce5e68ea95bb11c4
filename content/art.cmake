# Cooks content/art/<atlas>/<name>.svg to ${PC_COOKED_DIR}/art/<atlas>/<name>.png with rsvg-convert.
# One command per picture, so only changed pictures cook again. Files whose name starts with "_"
# hold shared parts that other pictures of the same atlas pull in (<use href="_parts.svg#id"/>);
# they are not cooked themselves.
find_program(PC_RSVG_CONVERT rsvg-convert)
if(NOT PC_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: the art cannot be cooked. "
    "Install the Debian package librsvg2-bin (scripts/deps.sh does).")
endif()

set(PC_ART_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/art)
file(GLOB_RECURSE pc_art_svgs CONFIGURE_DEPENDS RELATIVE ${PC_ART_SOURCE_DIR} ${PC_ART_SOURCE_DIR}/*.svg)

set(pc_art_pngs)
foreach(rel IN LISTS pc_art_svgs)
  get_filename_component(name ${rel} NAME_WLE)
  if(name MATCHES "^_")
    continue()
  endif()
  get_filename_component(atlas ${rel} DIRECTORY)
  if(atlas STREQUAL "")
    message(FATAL_ERROR "content/art/${rel}: every picture belongs in an atlas folder (content/art/<atlas>/<name>.svg)")
  endif()
  set(src ${PC_ART_SOURCE_DIR}/${rel})
  set(out ${PC_COOKED_DIR}/art/${atlas}/${name}.png)

  # Every picture of an atlas depends on all its part files: editing a part re-cooks its users
  # (and perhaps a few pictures that do not use it, which is cheap and never wrong).
  file(GLOB parts CONFIGURE_DEPENDS ${PC_ART_SOURCE_DIR}/${atlas}/_*.svg)

  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PC_COOKED_DIR}/art/${atlas}
    # Through a temporary file, so a failed cook never leaves a picture that looks up to date.
    COMMAND ${PC_RSVG_CONVERT} -f png -o ${out}.part ${src}
    COMMAND ${CMAKE_COMMAND} -E rename ${out}.part ${out}
    MAIN_DEPENDENCY ${src}
    DEPENDS ${parts}
    COMMENT "Cooking art ${atlas}/${name}.png"
    VERBATIM)
  list(APPEND pc_art_pngs ${out})
endforeach()

add_custom_target(pc_art ALL DEPENDS ${pc_art_pngs})
