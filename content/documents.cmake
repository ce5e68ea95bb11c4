# Scene, template and resource documents -> bundles and resources; then the content check.
set(PC_DOC_OUTPUTS "")

# Scene bundles: content/scenes/<scene>/*.json -> streaming/<scene>.unity3d
# Built-in scenes: content/build/<Name>/*.json -> build/<Name>.json
# <kind>/_shared/*.json are fragments that scenes include by name ("include": "home"); the folder
# is no scene, and every scene of the kind is cooked again when one of them changes.
foreach(kind scenes build)
  file(GLOB PC_SCENE_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${kind}/*)
  file(GLOB PC_SHARED_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${kind}/_shared/*.json)
  foreach(dir ${PC_SCENE_DIRS})
    get_filename_component(scene ${dir} NAME)
    if(NOT IS_DIRECTORY ${dir} OR scene STREQUAL "_shared")
      continue()
    endif()
    file(GLOB fragments CONFIGURE_DEPENDS ${dir}/*.json)
    list(SORT fragments)
    if(kind STREQUAL "scenes")
      set(out ${PC_COOKED_DIR}/streaming/${scene}.unity3d)
    else()
      set(out ${PC_COOKED_DIR}/build/${scene}.json)
    endif()
    add_custom_command(OUTPUT ${out}
      COMMAND princecastle-content cook-scene ${scene} ${out} ${fragments}
      DEPENDS ${fragments} ${PC_SHARED_FRAGMENTS} princecastle-content
      COMMENT "Cooking scene ${scene}" VERBATIM)
    list(APPEND PC_DOC_OUTPUTS ${out})
  endforeach()
endforeach()

# Templates: content/templates/<name>.json -> streaming/<name>.unity3d
file(GLOB PC_TEMPLATES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/templates/*.json)
foreach(src ${PC_TEMPLATES})
  get_filename_component(name ${src} NAME_WE)
  set(out ${PC_COOKED_DIR}/streaming/${name}.unity3d)
  add_custom_command(OUTPUT ${out}
    COMMAND princecastle-content cook-template ${name} ${out} ${src}
    DEPENDS ${src} princecastle-content
    COMMENT "Cooking template ${name}" VERBATIM)
  list(APPEND PC_DOC_OUTPUTS ${out})
endforeach()

# Resources: content/resources/<Path>.json -> resources/<Path>.json
file(GLOB_RECURSE PC_RESOURCES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/resources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/*.json)
foreach(rel ${PC_RESOURCES})
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/resources/${rel})
  set(out ${PC_COOKED_DIR}/resources/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND princecastle-content cook-resource ${out} ${src}
    DEPENDS ${src} princecastle-content
    COMMENT "Cooking resource ${rel}" VERBATIM)
  list(APPEND PC_DOC_OUTPUTS ${out})
endforeach()

add_custom_target(pc_documents ALL DEPENDS ${PC_DOC_OUTPUTS})

# The content check runs whenever anything cooked changes; a stamp keeps it incremental.
set(PC_CHECK_STAMP ${CMAKE_CURRENT_BINARY_DIR}/content-check.stamp)
set(PC_CHECK_DEPS ${PC_DOC_OUTPUTS} princecastle-content)
foreach(t pc_art pc_sounds)
  if(TARGET ${t})
    list(APPEND PC_CHECK_DEPS ${t})
  endif()
endforeach()
add_custom_command(OUTPUT ${PC_CHECK_STAMP}
  COMMAND princecastle-content check ${PC_COOKED_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${PC_CHECK_STAMP}
  DEPENDS ${PC_CHECK_DEPS}
  COMMENT "Checking the cooked content" VERBATIM)
add_custom_target(pc_content_check ALL DEPENDS ${PC_CHECK_STAMP})
add_dependencies(pc_content_check pc_documents)
