# The web build: the calculation compiled to WebAssembly with Emscripten, and the site.
add_subdirectory(calc)
add_subdirectory(web)
