// Windows' clipboard. Qt offers its copies for rendering on request, which
// Windows keeps after the program only if the program renders them as it
// ends; one ended by Task Manager or TerminateProcess would take its copy
// with it. Rendered at once, every format stays, however the program ends.
#include "platform/clipboard/DisplayClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <ole2.h>
#include <windows.h>

namespace {

class WindowsClipboard final : public DisplayClipboard
{
public:
    void put(QMimeData *data) override
    {
        QGuiApplication::clipboard()->setMimeData(data);
        m_rendered = data ? OleFlushClipboard() == S_OK : CountClipboardFormats() == 0;
    }
    bool displayTookOurCopy() override { return m_rendered && IsClipboardFormatAvailable(CF_UNICODETEXT); }
    bool displayTookTheEmptying() override { return m_rendered; }

private:
    bool m_rendered = false;
};

} // namespace

std::unique_ptr<DisplayClipboard> windowsClipboard()
{
    return std::make_unique<WindowsClipboard>();
}
