# The release table and the build of one application per release from the same tree.
#
# Every release names its version text, its database schema version, its feature switches and
# its QML overlay chain (folders under qml-releases/, first found wins, then the base qml/ tree).
# Code asks for a feature with `#if VANTREL_HAS_<FEATURE>` from the generated vantrel_release.h,
# never for a release number. The current release is built where it always was (targets without
# a suffix); every other release gets its own copies of the back-end libraries, its program
# releases/<release>/Vantrel and, with tests, its QML runner releases/<release>/tst_qml
# (made in cmake/releases/, after the current release's targets).

set(VANTREL_RELEASE_TABLE 3.4.0 3.3.0 3.1.0 3.0.0)
set(VANTREL_DEFAULT_RELEASE 3.4.0)

# Feature switches (every release lists every switch, 0 or 1):
#   TITRANT_UNIT_KEEPS_TEXT  an empty molecular-weight unit leaves the stored unit as it is
#   SHARED_HEADER_CLOCK      the page headers bind to the main window's date-and-time text
set(VANTREL_RELEASE_3.4.0_VERSION  "V3.4.0")
set(VANTREL_RELEASE_3.4.0_SCHEMA   "1.8")
set(VANTREL_RELEASE_3.4.0_FEATURES TITRANT_UNIT_KEEPS_TEXT=1 SHARED_HEADER_CLOCK=1)
set(VANTREL_RELEASE_3.4.0_OVERLAYS "")

set(VANTREL_RELEASE_3.3.0_VERSION  "V3.3.0")
set(VANTREL_RELEASE_3.3.0_SCHEMA   "1.8")
set(VANTREL_RELEASE_3.3.0_FEATURES TITRANT_UNIT_KEEPS_TEXT=0 SHARED_HEADER_CLOCK=0)
# headerclock: the per-page header clock shared by every release before 3.4.0.
set(VANTREL_RELEASE_3.3.0_OVERLAYS r330 headerclock)

set(VANTREL_RELEASE_3.1.0_VERSION  "V3.1.0")
set(VANTREL_RELEASE_3.1.0_SCHEMA   "1.7")
set(VANTREL_RELEASE_3.1.0_FEATURES TITRANT_UNIT_KEEPS_TEXT=0 SHARED_HEADER_CLOCK=0)
set(VANTREL_RELEASE_3.1.0_OVERLAYS r310 headerclock)

set(VANTREL_RELEASE_3.0.0_VERSION  "V3.0.0")
set(VANTREL_RELEASE_3.0.0_SCHEMA   "1.6")
set(VANTREL_RELEASE_3.0.0_FEATURES TITRANT_UNIT_KEEPS_TEXT=0 SHARED_HEADER_CLOCK=0)
set(VANTREL_RELEASE_3.0.0_OVERLAYS r300 r310 headerclock)

# Switches of release 3.0.0's own differences, in a block of their own (1 in 3.0.0, 0 later):
#   ISE_CALIBRATION_CLASS    CCalibrationIse beside the pH and redox calibration classes
#   FIRST_DERIVATIVE_LOG     VolumetricMath::writeFirstDerivativeLog, a cyclic debug log
#   SETUP_SHOW_ERROR         SetupModel::showError, a widgets message box
#   MKA_SAMPLE_AS_VOLUME     known addition divides by TitrationSetupModel::sampleAmountAsVolume
#   REPORT_RM_SLOT           ReportController::initResourceManagerPtr
#   SETUP_WITHOUT_SERVING    the titration setup has no servingSize and servingUnit
#   LOG_LISTS_IN_ONE_CALL    each log list is read in one call (no startLogFetch)
#   START_WITHOUT_DOT_PATH   the start-up adds no "." to the library path
#   WIPE_WITHOUT_VACUUM      the rebuild after a failed migration does not compact the file
#   MIGRATE_LISTS_TO_1_6     the method and direct-measure tables know "1.6" to "1.1" only
foreach(_rel 3.4.0 3.3.0 3.1.0)
  list(APPEND VANTREL_RELEASE_${_rel}_FEATURES ISE_CALIBRATION_CLASS=0 FIRST_DERIVATIVE_LOG=0
    SETUP_SHOW_ERROR=0 MKA_SAMPLE_AS_VOLUME=0 REPORT_RM_SLOT=0 SETUP_WITHOUT_SERVING=0
    LOG_LISTS_IN_ONE_CALL=0 START_WITHOUT_DOT_PATH=0 WIPE_WITHOUT_VACUUM=0 MIGRATE_LISTS_TO_1_6=0)
