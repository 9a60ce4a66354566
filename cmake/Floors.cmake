# The floors of the program: each library is a static library that may link, and include,
# only the floors below it; each program stands on a floor too and links only below it.
# Which floor each target stands on is written once, in a floor map (src/floors.tsv).
#
#   corvanta_floor_map(<file>)
#       Reads the floor map: a TSV of floor, folder (relative to the map's own folder),
#       target and what it holds; lines starting with # are comments.
#   corvanta_floor(<target> [LINKS <lower floor targets>...])
#       Makes the library <target> from the folder it is called in (src/<folder>), on the
#       floor the map gives it. Its headers are reached as "<folder>/name.h" through an
#       include root of its own that holds only that folder; whoever links the library gets
#       the root with it, so a floor sees exactly the headers of the floors it links.
#   corvanta_program(<target> [LINKS <lower floor targets>...])
#       Puts the program <target>, made in the folder it is called in, on the floor the map
#       gives it and links it with the libraries it uses.
#   corvanta_check_floors([COMPLETE])
#       Stops the configure step when, below the folder it is called in:
#       - a library or program is on no floor;
#       - a floor links a floor that is not below it (the same floor counts as not below:
#         one subsystem never links another);
#       - a library or program reaches a folder of the tree by an include path of its own
#         instead of through the include roots of the floors it links;
#       and with COMPLETE, when a row of the map names a target that was never made.

define_property(TARGET PROPERTY CORVANTA_FLOOR
    BRIEF_DOCS "Floor of a library or program (0 core ... 5 the programs)")

function(corvanta_floor_map file)
    file(STRINGS "${file}" lines)
    get_filename_component(base "${file}" DIRECTORY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    set_property(GLOBAL PROPERTY CORVANTA_FLOOR_MAP_FILE "${file}")
    set(targets)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        if(NOT line MATCHES "^([0-9]+)\t([^\t]+)\t([^\t]+)\t")
            message(FATAL_ERROR "${file}: not a row of floor, folder, target and what it holds: ${line}")
        endif()
        set_property(GLOBAL PROPERTY CORVANTA_MAP_FLOOR_${CMAKE_MATCH_3} ${CMAKE_MATCH_1})
        set_property(GLOBAL PROPERTY CORVANTA_MAP_FOLDER_${CMAKE_MATCH_3} "${base}/${CMAKE_MATCH_2}")
        list(APPEND targets ${CMAKE_MATCH_3})
    endforeach()
    set_property(GLOBAL PROPERTY CORVANTA_MAP_TARGETS ${targets})
endfunction()

# The floor the map gives `target`, in `out`; stops when the map has no row for it or
# places it in another folder.
function(corvanta_mapped_floor target out)
    get_property(map GLOBAL PROPERTY CORVANTA_FLOOR_MAP_FILE)
    get_property(floor GLOBAL PROPERTY CORVANTA_MAP_FLOOR_${target})
    if(NOT map OR "${floor}" STREQUAL "")
        message(FATAL_ERROR "${target} is not in the floor map ${map}: give it a row there "
            "(cmake/Floors.cmake)")
    endif()
    get_property(folder GLOBAL PROPERTY CORVANTA_MAP_FOLDER_${target})
    cmake_path(COMPARE "${folder}" EQUAL "${CMAKE_CURRENT_SOURCE_DIR}" same)
    if(NOT same)
        message(FATAL_ERROR "${target} is made in ${CMAKE_CURRENT_SOURCE_DIR}, but the floor map "
            "${map} places it in ${folder}")
    endif()
    set(${out} ${floor} PARENT_SCOPE)
endfunction()

function(corvanta_floor target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    corvanta_mapped_floor(${target} floor)
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(root "${PROJECT_BINARY_DIR}/include/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${root}>")
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    set_property(TARGET ${target} PROPERTY CORVANTA_FLOOR ${floor})
    set_property(GLOBAL APPEND PROPERTY CORVANTA_FLOOR_TARGETS ${target})
endfunction()

function(corvanta_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    corvanta_mapped_floor(${target} floor)
    target_link_libraries(${target} PRIVATE ${arg_LINKS})
    set_property(TARGET ${target} PROPERTY CORVANTA_FLOOR ${floor})
    set_property(GLOBAL APPEND PROPERTY CORVANTA_FLOOR_TARGETS ${target})
endfunction()

# The libraries and programs made in `dir` and the folders below it.
function(corvanta_targets_below dir out)
    get_property(found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    set(made)
    foreach(target IN LISTS found)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "EXECUTABLE")
            list(APPEND made ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        corvanta_targets_below("${subdir}" below)
        list(APPEND made ${below})
    endforeach()
    set(${out} ${made} PARENT_SCOPE)
endfunction()

function(corvanta_check_floors)
    cmake_parse_arguments(PARSE_ARGV 0 arg "COMPLETE" "" "")
    set(tree "${CMAKE_CURRENT_SOURCE_DIR}")
    if(arg_COMPLETE)
        get_property(map GLOBAL PROPERTY CORVANTA_FLOOR_MAP_FILE)
        get_property(mapped GLOBAL PROPERTY CORVANTA_MAP_TARGETS)
        foreach(target IN LISTS mapped)
            if(NOT TARGET ${target})
                message(FATAL_ERROR "the floor map ${map} names ${target}, which is never made")
            endif()
        endforeach()
    endif()
    corvanta_targets_below("${tree}" made)
    foreach(target IN LISTS made)
        get_target_property(floor ${target} CORVANTA_FLOOR)
        if(floor STREQUAL "floor-NOTFOUND")
            message(FATAL_ERROR "${target} is on no floor: make it with corvanta_floor() or "
                "corvanta_program() (cmake/Floors.cmake)")
        endif()
    endforeach()

    get_property(targets GLOBAL PROPERTY CORVANTA_FLOOR_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(floor ${target} CORVANTA_FLOOR)
        get_target_property(links ${target} LINK_LIBRARIES)
        get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
        foreach(link IN LISTS links interface_links)
            if(NOT TARGET "${link}")
                continue()
            endif()
            get_target_property(link_floor ${link} CORVANTA_FLOOR)
            if(NOT link_floor STREQUAL "link_floor-NOTFOUND" AND NOT link_floor LESS floor)
                message(FATAL_ERROR "${target} (floor ${floor}) links ${link} (floor ${link_floor}): "
                    "a floor links only the floors below it")
            endif()
        endforeach()
        # Headers of the tree come only through the roots of linked floors.
        get_target_property(own ${target} SOURCE_DIR)
        get_target_property(includes ${target} INCLUDE_DIRECTORIES)
        get_target_property(interface_includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
        foreach(include IN LISTS includes interface_includes)
            string(REGEX REPLACE "^\\$<BUILD_INTERFACE:(.*)>$" "\\1" path "${include}")
            cmake_path(IS_PREFIX tree "${path}" NORMALIZE inside)
            if(inside AND NOT path STREQUAL own)
                message(FATAL_ERROR "${target} (floor ${floor}) reaches ${path} by an include path of its own: "
                    "a floor sees other folders only through the include roots of the floors it links")
            endif()
        endforeach()
    endforeach()
endfunction()
