# The fuzz build: only the calculation and its fuzz targets, with clang.
# The fuzzer's coverage in the calculation; the fuzz target adds the fuzzer's own main.
korvane_compile_options(-fsanitize=fuzzer-no-link)
add_subdirectory(calc)
enable_testing()
add_subdirectory(tests/fuzz)
