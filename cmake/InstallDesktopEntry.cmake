# Run by `cmake --install`: writes a desktop entry whose Exec names the program under the prefix
# of this install (chosen only now, with --prefix), not the one the build was configured with.
#   TEMPLATE     the entry, with @OSTREL_DESKTOP_EXEC@ where the program goes
#   STAGING      where to write it in the build tree before installing it
#   PROGRAM      the program's file name
#   BINDIR       CMAKE_INSTALL_BINDIR
#   DESTINATION  the folder of the entry, relative to the prefix or absolute
cmake_path(ABSOLUTE_PATH BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
cmake_path(ABSOLUTE_PATH DESTINATION BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE destination)
set(program "${bindir}/${PROGRAM}")

# Exec quoting as freedesktop.org desktop entries require it: a path with any other character than these is
# quoted, with " ` $ \ escaped by a backslash; the value is a string as well, so every backslash
# is doubled once more, and a percent sign is written twice.
if(program MATCHES "[^A-Za-z0-9/._+-]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${program}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    set(OSTREL_DESKTOP_EXEC "\"${quoted}\"")
else()
    set(OSTREL_DESKTOP_EXEC "${program}")
endif()
string(REPLACE "%" "%%" OSTREL_DESKTOP_EXEC "${OSTREL_DESKTOP_EXEC}")

configure_file("${TEMPLATE}" "${STAGING}" @ONLY)
file(INSTALL "${STAGING}" DESTINATION "${destination}")
