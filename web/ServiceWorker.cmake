# Writes the service worker from its template once the page's other files are built: the list of
# files it keeps, and a cache name made from their contents, so that any change to the page makes
# a new service worker and with it a new cache. The files in ON_DEMAND (the Han readings and the
# languages' words) count towards that name but are kept only once the page has fetched them, or
# for TABLES (the Han readings) once the page asks for them to be kept.
#
#   cmake -D TEMPLATE=... -D OUTPUT=... -D DIRECTORY=... -D FILES="a;b;c" -D ON_DEMAND="d;e"
#         -D TABLES="d" -P ServiceWorker.cmake

set(contents "")
set(list "'./'")
foreach(file IN LISTS FILES)
    file(SHA256 "${DIRECTORY}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND list ", './${file}'")
endforeach()
foreach(file IN LISTS ON_DEMAND)
    file(SHA256 "${DIRECTORY}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
endforeach()
set(tables ${TABLES})
list(TRANSFORM tables REPLACE "^(.+)$" "'./\\1'")
list(JOIN tables ", " TABLE_LIST)
string(SHA256 CONTENT_HASH "${contents}")
string(SUBSTRING "${CONTENT_HASH}" 0 16 CONTENT_HASH)
set(FILE_LIST "${list}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
