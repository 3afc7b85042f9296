# The 32-bit (i686) Linux program, built with g++ -m32 on x86-64 Linux: the
# Windows program's word width and floating-point flags, so that the code
# for 32-bit words runs natively under the Linux tests. As a cross build it
# gets a GoogleTest of its own (the system's is 64-bit).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
include(${CMAKE_CURRENT_LIST_DIR}/x86-32.cmake)
set(CMAKE_C_FLAGS_INIT "-m32 ${DRAVEL03_X86_32_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "-m32 ${DRAVEL03_X86_32_FLAGS}")
