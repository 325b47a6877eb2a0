# Writes OUTPUT, a C++ source defining the bytes of the file INPUT as the
# array NAME and its size as NAME_SIZE, both in namespace AddInResourceData.
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAME=<identifier> -P EmbedFile.cmake
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
file(WRITE "${OUTPUT}"
  "// Made from ${INPUT} at build time.\n#include <cstddef>\n\nnamespace AddInResourceData\n{\n"
  "extern const unsigned char ${NAME}[] = {${bytes}};\n"
  "extern const std::size_t ${NAME}_SIZE = ${size};\n}\n")
