# The floating-point flags of every 32-bit x86 build, for its toolchain
# file: doubles in SSE2 registers. The x87 unit computes in 80-bit registers
# and rounds twice, which changes printed digits. The flags go to the link
# as well, where link-time optimisation makes the code.
set(DRAVEL03_X86_32_FLAGS "-msse2 -mfpmath=sse")
