# The program's translations: the .ts files live in translations/ (edited with Qt Linguist), the .qm files are built
# into the program folder's translations/ folder, where the window and the command line look for them.
#   cmake --build --preset dev --target update_translations   # gathers the texts of the sources into the .ts files
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(KR9_TS_FILES ${CMAKE_SOURCE_DIR}/translations/kr9gear_de.ts)
file(GLOB_RECURSE KR9_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/data/*.cpp ${CMAKE_SOURCE_DIR}/data/*.h
     ${CMAKE_SOURCE_DIR}/render/*.cpp ${CMAKE_SOURCE_DIR}/render/*.h
     ${CMAKE_SOURCE_DIR}/ui/*.cpp ${CMAKE_SOURCE_DIR}/ui/*.h
     ${CMAKE_SOURCE_DIR}/cli/*.cpp ${CMAKE_SOURCE_DIR}/cli/*.h)

add_custom_target(kr9_translations ALL)
set_source_files_properties(${KR9_TS_FILES} PROPERTIES OUTPUT_LOCATION ${KR9_BIN_DIR}/translations)
# No source locations in the .ts files: line numbers would change them at every edit of any source. The test
# <name>_current (tests/CMakeLists.txt) runs lupdate with the same options.
set(KR9_LUPDATE_OPTIONS -locations none -no-obsolete)
qt_add_lupdate(kr9_translations TS_FILES ${KR9_TS_FILES} SOURCES ${KR9_TRANSLATED_SOURCES}
               INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR} OPTIONS ${KR9_LUPDATE_OPTIONS})
qt_add_lrelease(kr9_translations TS_FILES ${KR9_TS_FILES} QM_FILES_OUTPUT_VARIABLE KR9_QM_FILES)
