# Writes a C++ source that carries the library bundles as byte arrays, in load order.
#   cmake -DOUT=<file.cc> -DDIR=<folder of the bundles> -DFILES="a.js;b.js" -P embed_packages.cmake
cmake_minimum_required(VERSION 3.25)

set(body "// Generated from script/packages by embed_packages.cmake. Do not edit.\n")
string(APPEND body "#include \"script/packages.h\"\n\nnamespace tavren::script {\nnamespace {\n")
set(table "")
set(index 0)
foreach(file IN LISTS FILES)
  file(READ ${DIR}/${file} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  # Sixteen bytes per line keeps the generated source readable for the compiler's diagnostics.
  string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(APPEND body "constexpr unsigned char kData${index}[] = {\n${hex}0};\n")
  string(APPEND table "    {\"packages/${file}\", std::string_view(reinterpret_cast<const char*>(kData${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "}  // namespace\n\nstd::span<const Package> Packages() {\n  static const Package kPackages[] = {\n${table}  };\n  return kPackages;\n}\n\n}  // namespace tavren::script\n")

# Only rewrite when the content changed, so an unchanged bundle set recompiles nothing.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL body)
    return()
  endif()
endif()
file(WRITE ${OUT} "${body}")
