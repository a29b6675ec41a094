#pragma once
// The SHA-1 compression of whole 64-byte blocks into a five-word state: in portable C++, and
// with the processor's SHA instructions (x86's SHA extensions), several times faster, where
// the processor has them. A sale signs some 65 saved values, most of them two blocks long.

#include <cstddef>
#include <cstdint>

namespace sha1blocks {

using Function = void (*)(uint32_t* state, const unsigned char* blocks, size_t count);

void portable(uint32_t* state, const unsigned char* blocks, size_t count);
// Whether `accelerated` may run on this processor.
bool acceleratedAvailable();
// Only where acceleratedAvailable() says so.
void accelerated(uint32_t* state, const unsigned char* blocks, size_t count);
// The fastest of the two this processor runs, chosen once.
Function best();

}  // namespace sha1blocks
