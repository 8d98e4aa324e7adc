# Warnings and floating-point rules for every target of the project.

add_library(vantorel_options INTERFACE)
target_compile_options(vantorel_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  # The results must be the same digits on every build: plain IEEE double
  # arithmetic, each operation rounded on its own, never fused into an FMA.
  -ffp-contract=off -fno-fast-math)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  target_compile_options(vantorel_options INTERFACE -mfpmath=sse -msse2)
endif()

if(WIN32)
  # MinGW's C++ and thread runtimes linked in: each .exe runs on its own.
  add_link_options(-static)
endif()

if(VANTOREL_SANITIZE)
  set(_sanitize -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${_sanitize})
  add_link_options(${_sanitize})
endif()

if(VANTOREL_FUZZ)
  # Coverage feedback from the code under test; the fuzz targets add the driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
