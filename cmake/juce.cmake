# The tarrow_juce target: JUCE's modules, compiled once for the plug-in, the tests and the benchmarks.

find_file(TARROW_JUCE_CONFIG JUCEConfig.cmake
    PATHS "/usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake/JUCE-7.0.5"
    NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "The JUCEConfig.cmake of an installed JUCE 7")

# Included directly, because find_package turns down a target of another word size than the machine's.
include("${TARROW_JUCE_CONFIG}")

add_library(tarrow_juce STATIC)
target_link_libraries(tarrow_juce PRIVATE juce::juce_audio_processors juce::juce_opengl)

target_compile_definitions(tarrow_juce PRIVATE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_STANDALONE_APPLICATION=JucePlugin_Build_Standalone
    JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1) # the Windows code behaves differently inside a host

# Linking a module compiles it again, so only the modules' settings are handed on.
target_compile_definitions(tarrow_juce INTERFACE $<TARGET_PROPERTY:tarrow_juce,COMPILE_DEFINITIONS>)
target_include_directories(tarrow_juce SYSTEM INTERFACE $<TARGET_PROPERTY:tarrow_juce,INCLUDE_DIRECTORIES>)

# juce_core asserts on every XML name that starts with a digit, and our formats are made of them.
set_property(SOURCE "${JUCE_MODULES_DIR}/juce_core/juce_core.cpp" APPEND PROPERTY
    COMPILE_DEFINITIONS JUCE_DISABLE_ASSERTIONS=1)

if(LINUX)
    target_link_libraries(tarrow_juce PRIVATE png jpeg) # Debian's JUCE leaves its own copies out

    # Keeps file names that are not UTF-8 from JUCE, which overruns the heap on them.
    target_sources(tarrow_juce PRIVATE "${CMAKE_CURRENT_LIST_DIR}/linux/file_names.cpp")
    target_link_options(tarrow_juce INTERFACE LINKER:--wrap=readdir,--wrap=getcwd)
elseif(MINGW)
    include("${CMAKE_CURRENT_LIST_DIR}/mingw/juce.cmake")
endif()
