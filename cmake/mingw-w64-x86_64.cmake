# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread
# model, so that std::thread and friends are there). Used for Qt itself and,
# chained from Qt's own qt.toolchain.cmake, for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(KVZ_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KVZ_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVZ_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KVZ_MINGW_TRIPLET}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${KVZ_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
