enable_testing()
include(GoogleTest)

add_library(test_main OBJECT tests/support/test_main.cpp tests/support/logged_errors.cpp
            tests/support/test_scope.cpp)
target_include_directories(test_main PUBLIC src ${CMAKE_SOURCE_DIR})
target_link_libraries(test_main PUBLIC GTest::gmock)

# wm_tests(<label> USES <layer>... [NEEDS <target>...])
#
# Makes <label>_tests from tests/<label>/. Every test runs in a process of its own. Suites named Long... are the
# long runs, which ./test leaves to the release build.
function(wm_tests label)
    cmake_parse_arguments(ARG "" "" "USES;NEEDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${label}/*.cpp)
    list(TRANSFORM ARG_USES PREPEND wm::)
    add_executable(${label}_tests ${sources})
    target_link_libraries(${label}_tests PRIVATE test_main ${ARG_USES})
    add_dependencies(${label}_tests content_copied ${ARG_NEEDS})
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()

# Fixtures that several folders' tests share.
wm_layer(test_fixtures FOLDERS tests/support/data USES profile tables PRIVATE GTest::gmock)
wm_layer(rules_fixtures FOLDERS tests/support/rules USES test_fixtures bots PRIVATE GTest::gmock)
wm_layer(online_fixtures FOLDERS tests/support/online USES platform process)
wm_layer(game_fixtures FOLDERS tests/support/game USES online_fixtures play PRIVATE GTest::gmock)

wm_tests(engine USES driver NEEDS content_art content_sound)
wm_tests(platform USES online_fixtures NEEDS wildmarch-server)
wm_tests(foundation USES foundation test_fixtures driver)
wm_tests(profile USES test_fixtures)
wm_tests(rules USES rules_fixtures)
wm_tests(abilities USES rules_fixtures)
wm_tests(ui USES game_fixtures NEEDS content)
wm_tests(services USES game_fixtures NEEDS content wildmarch-server)
wm_tests(scenes USES game_fixtures NEEDS content)
wm_tests(app USES game_fixtures NEEDS content wildmarch wildmarch-server)
target_link_libraries(app_tests PRIVATE X11)
wm_tests(content USES checks bots NEEDS content)

add_test(NAME Bake.Jobs COMMAND ${WILDMARCH_BAKE} ${CMAKE_SOURCE_DIR}/tests/bake/jobs_test.py)
add_test(NAME Bake.Sound COMMAND ${WILDMARCH_BAKE} ${CMAKE_SOURCE_DIR}/tests/bake/sound_test.py)
set_tests_properties(Bake.Jobs Bake.Sound PROPERTIES LABELS bake)

add_test(NAME Source.LayersPointOneWay COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/scripts/check_layers.py ${CMAKE_SOURCE_DIR})
add_test(NAME Source.IsFormatted COMMAND ${CMAKE_SOURCE_DIR}/tools/scripts/lint format)
