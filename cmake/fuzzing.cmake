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
