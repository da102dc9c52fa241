# Debian's own Python, which has the packages of packages.txt even where another one comes first in PATH.
find_program(WILDMARCH_PYTHON python3 HINTS /usr/bin REQUIRED)
set(WILDMARCH_BAKE ${CMAKE_COMMAND} -E env PYTHONPATH=${CMAKE_SOURCE_DIR}/tools ${WILDMARCH_PYTHON} -B)

# wm_bake(<kind> [<glob>...]) adds the target content_<kind>, which runs the package tools/bake/<kind>/ whenever its
# code, content/<kind>/ or a file of the further globs has changed, appeared or gone.
function(wm_bake kind)
    file(GLOB library CONFIGURE_DEPENDS tools/bake/*.py)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tools/bake/${kind}/*.py content/${kind}/* ${ARGN})
    set(record ${CMAKE_BINARY_DIR}/baked/${kind}.txt)
    file(CONFIGURE OUTPUT ${record}.sources CONTENT "${sources}")
    add_custom_command(OUTPUT ${record}
                       COMMAND ${WILDMARCH_BAKE} -m bake.${kind} ${WILDMARCH_SHARE} ${record}
                       DEPENDS ${library} ${sources} ${record}.sources
                       COMMENT "Baking content/${kind}")
    add_custom_target(content_${kind} DEPENDS ${record})
    add_dependencies(content content_${kind})
endfunction()
