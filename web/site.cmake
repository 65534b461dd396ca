# Writes the static site: the page, with the calculator window's texts from its control table
# (TEXTS, "name<tab>text" lines), its other files, the two modules (the calculator's and the
# design's), the icons, and the service worker with the list of those files and a version made
# of their contents. The style sheet, the page's script and the modules are named after their
# contents (page.0123456789.js), so that a server may let browsers keep them for good and a new
# version fetches only the files that changed; the page, the worker, the manifest and the icons
# keep their names, which others link to.
# cmake -DSITE=dir -DPAGE=web/page -DRESOURCES=resources -DMODULE=korvane.js
#       -DDESIGN_MODULE=korvane-design.js -DTEXTS=file -P site.cmake
cmake_minimum_required(VERSION 3.21)
file(MAKE_DIRECTORY ${SITE})
file(STRINGS ${TEXTS} window_texts ENCODING UTF-8)
foreach(line IN LISTS window_texts)
    string(FIND "${line}" "\t" tab)
    string(SUBSTRING "${line}" 0 ${tab} name)
    math(EXPR start "${tab} + 1")
    string(SUBSTRING "${line}" ${start} -1 text)
    set(${name} "${text}")
endforeach()

# The files of the last build that are named after their contents, which this one replaces.
file(GLOB old_named ${SITE}/*.*.js ${SITE}/*.*.css ${SITE}/*.*.wasm ${SITE}/*.*.js.* ${SITE}/*.*.css.*
     ${SITE}/*.*.wasm.*)
set(named_now "")

# Writes the text held in text_variable into the site under stem.<its hash>.extension; the name
# is left in variable.
function(write_named variable stem extension text_variable)
    string(SHA256 hash "${${text_variable}}")
    string(SUBSTRING ${hash} 0 10 hash)
    set(name ${stem}.${hash}.${extension})
    if(NOT EXISTS ${SITE}/${name})
        file(WRITE ${SITE}/${name} "${${text_variable}}")
    endif()
    set(${variable} ${name} PARENT_SCOPE)
    set(named_now ${named_now} ${name} PARENT_SCOPE)
endfunction()
# Copies a binary file into the site under stem.<its hash>.extension, the name in variable.
function(copy_named variable stem extension source)
    file(SHA256 ${source} hash)
    string(SUBSTRING ${hash} 0 10 hash)
    set(name ${stem}.${hash}.${extension})
    file(COPY_FILE ${source} ${SITE}/${name} ONLY_IF_DIFFERENT)
    set(${variable} ${name} PARENT_SCOPE)
    set(named_now ${named_now} ${name} PARENT_SCOPE)
endfunction()

# The sources as they ship: without their comments and indentation, which only their readers
# need (a comment alone on its lines; one that ends a line of code is left, as '//' may be inside
# a string; no string of these sources runs over a line).
function(read_without_comments variable source)
    file(READ ${source} text)
    if(source MATCHES "\\.css$")
        string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/\n?" "" text "${text}")
    elseif(source MATCHES "\\.js$")
        string(REGEX REPLACE "\n[ ]*//[^\n]*" "" text "\n${text}")
        string(REGEX REPLACE "^\n" "" text "${text}")
    endif()
    string(REGEX REPLACE "\n[ ]+" "\n" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The page's own scripts as one file, which the page fetches in one round trip, before its body.
set(page_script "")
foreach(script waveform.js design.js app.js)
    read_without_comments(text ${PAGE}/${script})
    string(APPEND page_script "${text}\n")
endforeach()
write_named(KORVANE_SCRIPT page js page_script)
# The design list's script, which comes with the design's module after the first result.
read_without_comments(design_script ${PAGE}/designlist.js)
write_named(KORVANE_DESIGN_SCRIPT design js design_script)
read_without_comments(style ${PAGE}/style.css)
write_named(KORVANE_STYLE style css style)
foreach(module MODULE DESIGN_MODULE)
    get_filename_component(module_dir ${${module}} DIRECTORY)
    get_filename_component(module_name ${${module}} NAME_WE)
    copy_named(KORVANE_${module}_SCRIPT ${module_name} js ${module_dir}/${module_name}.js)
    copy_named(KORVANE_${module}_CODE ${module_name} wasm ${module_dir}/${module_name}.wasm)
endforeach()
foreach(old IN LISTS old_named)
    get_filename_component(name ${old} NAME)
    string(REGEX REPLACE "\\.(gz|br)$" "" shipped ${name})
    if(NOT shipped IN_LIST named_now)
        file(REMOVE ${old})
    endif()
endforeach()

# The page names its version, which is made of every file's contents, its own with the version's
# place left blank.
set(KORVANE_SITE_VERSION "@KORVANE_SITE_VERSION@")
configure_file(${PAGE}/index.html.in ${SITE}/index.html.new @ONLY)
file(READ ${SITE}/index.html.new page)
file(REMOVE ${SITE}/index.html.new)
string(REGEX REPLACE "<!--([^-]|-[^-])*-->\n?" "" page "${page}")

string(SHA256 hash "${page}")
set(contents "index.html ${hash}\n")
set(named "")
foreach(name IN LISTS named_now)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND contents "${name} ${hash}\n")
    string(APPEND named "\"${name}\", ")
endforeach()
set(files "\"./\"")
foreach(source ${PAGE}/manifest.webmanifest ${RESOURCES}/korvane.svg ${RESOURCES}/icons/korvane-256.png
               ${RESOURCES}/icons/korvane-128.png ${RESOURCES}/icons/korvane-48.png)
    get_filename_component(name ${source} NAME)
    file(COPY_FILE ${source} ${SITE}/${name} ONLY_IF_DIFFERENT)
    file(SHA256 ${source} hash)
    string(APPEND contents "${name} ${hash}\n")
    string(APPEND files ", \"${name}\"")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 KORVANE_SITE_VERSION)
string(REPLACE "@KORVANE_SITE_VERSION@" "${KORVANE_SITE_VERSION}" page "${page}")
file(WRITE ${SITE}/index.html.new "${page}")
file(COPY_FILE ${SITE}/index.html.new ${SITE}/index.html ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/index.html.new)
string(REGEX REPLACE ", $" "" KORVANE_SITE_NAMED_FILES "${named}")
set(KORVANE_SITE_FILES ${files})
configure_file(${PAGE}/sw.js.in ${SITE}/sw.js @ONLY)

# Each text file and the module also compressed beside itself, for servers that send a file's
# .gz or .br to browsers that take it: gzip always, brotli where Debian's brotli is installed.
# A file named after its contents is compressed once.
find_program(KORVANE_BROTLI brotli)
file(GLOB site_files ${SITE}/*.html ${SITE}/*.css ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.svg
     ${SITE}/*.webmanifest)
foreach(site_file IN LISTS site_files)
    get_filename_component(name ${site_file} NAME)
    if(NOT name IN_LIST named_now OR NOT EXISTS ${site_file}.gz)
        execute_process(COMMAND gzip -9 -n -k -f ${site_file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(KORVANE_BROTLI AND (NOT name IN_LIST named_now OR NOT EXISTS ${site_file}.br))
        execute_process(COMMAND ${KORVANE_BROTLI} -q 11 -k -f ${site_file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
