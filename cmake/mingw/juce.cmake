# What Debian's JUCE needs to build with 32-bit MinGW.

target_compile_options(tarrow_juce PUBLIC "SHELL:-include \"${CMAKE_CURRENT_LIST_DIR}/native_uuids.h\"")

# Debian has no MinGW libpng or libjpeg, and the plug-in needs neither. A quoted include looks beside the including
# file first, so juce_graphics is compiled through a link, beside which there is nothing, and finds our loaders next.
set(graphics "${JUCE_MODULES_DIR}/juce_graphics")
set(graphics_link "${PROJECT_BINARY_DIR}/generated/juce_graphics.cpp")

file(CREATE_LINK "${graphics}/juce_graphics.cpp" "${graphics_link}" SYMBOLIC)
set_property(TARGET juce_graphics PROPERTY INTERFACE_SOURCES "${graphics_link}")
set_property(SOURCE "${graphics_link}" PROPERTY COMPILE_OPTIONS "-iquote${CMAKE_CURRENT_LIST_DIR}" "-iquote${graphics}")
