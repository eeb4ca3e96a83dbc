// The libFuzzer entry of one target; LESSONS_FUZZ_CHECK names its property check.
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lessons::fuzz::LESSONS_FUZZ_CHECK(data, size);
    return 0;
}
