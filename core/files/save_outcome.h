#pragma once

namespace kvz {

// What Save did. New, Close and the close query go on unless it failed.
enum class SaveOutcome {
    NothingOpen,   // no generator open: nothing to save
    Unchanged,     // nothing changed since the last Save, Open or New: not asked
    Declined,      // the user answered No to the question whether to save
    Cancelled,     // the user cancelled the save dialog
    Written,       // the file holds the generator
    Failed,        // nothing was written; the user was told why
};

} // namespace kvz
