# The target `resources` fills the folder of that name beside the programs: fonts, translations and pictures.

set(TESSAVO_RESOURCES ${PROJECT_BINARY_DIR}/resources)
set(TESSAVO_COMFORTAA_DIR /usr/share/fonts/truetype/comfortaa CACHE PATH "Folder of the Comfortaa font files")
set(TESSAVO_COMFORTAA_LICENCE /usr/share/doc/fonts-comfortaa/copyright CACHE FILEPATH "Comfortaa's licence")
# The fancy buttons ask for HelveticaNeue; Liberation Sans is a free face with the same widths, shipped under that name.
set(TESSAVO_BUTTON_FONT /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    CACHE FILEPATH "The face shipped as HelveticaNeue")
set(TESSAVO_BUTTON_FONT_LICENCE /usr/share/doc/fonts-liberation2/copyright CACHE FILEPATH "Its licence")
if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME})
else()
    set(cache $ENV{HOME}/.cache)
endif()
set(TESSAVO_ARVO_DIR ${cache}/tessavo-build/arvo CACHE PATH "Where scripts/setup has unpacked the Arvo font")

set(copies)
macro(tessavo_copy_resource source name)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: run scripts/setup")
    endif()
    add_custom_command(OUTPUT ${TESSAVO_RESOURCES}/${name} DEPENDS ${source} VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TESSAVO_RESOURCES}/${name})
    list(APPEND copies ${TESSAVO_RESOURCES}/${name})
endmacro()

foreach(weight Light Regular Bold)
    tessavo_copy_resource(${TESSAVO_COMFORTAA_DIR}/Comfortaa-${weight}.ttf fonts/Comfortaa-${weight}.ttf)
endforeach()
tessavo_copy_resource(${TESSAVO_COMFORTAA_LICENCE} fonts/Comfortaa-LICENSE.txt)
tessavo_copy_resource(${TESSAVO_BUTTON_FONT} fonts/HelveticaNeue.ttf)
tessavo_copy_resource(${TESSAVO_BUTTON_FONT_LICENCE} fonts/HelveticaNeue-LICENSE.txt)
tessavo_copy_resource(${TESSAVO_ARVO_DIR}/400Regular/Arvo_400Regular.ttf fonts/Arvo.ttf)
tessavo_copy_resource(${TESSAVO_ARVO_DIR}/700Bold/Arvo_700Bold.ttf fonts/Arvo-Bold.ttf)
tessavo_copy_resource(${TESSAVO_ARVO_DIR}/LICENSE_FONT fonts/Arvo-LICENSE.txt)

file(GLOB languages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources resources/translations/*.lang)
foreach(language ${languages})
    tessavo_copy_resource(${PROJECT_SOURCE_DIR}/resources/${language} ${language})
endforeach()

add_custom_target(resources ALL DEPENDS ${copies})

include(cmake/Pictures.cmake)
tessavo_add_pictures(resources ${TESSAVO_RESOURCES})
