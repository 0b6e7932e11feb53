# SUDOKU_MAKE_ZIP: the command that packs a folder into a zip file of the same bytes on every
# build (make_zip.py), for the portable Windows program and the web page.
# Debian's own Python, as every other tool of the build, before any other on the PATH: its zlib
# decides the compressed bytes. Looked up anew at each configuration, never kept from an older one.
find_program(sudoku_zip_python python3 HINTS /usr/bin NO_CACHE REQUIRED)
set(SUDOKU_MAKE_ZIP "${sudoku_zip_python}" "${CMAKE_CURRENT_LIST_DIR}/make_zip.py")
