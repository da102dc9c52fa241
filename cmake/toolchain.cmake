set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# The game's float formulas must give the same bits on every machine, hence no contraction.
# -Wrestrict and -Wmaybe-uninitialized misfire inside g++ 12's own <string> and <optional>.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized
                    -ffp-contract=off)

set(WILDMARCH_SANITIZERS "" CACHE STRING "The value of -fsanitize; empty for none")
if(WILDMARCH_SANITIZERS)
    add_compile_options(-fsanitize=${WILDMARCH_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The checks' descriptions hold two million pointers, which a movable program would patch at every start.
    add_link_options(-fsanitize=${WILDMARCH_SANITIZERS} -no-pie)
endif()

# With relative paths one cache serves every checkout.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
