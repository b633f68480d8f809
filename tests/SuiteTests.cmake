# Writes the CTest file of a GoogleTest program: each test suite one test, named
# `<program's name>:Suite` and run as `PROGRAM --gtest_filter=Suite.*`. Run once it is built:
#   cmake -D PROGRAM=... -D OUTPUT=... -D WORKING_DIRECTORY=... -P SuiteTests.cmake
# A suite whose cases were all skipped ends with status 77 (tests/TestMain.cpp): CTest shows it
# as skipped.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listing
                RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()
# Suites stand at the start of a line and end with a dot; the parameters of typed and
# parameterised tests follow a '#'.
string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
string(REGEX MATCHALL "(^|\n)[^ \n]+\\." suites "${listing}")
get_filename_component(name "${PROGRAM}" NAME)
set(script "")
foreach(suite IN LISTS suites)
  string(STRIP "${suite}" suite)
  string(REGEX REPLACE "\\.$" "" suite "${suite}")
  # The suites with the most cases start first.
  string(REGEX MATCHALL "\n${suite}\\.\n(  [^\n]*\n)*" cases "\n${listing}\n")
  string(REGEX MATCHALL "\n  " cases "${cases}")
  list(LENGTH cases count)
  string(APPEND script
         "add_test([==[${name}:${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
         "set_tests_properties([==[${name}:${suite}]==] PROPERTIES WORKING_DIRECTORY "
         "[==[${WORKING_DIRECTORY}]==] SKIP_RETURN_CODE 77 COST ${count})\n")
endforeach()
file(WRITE "${OUTPUT}" "${script}")
