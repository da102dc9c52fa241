# wm_program(<name> <folder> <library>...): a program made of the sources in one folder.
function(wm_program name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

wm_program(wildmarch src/app/main wm::app)
target_compile_definitions(wildmarch PRIVATE WILDMARCH_VERSION="${PROJECT_VERSION}")
wm_program(wildmarch-server server wm::platform)
wm_program(wildmarch-tool tools/cli wm::tables wm::checks wm::play wm::process)
