#pragma once

namespace kvz {

// A seam for tests that end the program in the middle of writing a file: the
// file writers call writeStep() before every piece they write, before they make
// the file final and after it is final. A test process installs a probe that
// ends itself at the n-th step and then looks at what the disk holds.
using WriteStepProbe = void (*)();

// Installs `probe` for every write of this process; nullptr removes it.
void setWriteStepProbe(WriteStepProbe probe);

// Calls the probe, if one is installed.
void writeStep();

} // namespace kvz