endforeach()
list(APPEND VANTREL_RELEASE_3.0.0_FEATURES ISE_CALIBRATION_CLASS=1 FIRST_DERIVATIVE_LOG=1
  SETUP_SHOW_ERROR=1 MKA_SAMPLE_AS_VOLUME=1 REPORT_RM_SLOT=1 SETUP_WITHOUT_SERVING=1
  LOG_LISTS_IN_ONE_CALL=1 START_WITHOUT_DOT_PATH=1 WIPE_WITHOUT_VACUUM=1 MIGRATE_LISTS_TO_1_6=1)

set(VANTREL_OVERLAY_ROOT ${CMAKE_SOURCE_DIR}/qml-releases)

# The back-end libraries every release compiles for itself (class layouts differ per release).
set(VANTREL_BACKEND_TARGETS vantrel_platform vantrel_usbwatch vantrel_maths vantrel_curvemaths vantrel_algorithms vantrel_core
  vantrel_controller vantrel_models vantrel_app)
set(VANTREL_TEST_BACKEND_TARGETS vantrel_testsupport vantrel_slavesim_harness)

# Switches of release 3.1.0's differences (3.0.0 shares them), in a block of their own:
#   DIRECT_MEASURE_RECORDS   directMeasureTable, DirectMeasureModel ("directmeasure"), deleteLogs
#   METHOD_ID_SEQUENCE       the method tables' id is an auto-increment sequence (migrated to it)
#   LOG_DELETE_RUN_RECORDS   deleting a log deletes its runs and resets their sequences
#   STANDARDISATION_SINCE_TITRANT  a standardisation counts only when newer than the titrant setup
#   STANDARDISATION_COPY     copyStandardization; the titration log keeps standardisationId
#   SCREENSHOTS              the report controller captures the main window
#   MSP_VERSION_TRANSLATED   the slave-firmware version and update-button texts go through the translator
#   BURETTE_REFILL_SPLIT     a dose larger than the burette is split around a refill
#   METHOD_RESULTS_PDF       ReportController::methodPdfGeneration
#   TGZ_SYSTEM_UPDATE        the application installs ".tgz" system packages itself
#   METHOD_REPORT_EXPORT_DATE  methodTextReport takes the export date as a last argument
foreach(_rel 3.4.0 3.3.0)
  list(APPEND VANTREL_RELEASE_${_rel}_FEATURES DIRECT_MEASURE_RECORDS=0 METHOD_ID_SEQUENCE=1
    LOG_DELETE_RUN_RECORDS=1 STANDARDISATION_SINCE_TITRANT=1 STANDARDISATION_COPY=1 SCREENSHOTS=1
    MSP_VERSION_TRANSLATED=1 BURETTE_REFILL_SPLIT=1 METHOD_RESULTS_PDF=0 TGZ_SYSTEM_UPDATE=0
    METHOD_REPORT_EXPORT_DATE=0)
endforeach()
foreach(_rel 3.1.0 3.0.0)
  list(APPEND VANTREL_RELEASE_${_rel}_FEATURES DIRECT_MEASURE_RECORDS=1 METHOD_ID_SEQUENCE=0
    LOG_DELETE_RUN_RECORDS=0 STANDARDISATION_SINCE_TITRANT=0 STANDARDISATION_COPY=0 SCREENSHOTS=0
    MSP_VERSION_TRANSLATED=0 BURETTE_REFILL_SPLIT=0 METHOD_RESULTS_PDF=1 TGZ_SYSTEM_UPDATE=1
    METHOD_REPORT_EXPORT_DATE=1)
endforeach()

foreach(_rel IN LISTS VANTREL_RELEASES)
  if(NOT _rel IN_LIST VANTREL_RELEASE_TABLE)
    message(FATAL_ERROR "VANTREL_RELEASES: ${_rel} is not in the release table (${VANTREL_RELEASE_TABLE})")
  endif()
