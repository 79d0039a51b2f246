# tamra_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# Every test binary links the shared test support (QApplication main, fixtures).
function(tamra_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE tamra_testsupport ${T_LIBS} GTest::gtest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
