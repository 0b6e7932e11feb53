# The compiler and linker flags every build shares: warnings, hardening, reproducible output.
#
# A distribution's own flags come first: CMake starts CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS
# from CXXFLAGS and LDFLAGS in the environment (debian/rules gives dpkg-buildflags' there), and
# each flag below is added only where they have none of its kind. So nothing is given twice, and a
# distribution's choice stands: its own _FORTIFY_SOURCE level or stack protector, say, is not
# overridden. What it leaves out (Debian 12 has no -fstack-clash-protection or -fcf-protection in
# its flags) is added.

if(MSVC)  # Visual C++ and clang-cl
  add_compile_options(/W4 /utf-8)  # the sources are UTF-8, whatever the system's code page
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

separate_arguments(sudoku_given_compile_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
separate_arguments(sudoku_given_link_flags UNIX_COMMAND "${CMAKE_EXE_LINKER_FLAGS}")

# sudoku_flag(COMPILE|LINK <regex> <flag>...): adds the flags, unless a flag the build was given
# matches the regex (a whole flag: anchors are added).
function(sudoku_flag kind regex)
  if(kind STREQUAL "COMPILE")
    set(given ${sudoku_given_compile_flags})
  else()
    set(given ${sudoku_given_link_flags})
  endif()
  foreach(flag IN LISTS given)
    if(flag MATCHES "^(${regex})$")
      return()
    endif()
  endforeach()
  if(kind STREQUAL "COMPILE")
    add_compile_options(${ARGN})
  else()
    add_link_options(${ARGN})
  endif()
endfunction()

add_compile_options(-Wall -Wextra -Wpedantic)
sudoku_flag(COMPILE "-W(no-)?format" -Wformat)
sudoku_flag(COMPILE "-W(no-)?(error=)?format-security" -Werror=format-security)
# -Wdate-time: __DATE__ and __TIME__ would make every build differ.
sudoku_flag(COMPILE "-W(no-)?date-time" -Wdate-time)

# No absolute path of the checkout or of the build in any output (assertion messages carry
# __FILE__). The build's own mapping is given last, so that GCC tries it first; clang tries the
# longer prefix first. A distribution maps the source itself (dpkg-buildflags' fixfilepath).
set(source_mapped OFF)
foreach(flag IN LISTS sudoku_given_compile_flags)
  if(flag MATCHES "^-f(file|debug)-prefix-map=(.*)=" AND CMAKE_MATCH_2 STREQUAL PROJECT_SOURCE_DIR)
    set(source_mapped ON)
  endif()
endforeach()
if(NOT source_mapped)
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
endif()
add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")

# WebAssembly runs in the browser's sandbox: its memory safety is the engine's, and the native
# hardening below has nothing there to act on.
if(EMSCRIPTEN)
  return()
endif()

# The hardening a distribution builds its programs with (Debian's hardening=+all).
sudoku_flag(COMPILE "-f(no-)?stack-protector.*" -fstack-protector-strong)
# Windows has neither of the next two: it probes every large stack frame itself (___chkstk_ms),
# and mingw-w64's GCC fails on stack-clash probes in the frames it unwinds; its control-flow guard
# is another mechanism than the landing marks that -fcf-protection (CET) writes, which only x86
# has.
if(NOT WIN32)
  sudoku_flag(COMPILE "-f(no-)?stack-clash-protection" -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    sudoku_flag(COMPILE "-f(no-)?cf-protection(=.*)?" -fcf-protection)
  endif()
endif()

# The checked variants of memcpy, sprintf and the like need the optimiser to know the sizes, so
# only optimised builds get them. Under AddressSanitizer they would only hide calls from its own
# checks, which are stricter. (mingw-w64 takes them from libssp, which the stack protector links.)
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
  sudoku_flag(COMPILE "-[DU]_FORTIFY_SOURCE(=.*)?" "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>"
              "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
endif()

if(WIN32)
  # Windows: ASLR with a high-entropy (64-bit) base, no executable data, and no link time in the
  # header, so that two links of the same objects give the same .exe. mingw-w64 has the stack
  # protector's guard and handler in libssp, which the driver links (statically) only when told.
  add_link_options(-Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat
                   -Wl,--no-insert-timestamp -fstack-protector-strong)
else()
  # Relocations made read-only at start, all bound at once.
  sudoku_flag(LINK "-Wl,-z,(no)?relro" -Wl,-z,relro)
  sudoku_flag(LINK "-Wl,-z,(now|lazy)" -Wl,-z,now)
  # A position-independent executable: Debian's compilers build one by default. Only a compiler
  # that does not is asked for it, since asking makes every library -fPIC, whose calls the
  # optimiser may no longer inline (a keystroke costs some 4 % more instructions so).
  include(CheckCXXSourceCompiles)
  check_cxx_source_compiles("#ifndef __PIE__
#error
#endif
int main() {}" SUDOKU_PIE_BY_DEFAULT)
  if(NOT SUDOKU_PIE_BY_DEFAULT)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
  endif()
endif()
