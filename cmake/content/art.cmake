# Pictures, fonts, licence notices and the intro video.
wm_bake(art package-lock.json tools/bake/sound/*.py content/sound/jingles/Intro.abc content/objects/Menu/Map/World.yaml)

add_custom_target(art_sheets COMMAND ${WILDMARCH_BAKE} -m bake.art.sheets ${WILDMARCH_SHARE} ${CMAKE_BINARY_DIR}/sheets)
add_dependencies(art_sheets content_art)
