# The tables and texts, baked by the game's own tool into the encrypted files that the game reads.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS content/tables/*.yaml content/strings/*.yaml)
set(list ${CMAKE_BINARY_DIR}/baked/tables.sources)  # Changes when a source appears or goes.
file(CONFIGURE OUTPUT ${list} CONTENT "${sources}")

set(tables Achievement Buff Card CardLevelUp GameLevel GameRound GlobalConsts IAP Item Skill Strings)
list(TRANSFORM tables REPLACE .+ ${WILDMARCH_SHARE}/Xml/\\0.bytes)
add_custom_command(OUTPUT ${tables}
                   COMMAND wildmarch-tool tables --out ${WILDMARCH_SHARE}/Xml > ${CMAKE_BINARY_DIR}/baked/tables.log
                   DEPENDS wildmarch-tool ${sources} ${list} ${CMAKE_SOURCE_DIR}/content/settings.yaml
                   WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                   COMMENT "Baking content/tables")
add_custom_target(content_tables DEPENDS ${tables})
add_dependencies(content_tables content_copied)
add_dependencies(content content_tables)
