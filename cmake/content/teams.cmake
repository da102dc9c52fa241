# The enemy library, played by the sensible bot from a fixed seed. It follows the rows, the rules and the bot, but not
# the texts or the rest of the tool.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS content/tables/*.yaml)
set(index ${WILDMARCH_SHARE}/TeamConfigs/TeamConfigList.bytes)
add_custom_command(OUTPUT ${index}
                   COMMAND wildmarch-tool teams --out ${WILDMARCH_SHARE}/TeamConfigs > baked/teams.log
                   DEPENDS ${sources} rules bots ${CMAKE_SOURCE_DIR}/tools/cli/teams.cpp
                   COMMENT "Playing for the enemy library")
add_custom_target(content_teams DEPENDS ${index})
add_dependencies(content_teams content_tables)
add_dependencies(content content_teams)
