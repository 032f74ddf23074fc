# Fails while a translation has an unfinished entry or a source text it leaves untranslated, in lrelease's own words.
# Run as: cmake -DLRELEASE=<path> -DTS_FILE=<file.ts> -DQM_FILE=<scratch.qm> -P CheckTranslationsFinished.cmake
execute_process(COMMAND ${LRELEASE} ${TS_FILE} -qm ${QM_FILE} OUTPUT_VARIABLE REPORT ERROR_VARIABLE ERRORS
                RESULT_VARIABLE RESULT)
file(REMOVE ${QM_FILE})
set(REPORT "${REPORT}${ERRORS}")
if(NOT RESULT EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${TS_FILE}:\n${REPORT}")
endif()
if(NOT REPORT MATCHES "\\(([0-9]+) finished and 0 unfinished\\)")
  message(FATAL_ERROR "${TS_FILE} has unfinished entries:\n${REPORT}")
endif()
if(REPORT MATCHES "Ignored [0-9]+ untranslated")
  message(FATAL_ERROR "${TS_FILE} leaves source texts untranslated:\n${REPORT}")
endif()
message(STATUS "${REPORT}")
