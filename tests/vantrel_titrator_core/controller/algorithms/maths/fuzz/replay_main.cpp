// Replay form of the calibration fuzz target for compilers without libFuzzer: runs the fuzz
// entry over fixed inputs and a deterministic series of pseudo-random ones. A broken invariant
// aborts the program, which fails the test.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {
// Operation byte, then operands; see fuzz_calibration.cpp for the layout.
const std::vector<std::vector<uint8_t>> kFixedInputs = {
    {},
    // pH: recognise and add three buffers, calculate.
    {1, 0, 3, 0, 0, 0, 2, 0, 0, 0, 0, 70, 0, 2, 0, 0xea, 6, 0, 0x28, 0, 4, 0, 0, 0},
    // A sixth pH point after five.
    {2, 0, 0xb8, 0x0b, 0, 0x14, 0, 2, 0, 0x6e, 0x06, 0, 0x28, 0, 2, 0, 0, 0, 0, 0x46, 0,
     2, 0, 0xf8, 0xf8, 0, 0x64, 0, 2, 0, 0x48, 0xf4, 0, 0x7c, 0, 2, 0, 0x50, 0xfb, 0, 0x5a, 0},
    // Ion-selective: six standards, calculate, then a NaN reading.
    {7, 0, 0, 0, 0, 0xfa, 0, 0, 0, 10, 0, 7, 1, 0, 0xbc, 0xfd, 0, 0xfa, 0, 0, 0, 100, 0,
     7, 2, 0, 0x78, 0xfb, 0, 0xfa, 0, 0, 0xe8, 0x03, 0, 8, 3, 0, 160, 20, 0, 0, 0, 0, 0},
    // Context: every probe type with non-finite potentials and temperatures.
    {12, 0, 160, 7, 160, 20, 160, 20, 40, 12, 1, 160, 8, 160, 21, 160, 22, 47, 12, 3, 160, 3,
     160, 8, 160, 22, 10},
    // Context calibration sequence: start, points, finish, override.
    {13, 0, 160, 7, 3, 0, 14, 0, 14, 1, 160, 5, 15, 16, 14, 2, 15},
    // Rounding of special values.
    {17, 160, 13, 7, 160, 23, 9, 17, 160, 14, 4, 160, 21, 3, 17, 255, 0, 0, 0x80, 0x7f, 2, 0},
    // Stored calibrations with wild counts.
    {19, 0, 1, 0, 2, 0, 3, 8, 1, 19, 0, 1, 0, 2, 0, 3, 9, 0, 5, 8, 12, 0, 0, 0, 0, 0},
};

uint32_t next(uint32_t &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
} // namespace

int main(int argc, char **argv)
{
    // Optional: the number of pseudo-random inputs and the seed.
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    uint32_t state = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) | 1u : 0x2545f491u;
    size_t runs = 0;
    for (const auto &input : kFixedInputs) {
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
    }
    std::vector<uint8_t> buffer;
    for (long i = 0; i < count; ++i) {
        buffer.resize(next(state) % 512);
        for (auto &b : buffer)
            b = uint8_t(next(state));
        LLVMFuzzerTestOneInput(buffer.data(), buffer.size());
        ++runs;
    }
    std::printf("calibration fuzz replay: %zu inputs, no invariant broken\n", runs);
    return 0;
}
