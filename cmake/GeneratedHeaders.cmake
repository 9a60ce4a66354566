# corvanta_use_generated_header(TARGET HEADER)
# Lets TARGET include HEADER, a header that a custom command in the calling folder writes
# into its build folder: the header is made before the target builds and is not scanned by
# Qt's code generators.
function(corvanta_use_generated_header target header)
    get_filename_component(name ${header} NAME)
    string(MAKE_C_IDENTIFIER ${name} id)
    add_custom_target(${id}_generated DEPENDS ${header})
    add_dependencies(${target} ${id}_generated)
    get_filename_component(folder ${header} DIRECTORY)
    target_include_directories(${target} PRIVATE ${folder})
    set_source_files_properties(${header} PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
endfunction()
