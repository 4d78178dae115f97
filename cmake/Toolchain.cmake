set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

set(BILLIARDS_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
  -Wno-missing-field-initializers
  # The same shot must give the same bytes on every machine.
  -ffp-contract=off
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these inside the standard library's own strings, vectors and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
else()
  # Clang, which builds the fuzzers, raises this inside the standard library's stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
endif()

# Exported symbols give logged exceptions a readable stack.
add_link_options(-fuse-ld=mold -rdynamic LINKER:--as-needed)

if(BILLIARDS_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
  add_compile_options(-fsanitize=${BILLIARDS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${BILLIARDS_SANITIZE})
  # Asio uses fences, which the thread sanitizer does not model; that can only add reports, never hide one.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
endif()
# What the tests and the packer run with.
set(BILLIARDS_RUN_ENVIRONMENT "")
if(BILLIARDS_SANITIZE MATCHES thread)
  # Without TZ, glibc frees and copies the time zone's name at every mktime, which libzip calls on the packer's and
  # the unzipper's threads, under a lock of its own that the sanitizer cannot see. Named, the zone that glibc reads
  # anyway is read once and kept.
  set(BILLIARDS_RUN_ENVIRONMENT TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/ThreadSanitizer.supp
                                TZ=:/etc/localtime)
endif()
