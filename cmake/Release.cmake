# Per-release switches. Code asks for a feature by its VANTREL_FEATURE_* definition (see
# vantrel_release.h), never for a release number, so that one tree builds every release.
set(_known 3.4.0 3.3.0 3.1.0 3.0.0)
if(NOT VANTREL_RELEASE IN_LIST _known)
  message(FATAL_ERROR "VANTREL_RELEASE must be one of ${_known}")
endif()
set(VANTREL_APP_VERSION "V${VANTREL_RELEASE}")

# Build number: git describe at configure time, falling back to the release version.
execute_process(COMMAND git describe --tags --always --dirty
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  OUTPUT_VARIABLE VANTREL_GIT_DESCRIBE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(VANTREL_GIT_DESCRIBE MATCHES "^V[0-9]")
  set(VANTREL_BUILD_NUMBER "${VANTREL_GIT_DESCRIBE}")
else()
  set(VANTREL_BUILD_NUMBER "${VANTREL_APP_VERSION}")
endif()

add_library(vantrel_release INTERFACE)
target_compile_definitions(vantrel_release INTERFACE
  VANTREL_APP_VERSION="${VANTREL_APP_VERSION}"
  VANTREL_BUILD_NUMBER="${VANTREL_BUILD_NUMBER}")
