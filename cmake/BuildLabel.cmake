# The build label shown in the banner: the version and the short commit hash at configure time.
find_package(Git QUIET)
set(KAVDEX_COMMIT "nogit")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short HEAD
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE _kavdex_commit OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE _kavdex_git_result ERROR_QUIET)
  if(_kavdex_git_result EQUAL 0 AND _kavdex_commit)
    set(KAVDEX_COMMIT "${_kavdex_commit}")
  endif()
endif()
set(KAVDEX_BUILD_LABEL "${PROJECT_VERSION} ${KAVDEX_COMMIT}")
configure_file(${PROJECT_SOURCE_DIR}/src/base/BuildLabel.h.in ${PROJECT_BINARY_DIR}/generated/BuildLabel.h @ONLY)
