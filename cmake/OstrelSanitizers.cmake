# OSTREL_SANITIZE builds every target with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; a test stops at the first finding. OSTREL_FUZZ (clang only) also
# builds the readers' fuzz targets with libFuzzer, under both sanitizers.
option(OSTREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(OSTREL_FUZZ "Build the fuzz targets with libFuzzer (needs clang, implies OSTREL_SANITIZE)" OFF)

if(OSTREL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "OSTREL_FUZZ needs clang: configure with CXX=clang++-14")
    endif()
    set(OSTREL_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(OSTREL_SANITIZER_ENVIRONMENT "")
if(OSTREL_SANITIZE)
    # GCC's "undefined" leaves out float-cast-overflow: a double too large for its integer.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                   -fno-omit-frame-pointer)
    add_compile_options(${sanitizers})
    add_link_options(${sanitizers})
    set(suppressions ${CMAKE_CURRENT_LIST_DIR}/../tests/support/sanitizers)
    cmake_path(NORMAL_PATH suppressions)
    set(OSTREL_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
        "LSAN_OPTIONS=suppressions=${suppressions}/leaks.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
