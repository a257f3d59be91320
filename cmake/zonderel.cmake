# Build rules shared by every folder.

add_library(zr_warnings INTERFACE)
target_compile_options(zr_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(ZR_SANITIZE STREQUAL "thread")
    target_compile_options(zr_warnings INTERFACE -Werror
        -fsanitize=thread -fno-omit-frame-pointer -g)
    target_link_options(zr_warnings INTERFACE -fsanitize=thread)
elseif(ZR_SANITIZE)
    target_compile_options(zr_warnings INTERFACE -Werror
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(zr_warnings INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz build instruments everything for libFuzzer's coverage and turns a silent fault into
# a finding.
if(ZR_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzz targets need clang (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    target_compile_options(zr_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
    target_link_options(zr_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
endif()

# A core library holds behaviour and links Qt6::Core only, so a widget header cannot build in it.
function(zr_core_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC Qt6::Core zr_warnings)
endfunction()

# A UI library holds the windows of a folder.
function(zr_ui_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport zr_warnings)
endfunction()

function(zr_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE zr_warnings)
endfunction()

# zr_fuzz_target(<name> <sources> LIBRARIES <libraries>): a libFuzzer target in build/fuzz.
function(zr_fuzz_target name)
    cmake_parse_arguments(F "" "" "LIBRARIES" ${ARGN})
    add_executable(${name} ${F_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${F_LIBRARIES} zr_warnings)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
endfunction()
