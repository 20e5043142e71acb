# The tarrow_vst2_headers target: the VST2 interface, for the wrapper and for the stand-in host.

find_path(TARROW_FST_DIR fst.h PATHS /usr/include/pluginterfaces/fst NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "The folder of FST's headers")

# Reached through a link, because /usr/include itself would give a cross-compiler this machine's C library.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/fst/pluginterfaces")
file(CREATE_LINK "${TARROW_FST_DIR}" "${PROJECT_BINARY_DIR}/fst/pluginterfaces/fst" SYMBOLIC)

add_library(tarrow_vst2_headers INTERFACE)
target_include_directories(tarrow_vst2_headers SYSTEM INTERFACE "${CMAKE_CURRENT_LIST_DIR}" "${PROJECT_BINARY_DIR}/fst")
target_compile_options(tarrow_vst2_headers INTERFACE -Wno-cpp) # FST's notes to itself are #warnings
