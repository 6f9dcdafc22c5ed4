// Reset and lifecycle commands of the main window.
#include "app/tform1.h"

#include "engine/lifecycle_texts.h"

using namespace kvz;

bool TForm1::ZatvorCentral()
{
    if (!prompts().question(this, text::kAskQuit))
        return false;
    closeInformationWindows();
    return true;
}
