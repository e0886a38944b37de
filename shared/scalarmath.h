// Scalar floating-point loops after library code that used the wide vector
// registers.
#pragma once

namespace ScalarMath {

// Tells an x86 processor with AVX that the upper halves of its vector registers
// hold nothing that is needed. Library code may return with them in use (Qt's
// time-zone lookups do, and the AVX-512 string functions of the C library never
// clear them after it); every exp() and pow() of the C maths library then mixes
// the two instruction encodings and pays a state transition each call, which
// makes a loop over a full logger memory many times slower. Called before such
// a loop; does nothing on other processors.
void ReleaseWideRegisters();

}  // namespace ScalarMath