endforeach()

function(vantrel_release_suffix rel out)
  if(rel STREQUAL VANTREL_DEFAULT_RELEASE)
    set(${out} "" PARENT_SCOPE)
  else()
    string(REPLACE "." "_" _s "${rel}")
    set(${out} "_${_s}" PARENT_SCOPE)
  endif()
endfunction()

# vantrel_release<suffix>: the generated header of a release, -Wundef as an error.
function(vantrel_release_header rel)
  vantrel_release_suffix(${rel} _sfx)
  set(_version "${VANTREL_RELEASE_${rel}_VERSION}")
  # The build number: a tag of this release only, else the release's version.
  execute_process(COMMAND git describe --tags --always --dirty --match "${_version}*"
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE _describe OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(FIND "${_describe}" "${_version}" _at)
  if(_at EQUAL 0)
    set(_build "${_describe}")
  else()
    set(_build "${_version}")
  endif()
  set(_text "// Generated by cmake/Releases.cmake for release ${rel}. Features are tested with #if only.\n#pragma once\n")
  string(APPEND _text "#define VANTREL_APP_VERSION \"${_version}\"\n")
  string(APPEND _text "#define VANTREL_BUILD_NUMBER \"${_build}\"\n")
  string(APPEND _text "#define VANTREL_SCHEMA_VERSION \"${VANTREL_RELEASE_${rel}_SCHEMA}\"\n")
  foreach(_f IN LISTS VANTREL_RELEASE_${rel}_FEATURES)
    string(REPLACE "=" ";" _kv "${_f}")
    list(GET _kv 0 _k)
    list(GET _kv 1 _v)
    string(APPEND _text "#define VANTREL_HAS_${_k} ${_v}\n")
  endforeach()
  set(_dir ${CMAKE_BINARY_DIR}/releases/${rel}/include)
  file(MAKE_DIRECTORY ${_dir})
  file(CONFIGURE OUTPUT ${_dir}/vantrel_release.h CONTENT "${_text}")
  add_library(vantrel_release${_sfx} INTERFACE)
  target_include_directories(vantrel_release${_sfx} INTERFACE ${_dir})
  target_compile_options(vantrel_release${_sfx} INTERFACE -Wundef -Werror=undef)
endfunction()

# The QML resources of a release: the base qml.qrc with each file taken from the first overlay
# of the chain that has it. In a layer "X.qml.absent" drops X, "X.qml.edit" makes X from the
# file further down the chain (cmake/qml_overlay_edit.py; edits of several layers apply one after
# the other, the lowest first), and ADDED lists files the layer adds.
# Sets <out> to the generated qrc and <out>_GENERATED to the files the edits write.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(vantrel_release_qrc rel out)
  set(_base ${CMAKE_SOURCE_DIR}/qml)
  set(_gen ${CMAKE_BINARY_DIR}/releases/${rel}/qml)
  file(STRINGS ${_base}/qml.qrc _lines REGEX "<file>")
  set(_entries "")
  set(_generated "")
  set(_deps ${_base}/qml.qrc)
  foreach(_layer IN LISTS VANTREL_RELEASE_${rel}_OVERLAYS)
    file(GLOB_RECURSE _lf CONFIGURE_DEPENDS ${VANTREL_OVERLAY_ROOT}/${_layer}/*)
    list(APPEND _deps ${_lf})
    if(EXISTS ${VANTREL_OVERLAY_ROOT}/${_layer}/ADDED)
      file(STRINGS ${VANTREL_OVERLAY_ROOT}/${_layer}/ADDED _added REGEX "^[^#]")
      foreach(_a IN LISTS _added)
        list(APPEND _lines "<file>${_a}</file>")
      endforeach()
    endif()
  endforeach()
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE ".*<file>(.*)</file>.*" "\\1" _path "${_line}")
    set(_src "")
    set(_edit "")
    set(_drop FALSE)
    foreach(_layer IN LISTS VANTREL_RELEASE_${rel}_OVERLAYS)
      set(_l ${VANTREL_OVERLAY_ROOT}/${_layer}/${_path})
      if(EXISTS ${_l}.absent)
        set(_drop TRUE)
        break()
      elseif(EXISTS ${_l})
        set(_src ${_l})
        break()
      elseif(EXISTS ${_l}.edit)
        list(INSERT _edit 0 ${_l}.edit)
      endif()
    endforeach()
    if(_drop AND NOT _edit)
      continue()
    endif()
    if(NOT _src)
      set(_src ${_base}/${_path})
    endif()
    if(_edit)
      # One step per edit, the lowest layer's first, each on the output of the one before.
      set(_steps "")
      set(_in ${_src})
      foreach(_e IN LISTS _edit)
        list(APPEND _steps COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/qml_overlay_edit.py
          ${_in} ${_e} ${_gen}/${_path})
        set(_in ${_gen}/${_path})
      endforeach()
      add_custom_command(OUTPUT ${_gen}/${_path}
        ${_steps}
        DEPENDS ${_src} ${_edit} ${CMAKE_SOURCE_DIR}/cmake/qml_overlay_edit.py
        COMMENT "QML of ${rel}: ${_path}" VERBATIM)
      get_filename_component(_gdir ${_gen}/${_path} DIRECTORY)
      file(MAKE_DIRECTORY ${_gdir})
      list(APPEND _generated ${_gen}/${_path})
      set(_src ${_gen}/${_path})
    endif()
    string(APPEND _entries "        <file alias=\"${_path}\">${_src}</file>\n")
  endforeach()
  set(_qrc ${CMAKE_BINARY_DIR}/releases/${rel}/qml.qrc)
  file(CONFIGURE OUTPUT ${_qrc} CONTENT "<RCC>\n    <qresource prefix=\"/\">\n${_entries}    </qresource>\n</RCC>\n")
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_deps})
  set(${out} ${_qrc} PARENT_SCOPE)
  set(${out}_GENERATED ${_generated} PARENT_SCOPE)
endfunction()

# Maps a link item onto the release's copy of a back-end library.
function(_vantrel_map_links items sfx out)
  set(_mapped "")
  foreach(_i IN LISTS items)
    foreach(_t IN LISTS VANTREL_BACKEND_TARGETS VANTREL_TEST_BACKEND_TARGETS ITEMS vantrel_release)
      if(_i STREQUAL _t)
        set(_i ${_t}${sfx})
      elseif(_i STREQUAL "$<LINK_ONLY:${_t}>")
        set(_i "$<LINK_ONLY:${_t}${sfx}>")
      endif()
    endforeach()
    list(APPEND _mapped "${_i}")
  endforeach()
  set(${out} "${_mapped}" PARENT_SCOPE)
endfunction()

# A copy of a library or program target, compiled anew and linked to the release's libraries.
function(_vantrel_clone_target target sfx newname)
  get_target_property(_type ${target} TYPE)
  get_target_property(_srcdir ${target} SOURCE_DIR)
  get_target_property(_sources ${target} SOURCES)
  set(_abs "")
  foreach(_s IN LISTS _sources)
    if(IS_ABSOLUTE "${_s}")
      string(FIND "${_s}" "${CMAKE_BINARY_DIR}" _inbin)
      if(NOT _inbin EQUAL 0)
        list(APPEND _abs "${_s}")
      endif()
    else()
      list(APPEND _abs "${_srcdir}/${_s}")
    endif()
  endforeach()
  if(_type STREQUAL "EXECUTABLE")
    add_executable(${newname} ${_abs})
  elseif(_type STREQUAL "STATIC_LIBRARY")
    add_library(${newname} STATIC ${_abs})
  else()
    message(FATAL_ERROR "cannot copy ${target} (${_type})")
  endif()
  foreach(_p INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS
          INTERFACE_COMPILE_DEFINITIONS COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS)
    get_target_property(_v ${target} ${_p})
    if(_v)
      set_property(TARGET ${newname} PROPERTY ${_p} "${_v}")
    endif()
  endforeach()
  foreach(_p LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(_v ${target} ${_p})
    if(_v)
      _vantrel_map_links("${_v}" "${sfx}" _m)
      set_property(TARGET ${newname} PROPERTY ${_p} "${_m}")
    endif()
  endforeach()
endfunction()

# vantrel_add_app(<release>): the targets of one release. The current release's targets are
# those of src/ and tests/qml/; another release gets copies under releases/<release>/.
function(vantrel_add_app rel)
  vantrel_release_suffix(${rel} _sfx)
  if(_sfx STREQUAL "")
    return()
  endif()
  set(_out ${CMAKE_BINARY_DIR}/releases/${rel})
  set(_targets ${VANTREL_BACKEND_TARGETS})
  if(VANTREL_BUILD_TESTS)
    list(APPEND _targets ${VANTREL_TEST_BACKEND_TARGETS})
  endif()
  foreach(_t IN LISTS _targets)
    _vantrel_clone_target(${_t} "${_sfx}" ${_t}${_sfx})
  endforeach()
  # SetupModel::showError opens a widgets message box.
  if("SETUP_SHOW_ERROR=1" IN_LIST VANTREL_RELEASE_${rel}_FEATURES)
    target_link_libraries(vantrel_models${_sfx} PUBLIC Qt5::Widgets)
  endif()

  vantrel_release_qrc(${rel} _qrc)
  add_library(vantrel_qml_resources${_sfx} OBJECT ${_qrc} ${_qrc_GENERATED} ${VANTREL_PAGE_LOADING_SOURCES}
    ${VANTREL_WINDOW_INPUT_SOURCES})
  target_link_libraries(vantrel_qml_resources${_sfx} PRIVATE Qt5::Core Qt5::Qml Qt5::Quick)
  target_include_directories(vantrel_qml_resources${_sfx} PRIVATE ${VANTREL_PAGE_LOADING_INCLUDES})
  # A release that installs ".tgz" system packages itself takes the loader's OSTree road.
  if("TGZ_SYSTEM_UPDATE=1" IN_LIST VANTREL_RELEASE_${rel}_FEATURES)
    target_link_libraries(vantrel_app${_sfx} PUBLIC vantrel_ostree)
  endif()

  _vantrel_clone_target(Vantrel "${_sfx}" Vantrel${_sfx})
  set(_links vantrel_app${_sfx} vantrel_frametrace vantrel_qml_resources${_sfx} vantrel_resources Qt5::Widgets
    Qt5::QuickControls2)
  set_property(TARGET Vantrel${_sfx} PROPERTY LINK_LIBRARIES "${_links}")
  set_target_properties(Vantrel${_sfx} PROPERTIES OUTPUT_NAME Vantrel RUNTIME_OUTPUT_DIRECTORY ${_out})

  if(VANTREL_BUILD_TESTS)
    _vantrel_clone_target(tst_qml "${_sfx}" tst_qml${_sfx})
    get_target_property(_l tst_qml${_sfx} LINK_LIBRARIES)
    list(TRANSFORM _l REPLACE "^vantrel_qml_resources$" "vantrel_qml_resources${_sfx}")
    set_property(TARGET tst_qml${_sfx} PROPERTY LINK_LIBRARIES "${_l}")
    set_target_properties(tst_qml${_sfx} PROPERTIES OUTPUT_NAME tst_qml RUNTIME_OUTPUT_DIRECTORY ${_out})
  endif()
endfunction()

# vantrel_add_release_test(<release> <name> SOURCES ... LIBS ... [LABELS ...]): a Qt Test
# program built against the release's copies of the back-end libraries (LIBS name the current
# release's targets, e.g. vantrel_app; each is mapped onto the release's copy), run offscreen by
# CTest, with the time limit of its kind (tests/CMakeLists.txt).
function(vantrel_add_release_test rel name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  vantrel_release_suffix(${rel} _sfx)
  _vantrel_map_links("Qt5::Test;vantrel_testsupport;${T_LIBS}" "${_sfx}" _libs)
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${_libs})
  add_test(NAME ${name} COMMAND ${name})
  # The release's own QML disk cache (tests/releases/CMakeLists.txt says why).
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;LC_ALL=C.UTF-8;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/releases/${rel}/cache")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  vantrel_test_time_limits()
endfunction()
