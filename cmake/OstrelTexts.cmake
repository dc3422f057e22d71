# ostrel_add_texts(<target> [PROGRAMS <program>…] [FILES <file.ts>…])
#   Compiles Qt Linguist files with lrelease at build time and embeds them in <target> as
#   :/i18n/<name>.qm, keyed by message id. A program's files are
#   resources/translations/<program>_<language>.ts, one for each interface language.
set(OSTREL_TEXT_LANGUAGES en zh_CN zh_TW ja fr)
set(OSTREL_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR}/../resources/translations)
cmake_path(NORMAL_PATH OSTREL_TRANSLATIONS_DIR)

function(ostrel_add_texts target)
    cmake_parse_arguments(ARG "" "" "PROGRAMS;FILES" ${ARGN})
    set(ts_files ${ARG_FILES})
    foreach(program IN LISTS ARG_PROGRAMS)
        foreach(language IN LISTS OSTREL_TEXT_LANGUAGES)
            list(APPEND ts_files ${OSTREL_TRANSLATIONS_DIR}/${program}_${language}.ts)
        endforeach()
    endforeach()
    qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files NO_GLOBAL_TARGET
                    OPTIONS -idbased -silent)
    # Stored uncompressed, QTranslator reads each catalogue where it lies in the program instead
    # of a decompressed copy on the heap.
    qt_add_resources(${target} ${target}_texts PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files}
                     OPTIONS --no-compress)
endfunction()
