# The library graph of src/, written once: every library names the libraries it may use,
# links exactly those, and the layering check below refuses any include of a header that
# belongs to a library outside that list (directly or through its own dependencies).
#
#   kavdex_add_library(<target> [UI] [DEPENDS <kavdex libraries>...] [QT <Qt modules>...])
#   kavdex_add_program(<target> [DEPENDS ...]): an executable checked the same way
#
# UI libraries hold windows and may use QtGui/QtWidgets; the others may not, and cannot:
# they are not given those Qt modules.

set_property(GLOBAL PROPERTY KAVDEX_TARGETS "")

function(_kavdex_register target)
  cmake_parse_arguments(ARG "UI" "" "DEPENDS;QT" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KAVDEX_TARGETS ${target})
  set_property(GLOBAL PROPERTY KAVDEX_DEPENDS_${target} "${ARG_DEPENDS}")
  set_property(GLOBAL PROPERTY KAVDEX_DIR_${target} "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(module IN LISTS ARG_QT)
    target_link_libraries(${target} PUBLIC Qt6::${module})
  endforeach()
  if(ARG_UI)
    target_link_libraries(${target} PUBLIC Qt6::Gui Qt6::Widgets)
  endif()
  target_link_libraries(${target} PUBLIC Qt6::Core ${ARG_DEPENDS} PRIVATE kavdex_warnings)
endfunction()

function(kavdex_add_library target)
  add_library(${target} STATIC)
  _kavdex_register(${target} ${ARGN})
endfunction()

function(kavdex_add_program target)
  add_executable(${target})
  _kavdex_register(${target} ${ARGN})
endfunction()

# Every target that a library may reach: itself and its dependencies, transitively.
function(_kavdex_reachable target out)
  set(seen ${target})
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    get_property(deps GLOBAL PROPERTY KAVDEX_DEPENDS_${current})
    foreach(dep IN LISTS deps)
      if(NOT dep IN_LIST seen)
        list(APPEND seen ${dep})
        list(APPEND queue ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Called once after every folder is added: writes the manifest of the layering check and the
# build step that runs it before any library compiles.
function(kavdex_check_layering)
  get_property(targets GLOBAL PROPERTY KAVDEX_TARGETS)
  set(owners "")
  set(files "")
  set(all_sources "")
  foreach(target IN LISTS targets)
    get_property(dir GLOBAL PROPERTY KAVDEX_DIR_${target})
    get_target_property(sources ${target} SOURCES)
    _kavdex_reachable(${target} reachable)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.qrc$" OR source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE OUTPUT_VARIABLE path)
      if(NOT path MATCHES "^${PROJECT_SOURCE_DIR}/src/")
        continue()
      endif()
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${PROJECT_SOURCE_DIR}/src" OUTPUT_VARIABLE relative)
      if(relative MATCHES "\\.h$")
        string(APPEND owners "${relative}=${target}\n")
      endif()
      string(REPLACE ";" "," reachable_text "${reachable}")
      string(APPEND files "${relative}=${target}=${reachable_text}\n")
      list(APPEND all_sources ${path})
    endforeach()
  endforeach()
  set(manifest ${PROJECT_BINARY_DIR}/layering/manifest.txt)
  file(WRITE ${manifest}.new "${owners}--\n${files}")
  file(COPY_FILE ${manifest}.new ${manifest} ONLY_IF_DIFFERENT)
  set(stamp ${PROJECT_BINARY_DIR}/layering/checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    DEPENDS ${manifest} ${all_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMENT "Checking the library layering of src/"
    VERBATIM)
  add_custom_target(kavdex_layering ALL DEPENDS ${stamp})
  foreach(target IN LISTS targets)
    add_dependencies(${target} kavdex_layering)
  endforeach()
endfunction()
