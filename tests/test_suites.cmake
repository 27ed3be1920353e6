# Read by ctest (tests/CMakeLists.txt lists it among the directory's test
# files): one test per GoogleTest suite of each program, named after the suite
# ("GameRecordTest", "BothPlaces/GlPixelTest"), running that suite's cases in
# one process. A test program starts in a tenth of a second, mostly mapping its
# libraries and filling the game's tables; one process per case spent that
# 1,800 times a run, more than the cases themselves took.

# The entries of QM_CASE_PROPERTIES (tests/CMakeLists.txt) that match a
# case, set on its test; a TIMEOUT only where QM_CASE_LIMITS is on (else the
# preset's limit holds).
function(qm_set_case_properties test case)
  set(entries ${QM_CASE_PROPERTIES})
  list(LENGTH entries count)
  set(at 0)
  while(at LESS count)
    math(EXPR property_at "${at} + 1")
    math(EXPR value_at "${at} + 2")
    list(GET entries ${at} pattern)
    list(GET entries ${property_at} property)
    list(GET entries ${value_at} value)
    if(case MATCHES "${pattern}" AND (QM_CASE_LIMITS OR NOT property STREQUAL "TIMEOUT"))
      set_tests_properties("${test}" PROPERTIES ${property} "${value}")
    endif()
    math(EXPR at "${at} + 3")
  endwhile()
endfunction()

# qm_add_test_suites(<program> <working dir> <environment> <slow suites>)
function(qm_add_test_suites program directory environment slow)
  get_filename_component(program_name "${program}" NAME)
  if(NOT EXISTS "${program}")
    # Not built: a test that fails and says so, as a missing program should.
    add_test("${program_name}_NOT_BUILT" "${program}")
    return()
  endif()
  execute_process(COMMAND "${program}" --gtest_list_tests
    WORKING_DIRECTORY "${directory}" OUTPUT_VARIABLE listing ERROR_VARIABLE errors
    RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} could not list its tests (${result}):\n${listing}${errors}")
  endif()
  # A suite's line is its name and a dot, unindented; its cases follow indented.
  string(REGEX MATCHALL "(^|\n)[^ \n#][^ \n]*\\." suites "${listing}")
  get_property(taken GLOBAL PROPERTY qm_test_suite_names)
  foreach(suite IN LISTS suites)
    string(REGEX REPLACE "^\n?(.*)\\.$" "\\1" suite "${suite}")
    set(name "${suite}")
    list(FIND taken "${name}" at)
    if(NOT at EQUAL -1)
      set(name "${program_name}:${suite}")
    endif()
    list(APPEND taken "${name}")
    list(FIND slow "${suite}" at)
    if(at EQUAL -1)
      add_test("${name}" "${program}" "--gtest_filter=${suite}.*")
      set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${directory}"
        ENVIRONMENT "${environment}")
      continue()
    endif()
    # The suites that play whole scenes run a test per case, started first,
    # so the two cores share them and the run does not end on one long suite.
    string(REGEX MATCH "(^|\n)${suite}\\.[^\n]*(\n  [^\n]*)*" block "${listing}")
    string(REGEX MATCHALL "\n  [^ \n]+" cases "${block}")
    foreach(case IN LISTS cases)
      string(STRIP "${case}" case)
      add_test("${name}.${case}" "${program}" "--gtest_filter=${suite}.${case}")
      set_tests_properties("${name}.${case}" PROPERTIES WORKING_DIRECTORY "${directory}"
        ENVIRONMENT "${environment}" COST 1000)
      qm_set_case_properties("${name}.${case}" "${suite}.${case}")
    endforeach()
  endforeach()
  set_property(GLOBAL PROPERTY qm_test_suite_names "${taken}")
endfunction()
