# Runs PROGRAM with ARGUMENTS (a ;-list) and "--screenshot OUTPUT" and
# passes when it exits 0 and OUTPUT is a PNG file. With SANDBOX, the
# program's settings and data folders (XDG_CONFIG_HOME, XDG_DATA_HOME) are
# fresh folders under it, so that a run on the schemes never touches the
# developer's own.
if(SANDBOX)
  file(REMOVE_RECURSE ${SANDBOX})
  file(MAKE_DIRECTORY ${SANDBOX}/config ${SANDBOX}/data)
  set(ENV{XDG_CONFIG_HOME} ${SANDBOX}/config)
  set(ENV{XDG_DATA_HOME} ${SANDBOX}/data)
endif()
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS} --screenshot ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS} exited with ${status}")
endif()
if(NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "no screenshot written to ${OUTPUT}")
endif()
file(READ ${OUTPUT} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUTPUT} is not a PNG file")
endif()
