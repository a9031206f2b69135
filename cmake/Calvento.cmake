# calvento_add_qml_module(TARGET URI uri [SOURCES ...] [QML_FILES ...] [DEPENDENCIES ...]
#                         [LIBRARIES ...])
# One QML module as a static library with a static plugin. Each file is named once. Whatever
# links TARGET also links the plugin, and with it Qt's initializer that imports it
# (Q_IMPORT_PLUGIN of the plugin class), so an engine finds the module under the import path
# "qrc:/" with no registration call of our own.
function(calvento_add_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;DEPENDENCIES;LIBRARIES" ${ARGN})
    qt_add_library(${target} STATIC ${ARG_SOURCES})
    string(REPLACE "." "/" module_path "${ARG_URI}")
    string(REPLACE "." "_" plugin_class "${ARG_URI}Plugin")
    qt_add_qml_module(${target}
        URI ${ARG_URI}
        VERSION 1.0
        PLUGIN_TARGET ${target}plugin
        CLASS_NAME ${plugin_class}
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${module_path}
        DEPENDENCIES ${ARG_DEPENDENCIES}
        QML_FILES ${ARG_QML_FILES}
    )
    # Code that qmlcachegen writes shadows its own names; not ours to fix.
    foreach(qml_file IN LISTS ARG_QML_FILES)
        get_filename_component(qml_name "${qml_file}" NAME_WE)
        set_source_files_properties(
            ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/${target}_${qml_name}_qml.cpp
            PROPERTIES COMPILE_OPTIONS "-Wno-shadow")
    endforeach()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBRARIES} Qt6::Core Qt6::Qml Qt6::Quick)

    target_link_libraries(${target} INTERFACE ${target}plugin)
endfunction()
