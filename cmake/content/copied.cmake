# Files that ship as they are written: the settings, the scenes and templates, and the card spots.
file(GLOB_RECURSE copied CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/objects content/objects/*.yaml)
set(outputs)
macro(wm_copy_resource from to)
    add_custom_command(OUTPUT ${WILDMARCH_SHARE}/${to} DEPENDS ${CMAKE_SOURCE_DIR}/content/${from}
                       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/content/${from} ${WILDMARCH_SHARE}/${to})
    list(APPEND outputs ${WILDMARCH_SHARE}/${to})
endmacro()

wm_copy_resource(settings.yaml settings.yaml)
foreach(file ${copied})
    wm_copy_resource(objects/${file} ${file})
endforeach()
file(GLOB spots CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content content/CardSpotJson/*.json)
foreach(file ${spots})
    wm_copy_resource(${file} ${file})
endforeach()
add_custom_target(content_copied DEPENDS ${outputs})
add_dependencies(content content_copied)
