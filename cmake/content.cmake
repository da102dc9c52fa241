# Bakes content/ into share/wildmarch/, where the programs look for it. Each file in cmake/content/ bakes one kind
# and adds its target to `content`.
include(cmake/bake.cmake)
set(WILDMARCH_SHARE ${CMAKE_BINARY_DIR}/share/wildmarch)
add_custom_target(content ALL)

file(GLOB bakers CONFIGURE_DEPENDS cmake/content/*.cmake)
foreach(baker ${bakers})
    include(${baker})
endforeach()
