# corvanta_tables: the compiled-in reference tables declared in src/core/tables.h. The
# host tool datagen (tools/datagen) validates data/*.tsv and writes them out as constant
# arrays into the header tables_data.h, read only by the hand-written accessors in
# src/core/tables.cpp.
set(corvanta_tables_dir ${PROJECT_BINARY_DIR}/tables)
# Made now: Ninja makes an output's folder itself, the Makefile generators do not.
file(MAKE_DIRECTORY ${corvanta_tables_dir})
set(CORVANTA_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(corvanta_table_names states departures mileage finder decoder airports fields zips alternates map-views map-rings map-places us-outline
    timezone-airports timezone-places timezone-zips checked world-airports metros)
set(corvanta_table_args)
set(corvanta_table_files)
foreach(name IN LISTS corvanta_table_names)
    list(APPEND corvanta_table_args ${name}=${CORVANTA_DATA_DIR}/${name}.tsv)
    list(APPEND corvanta_table_files ${CORVANTA_DATA_DIR}/${name}.tsv)
endforeach()

set(corvanta_tables_header ${corvanta_tables_dir}/tables_data.h)
add_custom_command(
    OUTPUT ${corvanta_tables_header}
    COMMAND datagen ${corvanta_tables_header} ${corvanta_table_args}
    DEPENDS datagen ${corvanta_table_files}
    COMMENT "Generating the reference tables from data/"
    VERBATIM)
add_custom_target(corvanta_tables_data DEPENDS ${corvanta_tables_header})

# Linking corvanta_tables (privately: only src/core/tables.cpp reads the arrays) lets a
# target include tables_data.h, written before it compiles.
add_library(corvanta_tables INTERFACE)
target_include_directories(corvanta_tables INTERFACE ${corvanta_tables_dir})
target_compile_features(corvanta_tables INTERFACE cxx_std_20)
add_dependencies(corvanta_tables corvanta_tables_data)
