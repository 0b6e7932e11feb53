# Writes the site's service worker: its list of files, and a version made from their contents.
# cmake -DSITE_DIR=<folder> -DTEMPLATE=<service_worker.js.in> -DOUTPUT=<file> "-DFILES=a;b;..." -P
foreach(variable SITE_DIR TEMPLATE OUTPUT FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make_service_worker.cmake needs -D${variable}=...")
  endif()
endforeach()

set(digests "")
set(quoted "")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE_DIR}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 SITE_VERSION "${digests}")
string(SUBSTRING "${SITE_VERSION}" 0 16 SITE_VERSION)
list(JOIN quoted ", " SITE_FILES)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
