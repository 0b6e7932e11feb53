# SUDOKU_MAKE_ZIP: the command that packs a folder into a zip file of the same bytes on every
# build (make_zip.py), for the portable Windows program and the web page.
# Debian's own Python, as every other tool of the build, before any other on the PATH: its zlib
# decides the compressed bytes.
find_program(SUDOKU_PYTHON3 python3 HINTS /usr/bin REQUIRED)
set(SUDOKU_MAKE_ZIP "${SUDOKU_PYTHON3}" "${CMAKE_CURRENT_LIST_DIR}/make_zip.py")
