# wm_layer(<name> FOLDERS <folder>... [EXCEPT <folder>...] [USES <layer>...] [PRIVATE <library>...])
#
# Makes the library wm::<name> from every source under the folders. Components register themselves, so nothing
# refers to their object files by name: whoever links a layer gets the whole of it.
function(wm_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;USES;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${ARG_FOLDERS})
    foreach(folder ${ARG_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    list(TRANSFORM ARG_USES PREPEND wm::)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PRIVATE src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE})

    add_library(${name}_whole INTERFACE)
    add_library(wm::${name} ALIAS ${name}_whole)
    target_include_directories(${name}_whole INTERFACE src)
    target_link_libraries(${name}_whole INTERFACE ${ARG_USES} $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
endfunction()

wm_layer(engine_core FOLDERS src/engine/base src/engine/core
         PRIVATE spdlog::spdlog yaml-cpp OpenSSL::Crypto PkgConfig::RE2 Threads::Threads)
wm_layer(engine FOLDERS src/engine EXCEPT src/engine/base src/engine/core USES engine_core
         PRIVATE yaml-cpp Threads::Threads PkgConfig::SDL PkgConfig::PANGO PkgConfig::WEBP
                 PkgConfig::OPENAL PkgConfig::STB PkgConfig::THEORA)
wm_layer(platform FOLDERS src/platform USES engine_core
         PRIVATE PkgConfig::HTTPLIB PkgConfig::SQLITE PkgConfig::SODIUM OpenSSL::SSL)
# The thread checker cannot see a fence, so Asio is told to order its handlers with its locks alone.
if(WILDMARCH_SANITIZERS MATCHES thread)
    set_source_files_properties(src/platform/http/server.cpp PROPERTIES COMPILE_DEFINITIONS BOOST_ASIO_DISABLE_FENCED_BLOCK)
endif()
wm_layer(foundation_core FOLDERS src/foundation EXCEPT src/foundation/view USES engine_core)
wm_layer(foundation FOLDERS src/foundation/view USES foundation_core engine)
wm_layer(profile FOLDERS src/profile USES foundation_core)
wm_layer(rules FOLDERS src/rules src/abilities USES profile)
wm_layer(ui FOLDERS src/ui USES foundation platform rules)
wm_layer(services FOLDERS src/services USES ui)
wm_layer(scenes FOLDERS src/scenes USES services)
wm_layer(app FOLDERS src/app EXCEPT src/app/main USES scenes)

# What the tool and the tests share, and players don't need.
wm_layer(tables FOLDERS tools/tables USES foundation_core PRIVATE yaml-cpp)
wm_layer(bots FOLDERS tools/bots USES rules)
wm_layer(process FOLDERS tools/process USES engine_core)
wm_layer(driver FOLDERS tools/driver USES engine)
wm_layer(checks FOLDERS tools/check USES app tables)
wm_layer(play FOLDERS tools/play USES app driver bots)
