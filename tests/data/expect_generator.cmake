# Runs a build-time generator on one input and checks the outcome: with EXPECT set, the run
# must fail (non-zero exit) and say EXPECT on stderr, so that a damaged file stops the build
# with its file and line; without it, the run must pass.
#   cmake "-DCOMMAND=generator|argument|..." [-DEXPECT=regex] -P expect_generator.cmake
string(REPLACE "|" ";" COMMAND "${COMMAND}")
list(GET COMMAND 0 generator)
get_filename_component(generator ${generator} NAME)
execute_process(
    COMMAND ${COMMAND}
    RESULT_VARIABLE result
    ERROR_VARIABLE err
    OUTPUT_VARIABLE out)
if(DEFINED EXPECT)
    if(result EQUAL 0)
        message(FATAL_ERROR "${generator} accepted the damaged input: ${COMMAND}")
    endif()
    if(NOT err MATCHES "${EXPECT}")
        message(FATAL_ERROR "${generator} failed without the expected message.\n  expected: ${EXPECT}\n  stderr: ${err}")
    endif()
    message(STATUS "rejected as expected: ${err}")
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "${generator} rejected sound input: ${err}")
endif()
