# Fails when PROGRAM loads a widget library (Qt Widgets or Print Support), directly or through another library.
# Run as: cmake -DPROGRAM=<path> -P CheckNoWidgetLibraries.cmake
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE LIBRARIES ERROR_VARIABLE ERRORS RESULT_VARIABLE RESULT)
if(NOT RESULT EQUAL 0 OR NOT LIBRARIES MATCHES "libQt6Core")
  message(FATAL_ERROR "ldd cannot list the libraries of ${PROGRAM}: ${ERRORS}")
endif()
string(REGEX MATCHALL "libQt6(Widgets|PrintSupport)[^ \t\n]*" WIDGETS "${LIBRARIES}")
list(REMOVE_DUPLICATES WIDGETS)
if(WIDGETS)
  message(FATAL_ERROR "${PROGRAM} loads ${WIDGETS}; it should draw with QtGui alone")
endif()
message(STATUS "${PROGRAM} loads no widget library")
