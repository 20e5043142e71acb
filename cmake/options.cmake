# How everything is compiled, and the tarrow_options target that our own code links.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

find_program(CMAKE_CXX_COMPILER_LAUNCHER ccache)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    unset(CMAKE_CXX_COMPILER_LAUNCHER CACHE)
endif()

if(NOT MSVC)
    # A fused multiply-add rounds once where the code rounds twice, which changes the sound. So would fast-math.
    add_compile_options(-ffp-contract=off -fno-fast-math)

    add_compile_options(-ffunction-sections -fdata-sections "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
    add_link_options(LINKER:--gc-sections)
endif()

set(TARROW_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(TARROW_SANITIZERS)
    add_compile_options(-fsanitize=${TARROW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TARROW_SANITIZERS})
endif()

configure_file("${CMAKE_CURRENT_LIST_DIR}/product.h.in" generated/product.h)

add_library(tarrow_options INTERFACE)
target_include_directories(tarrow_options INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")

if(NOT MSVC)
    # Not on JUCE's wrapper, which is compiled inside our targets but is not ours to mend.
    set(is_ours "$<NOT:$<BOOL:$<FILTER:$<TARGET_PROPERTY:NAME>,INCLUDE,^Tarrow>>>")
    target_compile_options(tarrow_options INTERFACE "$<${is_ours}:-Wall;-Wextra>")
endif()
