// Stands in for platform/windows/ in a build for another system.
#include "platform/clipboard/DisplayClipboard.h"

std::unique_ptr<DisplayClipboard> windowsClipboard()
{
    return nullptr;
}
