# Writes the static site: the page, with the calculator window's texts from its control table
# (TEXTS, "name<tab>text" lines), its other files, the module, the icons, and the service worker
# with the list of those files and a version made of their contents.
# cmake -DSITE=dir -DPAGE=web/page -DRESOURCES=resources -DMODULE=korvane.js -DTEXTS=file
#       -P site.cmake
file(MAKE_DIRECTORY ${SITE})
file(STRINGS ${TEXTS} window_texts ENCODING UTF-8)
foreach(line IN LISTS window_texts)
    string(FIND "${line}" "\t" tab)
    string(SUBSTRING "${line}" 0 ${tab} name)
    math(EXPR start "${tab} + 1")
    string(SUBSTRING "${line}" ${start} -1 text)
    set(${name} "${text}")
endforeach()
configure_file(${PAGE}/index.html.in ${SITE}/index.html @ONLY)
# The page's own scripts as one file, which the page fetches in one round trip, before its body.
set(page_script "")
foreach(script waveform.js design.js app.js)
    file(READ ${PAGE}/${script} text)
    string(APPEND page_script "${text}\n")
endforeach()
file(WRITE ${SITE}/page.js.new "${page_script}")
file(COPY_FILE ${SITE}/page.js.new ${SITE}/page.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/page.js.new)
get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(module_name ${MODULE} NAME_WE)
set(sources
    ${SITE}/index.html ${PAGE}/style.css ${SITE}/page.js ${PAGE}/manifest.webmanifest
    ${module_dir}/${module_name}.js ${module_dir}/${module_name}.wasm
    ${RESOURCES}/korvane.svg ${RESOURCES}/icons/korvane-256.png
    ${RESOURCES}/icons/korvane-128.png ${RESOURCES}/icons/korvane-48.png)
set(names "\"./\"")
set(contents "")
foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    if(NOT source STREQUAL ${SITE}/${name})
        file(COPY_FILE ${source} ${SITE}/${name} ONLY_IF_DIFFERENT)
    endif()
    file(SHA256 ${source} hash)
    string(APPEND contents "${name} ${hash}\n")
    string(APPEND names ", \"${name}\"")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 KORVANE_SITE_VERSION)
set(KORVANE_SITE_FILES ${names})
configure_file(${PAGE}/sw.js.in ${SITE}/sw.js @ONLY)

# Each text file and the module also compressed beside itself, for servers that send a file's
# .gz or .br to browsers that take it: gzip always, brotli where Debian's brotli is installed.
find_program(KORVANE_BROTLI brotli)
file(GLOB site_files ${SITE}/*.html ${SITE}/*.css ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.svg
     ${SITE}/*.webmanifest)
foreach(site_file IN LISTS site_files)
    execute_process(COMMAND gzip -9 -n -k -f ${site_file} COMMAND_ERROR_IS_FATAL ANY)
    if(KORVANE_BROTLI)
        execute_process(COMMAND ${KORVANE_BROTLI} -q 11 -k -f ${site_file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
