# The fuzzing build (-DFUZZING=ON, made by scripts/fuzz.sh in build/fuzz): every library is
# compiled with libFuzzer's coverage instrumentation, beside the sanitizers of SANITIZE, and
# the harnesses under fuzz/ link libFuzzer's own main. See docs/fuzzing.md.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "FUZZING needs clang 16 or later (scripts/fuzz.sh configures clang++-16)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link)
# libstdc++ 12 offers std::expected only when __cpp_concepts announces the C++20 concepts
# of P0848 (constrained special members). Clang 16 implements them but still announces
# 201907, so without this <expected> is empty and nothing of the service compiles.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-U__cpp_concepts> $<$<COMPILE_LANGUAGE:CXX>:-D__cpp_concepts=202002L>)
# Boost.Stacktrace's libbacktrace backend (tavren_errors) includes backtrace.h, which only
# GCC's own include folder has; searched last, so clang's headers still win everywhere else.
execute_process(COMMAND gcc -print-file-name=include OUTPUT_VARIABLE GCC_INCLUDE OUTPUT_STRIP_TRAILING_WHITESPACE)
add_compile_options(-idirafter ${GCC_INCLUDE})
