# cmake -DSITE=<folder> -DTEMPLATE=<sw.js> -P WebWorker.cmake
# Writes SITE/sw.js from the template: @FILES@ becomes the site's files, and
# @VERSION@ a digest of their contents, so that any change to the site is a
# new service worker, which the browser installs at the next start.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(names "")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} d)
  string(APPEND digests "${f} ${d}\n")
  string(APPEND names "  './${f}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} text)
string(REPLACE "@VERSION@" "${version}" text "${text}")
string(REPLACE "@FILES@" "  './',\n${names}" text "${text}")
file(WRITE ${SITE}/sw.js "${text}")
