# Renders every SVG under resources/ into <output_dir>, under the same relative path, before <target>
# is built: x.svg becomes x.png with its sharper variants, and x.jpg.svg becomes x.jpg.
function(tessavo_add_pictures target output_dir)
    find_program(TESSAVO_RSVG_CONVERT rsvg-convert REQUIRED)
    find_program(TESSAVO_PNMTOJPEG pnmtojpeg REQUIRED)

    cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH root)
    set(renderer "${root}/scripts/render-picture")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${root}/resources" "${root}/resources/*.svg")

    set(pictures "")
    foreach(source IN LISTS sources)
        cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE picture)
        if(NOT picture MATCHES "\\.jpg$")
            string(APPEND picture ".png")
        endif()
        add_custom_command(
            OUTPUT "${output_dir}/${picture}"
            COMMAND "${renderer}" "${root}/resources/${source}" "${output_dir}/${picture}"
            DEPENDS "${root}/resources/${source}" "${renderer}"
            COMMENT "Rendering ${picture}"
            VERBATIM)
        list(APPEND pictures "${output_dir}/${picture}")
    endforeach()

    add_custom_target(${target}_pictures DEPENDS ${pictures})
    add_dependencies(${target} ${target}_pictures)
endfunction()
