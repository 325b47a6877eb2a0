# Fails unless MODULE exists and its dynamic symbol table defines exactly
# the symbols of EXPECTED (a sorted ;-list), by default WWhizInterfaceCreate
# and WWhizInterfaceDestroy.
#   cmake -DNM=<nm> -DMODULE=<path> [-DEXPECTED=<a;b>] -P CheckModuleExports.cmake
if(NOT DEFINED EXPECTED)
  set(EXPECTED "WWhizInterfaceCreate;WWhizInterfaceDestroy")
endif()
if(NOT EXISTS "${MODULE}")
  message(FATAL_ERROR "no module at ${MODULE}")
endif()
execute_process(COMMAND "${NM}" -D --defined-only "${MODULE}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${MODULE}")
endif()
string(REGEX MATCHALL "[^ \n]+\n" names "${symbols}")
string(REPLACE "\n" "" names "${names}")
list(SORT names)
if(NOT names STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "${MODULE} exports:\n${symbols}")
endif()
