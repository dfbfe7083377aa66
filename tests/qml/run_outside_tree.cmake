# Copies a QML test file out of the source tree and runs the runner on the copy.
configure_file(${SOURCE} ${COPY} COPYONLY)
execute_process(COMMAND ${RUNNER} -input ${COPY} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "QML test run on ${COPY} failed (${rc})")
endif()
