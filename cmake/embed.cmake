# tavren_embed_files(<library> DIR <folder> FILES <names...> HEADER <include path>
#                    NAMESPACE <ns> FUNCTION <name> TYPE <record> [NAME_PREFIX <text>])
# A static library whose FUNCTION returns the files (read at build time from DIR) as
# {name, data} records of TYPE, declared in HEADER. Nothing is downloaded: the files are
# part of the source tree.
function(tavren_embed_files library)
  cmake_parse_arguments(ARG "" "DIR;HEADER;NAMESPACE;FUNCTION;TYPE;NAME_PREFIX" "FILES" ${ARGN})
  list(TRANSFORM ARG_FILES PREPEND ${ARG_DIR}/ OUTPUT_VARIABLE paths)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${library}.cc)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DDIR=${ARG_DIR} "-DFILES=${ARG_FILES}" -DHEADER=${ARG_HEADER}
            -DNAMESPACE=${ARG_NAMESPACE} -DFUNCTION=${ARG_FUNCTION} -DTYPE=${ARG_TYPE}
            "-DNAME_PREFIX=${ARG_NAME_PREFIX}" -P ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${paths} ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    COMMENT "Embedding ${library}"
    VERBATIM)
  add_library(${library} STATIC ${out})
  target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR})
  # A large array initialiser: optimising it only costs build time.
  target_compile_options(${library} PRIVATE -O0)
endfunction()
