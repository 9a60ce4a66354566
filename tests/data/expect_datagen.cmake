# Runs datagen --check on one table and checks the outcome: with EXPECT set, the run must
# fail (non-zero exit) and say EXPECT on stderr; without it, the run must pass.
#   cmake -DDATAGEN=... -DTABLE=mileage -DFILE=... [-DEXPECT=regex] -P expect_datagen.cmake
execute_process(
    COMMAND ${DATAGEN} --check ${TABLE}=${FILE}
    RESULT_VARIABLE result
    ERROR_VARIABLE err
    OUTPUT_VARIABLE out)
if(DEFINED EXPECT)
    if(result EQUAL 0)
        message(FATAL_ERROR "datagen accepted the damaged table ${FILE}")
    endif()
    if(NOT err MATCHES "${EXPECT}")
        message(FATAL_ERROR "datagen failed without the expected message.\n  expected: ${EXPECT}\n  stderr: ${err}")
    endif()
    message(STATUS "rejected as expected: ${err}")
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "datagen rejected a sound table: ${err}")
endif()
