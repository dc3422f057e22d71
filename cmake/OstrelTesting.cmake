# ostrel_add_test(<name> SOURCES <files…> [SUPPORT <headers…>] LIBS <targets…> [GUI] [DBUS])
#   SUPPORT  the headers of tests/support/ with a Q_OBJECT that the test includes, for moc.
#   GUI   runs the test on the offscreen platform.
#   DBUS  runs the test inside a private session bus (dbus-run-session) that starts no service
#         installed on the machine; without it the test has no session bus.
set(OSTREL_TEST_SUPPORT ${CMAKE_CURRENT_LIST_DIR}/../tests/support)
cmake_path(NORMAL_PATH OSTREL_TEST_SUPPORT)
set(OSTREL_TEST_SESSION_BUS ${OSTREL_TEST_SUPPORT}/session-bus.conf)
set(OSTREL_PRIVATE_SESSION_BUS dbus-run-session --config-file=${OSTREL_TEST_SESSION_BUS} --)
# A fontconfig setup (FONTCONFIG_FILE) whose generic families prefer the Han faces.
set(OSTREL_HAN_FIRST_FONTS ${OSTREL_TEST_SUPPORT}/han-first-fonts.conf)
# A fontconfig setup (FONTCONFIG_FILE) that antialiases text by subpixels.
set(OSTREL_SUBPIXEL_FONTS ${OSTREL_TEST_SUPPORT}/subpixel-fonts.conf)

function(ostrel_add_test name)
    cmake_parse_arguments(ARG "GUI;DBUS" "" "SOURCES;SUPPORT;LIBS" ${ARGN})
    list(TRANSFORM ARG_SUPPORT PREPEND ${OSTREL_TEST_SUPPORT}/)
    add_executable(${name} ${ARG_SOURCES} ${ARG_SUPPORT})
    target_link_libraries(${name} PRIVATE OstrelTestSupport ${ARG_LIBS})
    if(ARG_DBUS)
        add_test(NAME ${name} COMMAND ${OSTREL_PRIVATE_SESSION_BUS} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set(env "QT_QPA_PLATFORM=offscreen")
    # Without DBUS a test sees no session bus at all, never the desktop's (dbus-run-session
    # replaces this address for its own child).
    list(APPEND env "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/ostrel-test-bus")
    list(APPEND env "OSTREL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}" ${OSTREL_SANITIZER_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
endfunction()
