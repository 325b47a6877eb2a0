# The formatting core, one static library per layer. A layer's include
# folder is its own folder and nothing else; the include folders of the
# layers below it come with the links it has to them. A header of a higher
# layer is therefore not on a lower layer's include path at all: including
# one fails to compile instead of tying the layers into a knot.
#
#   layer                    folders                          may use
#   quillfair_base           base/                            -
#   quillfair_text           cpp/text/                        base
#   quillfair_platform       platform/ (its top level)        base, text
#   quillfair_syntax         cpp/                             base, text
#   quillfair_scheme_model   src/scheme/                      base
#   quillfair_engine         src/format/ src/expr/ src/wrap/  base, text, syntax, scheme model
#   quillfair_schemes        schemes/                         base, scheme model, platform
#
# A layer links PUBLIC what its headers include and PRIVATE what only its
# sources do. platform/'s sub-folders (dialog layer, workspace reader, ...)
# are libraries of their own and no part of the core. Sources are the .cpp
# files of a layer's folders, so that adding a class means adding its two
# files.
#
# QF_ROOT names the source tree's root: the fuzz build includes this file
# from a project of its own.

# qf_add_layer(<target> FOLDERS <folder>... [LINKS PUBLIC|PRIVATE <target>...])
function(qf_add_layer target)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;LINKS" ${ARGN})
  set(sources)
  set(folders)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${QF_ROOT}/${folder}/*.cpp)
    list(APPEND sources ${found})
    list(APPEND folders ${QF_ROOT}/${folder})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${folders})
  if(LAYER_LINKS)
    target_link_libraries(${target} ${LAYER_LINKS})
  endif()
endfunction()

qf_add_layer(quillfair_base FOLDERS base)

qf_add_layer(quillfair_text FOLDERS cpp/text
  LINKS PUBLIC quillfair_base)

# The text layer gives a rewritten file its line ends; dlopen loads the
# workspace-reader plug-in.
qf_add_layer(quillfair_platform FOLDERS platform
  LINKS PRIVATE quillfair_base quillfair_text ${CMAKE_DL_LIBS})

qf_add_layer(quillfair_syntax FOLDERS cpp
  LINKS PUBLIC quillfair_base quillfair_text)

qf_add_layer(quillfair_scheme_model FOLDERS src/scheme
  LINKS PUBLIC quillfair_base)

qf_add_layer(quillfair_engine FOLDERS src/format src/expr src/wrap
  LINKS PUBLIC quillfair_base quillfair_text quillfair_syntax quillfair_scheme_model)

qf_add_layer(quillfair_schemes FOLDERS schemes
  LINKS PUBLIC quillfair_scheme_model quillfair_platform PRIVATE quillfair_base)
# The shipped data (built-in schemes, help pages) of a program run from its
# build tree: the source tree's data folder, searched after the folders
# beside the program.
target_compile_definitions(quillfair_schemes PRIVATE QF_SOURCE_DATA_DIR="${QF_ROOT}/data")

# The whole core for the programs and the tests.
add_library(quillfair_core INTERFACE)
target_link_libraries(quillfair_core INTERFACE
  quillfair_base quillfair_platform quillfair_text quillfair_syntax quillfair_scheme_model quillfair_engine
  quillfair_schemes)
