# Fails while a translation is out of step with the sources: lupdate, run into a scratch copy of the .ts as the
# update_translations target runs it, would add a text the sources have and it lacks, or drop one it has that the
# sources no longer say. The .ts in translations/ is not touched.
# Run as: cmake -DLUPDATE=<path> -DPROJECT=<project.json> -DTS_FILE=<file.ts> -DCOPY=<scratch.ts>
#               "-DOPTIONS=<lupdate options>" -P CheckTranslationsCurrent.cmake
# PROJECT is an lupdate project whose one translation is COPY.
cmake_minimum_required(VERSION 3.25)
file(REMOVE ${COPY})
configure_file(${TS_FILE} ${COPY} COPYONLY)
separate_arguments(OPTIONS)
execute_process(COMMAND ${LUPDATE} -project ${PROJECT} ${OPTIONS} OUTPUT_VARIABLE REPORT ERROR_VARIABLE ERRORS
                RESULT_VARIABLE RESULT)
set(REPORT "${REPORT}${ERRORS}")
if(NOT RESULT EQUAL 0 OR NOT REPORT MATCHES "Found [0-9]+ source text\\(s\\) \\(([0-9]+) new")
  message(FATAL_ERROR "lupdate failed on a copy of ${TS_FILE}:\n${REPORT}")
endif()
set(NEW ${CMAKE_MATCH_1})
set(OBSOLETE 0)
if(REPORT MATCHES "Removed ([0-9]+) obsolete")
  set(OBSOLETE ${CMAKE_MATCH_1})
endif()
if(NOT NEW EQUAL 0 OR NOT OBSOLETE EQUAL 0)
  # The texts themselves, as each file holds them: those only the sources have, and those only the .ts has.
  foreach(SIDE BEFORE AFTER)
    if(SIDE STREQUAL "BEFORE")
      file(READ ${TS_FILE} TEXT)
    else()
      file(READ ${COPY} TEXT)
    endif()
    string(REPLACE ";" "&#59;" TEXT "${TEXT}") # a semicolon would split the list
    string(REGEX MATCHALL "<source>[^<]*</source>" ${SIDE} "${TEXT}")
  endforeach()
  set(ADDED ${AFTER})
  list(REMOVE_ITEM ADDED ${BEFORE})
  set(DROPPED ${BEFORE})
  list(REMOVE_ITEM DROPPED ${AFTER})
  list(JOIN ADDED "\n" ADDED)
  list(JOIN DROPPED "\n" DROPPED)
  message(FATAL_ERROR "${TS_FILE} is out of step with the sources: ${NEW} new and ${OBSOLETE} obsolete texts.\n"
                      "Run: cmake --build --preset dev --target update_translations, then translate the new texts.\n"
                      "New:\n${ADDED}\nObsolete:\n${DROPPED}\n${REPORT}")
endif()
file(REMOVE ${COPY})
message(STATUS "${REPORT}")
