# Precompiled headers: Qt's headers are most of what each file of the program parses, and
# parsed again for every file they made most of the build's time. Three headers are compiled
# once for the whole build, each by a carrier target of its own, and every target that
# compiles C++ reuses the one that fits what it links:
#   core     Qt Core and the standard library      (cmake/pch/core.h)
#   widgets  core and the widget headers            (cmake/pch/widgets.h)
# QtTest stays out: it reads QT_TESTCASE_BUILDDIR, which Qt defines differently for every
# test's folder, so a header made with it would fit no test but those of one folder.
# GCC takes a precompiled header only where it was made with the same settings and falls back
# to parsing the headers otherwise (-Winvalid-pch says so), so a wrong choice costs time,
# never a wrong build. Clang refuses such a header outright, so only GCC builds use them;
# and since a precompiled header hides a missing #include, the sanitizer build
# (scripts/checks/monkey-sanitizers.sh) turns them off and compiles every file as written.
#
#   corvanta_precompiled_carriers()   after the global compile options are set
#   corvanta_use_precompiled(dir...)  at the end: every C++ target below the folders

option(CORVANTA_PCH "Compile Qt's headers once for the build (GCC)" ON)

function(corvanta_precompiled_carriers)
    if(NOT CORVANTA_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
        return()
    endif()
    set(dir ${PROJECT_SOURCE_DIR}/cmake/pch)
    foreach(kind core widgets)
        add_library(corvanta_pch_${kind} OBJECT ${dir}/carrier.cpp)
        set_target_properties(corvanta_pch_${kind} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_precompile_headers(corvanta_pch_${kind} PRIVATE ${dir}/${kind}.h)
        target_compile_options(corvanta_pch_${kind} PRIVATE -Winvalid-pch)
    endforeach()
    target_link_libraries(corvanta_pch_core PRIVATE Qt6::Core)
    target_link_libraries(corvanta_pch_widgets PRIVATE Qt6::Widgets)
    set_property(GLOBAL PROPERTY CORVANTA_PCH_READY ON)
endfunction()

# Whether `target` links `wanted`, itself or through the project's libraries it links.
function(corvanta_links_to target wanted out)
    set(seen)
    set(todo ${target})
    set(found OFF)
    while(todo)
        list(POP_FRONT todo current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(current STREQUAL wanted)
            set(found ON)
            break()
        endif()
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        get_target_property(links ${current} LINK_LIBRARIES)
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        foreach(link IN LISTS links interface)
            if(link AND NOT link MATCHES "-NOTFOUND$" AND NOT link MATCHES "^\\$<")
                list(APPEND todo ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(corvanta_use_precompiled)
    get_property(ready GLOBAL PROPERTY CORVANTA_PCH_READY)
    if(NOT ready)
        return()
    endif()
    foreach(dir IN LISTS ARGN)
        corvanta_targets_below("${dir}" targets)
        foreach(target IN LISTS targets)
            get_target_property(sources ${target} SOURCES)
            list(FILTER sources INCLUDE REGEX "\\.cpp$")
            if(NOT sources)
                continue()
            endif()
            corvanta_links_to(${target} Qt6::Widgets widgets)
            corvanta_links_to(${target} Qt6::Core core)
            if(widgets)
                set(kind widgets)
            elseif(core)
                set(kind core)
            else()
                continue()
            endif()
            target_precompile_headers(${target} REUSE_FROM corvanta_pch_${kind})
            target_compile_options(${target} PRIVATE -Winvalid-pch)
        endforeach()
    endforeach()
endfunction()
