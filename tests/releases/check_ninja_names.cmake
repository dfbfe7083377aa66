cmake_minimum_required(VERSION 3.16)
# Fails when one of Ninja's short target names does not build the current release's program:
# `ninja NAME` must lead to FILE (the path under the build folder), never to an older release's
# program of the same file name. Usage: -DNINJA=... -DBUILD=... -DNAMES="Vantrel=src/Vantrel;..."
set(_bad 0)
foreach(_pair IN LISTS NAMES)
  string(REPLACE "=" ";" _pair "${_pair}")
  list(GET _pair 0 _name)
  list(GET _pair 1 _file)
  file(RELATIVE_PATH _file ${BUILD} ${_file})
  execute_process(COMMAND ${NINJA} -C ${BUILD} -t query ${_name}
    OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _status)
  # The query of a phony name lists what it stands for under "input: phony".
  if(NOT _status EQUAL 0)
    message("ninja ${_name}: no such target (${_err})")
    set(_bad 1)
  elseif(NOT _out MATCHES "input: phony\n +${_file}\n")
    message("ninja ${_name} does not build ${_file}:\n${_out}")
    set(_bad 1)
  else()
    message("ninja ${_name}: ${_file}")
  endif()
endforeach()
if(_bad)
  message(FATAL_ERROR "a short target name builds another release's program")
endif()
