// Standard input as the program converts it, on standard output: for the
// end-to-end tests, which read the boxes through the clipboard, with LF line
// breaks, and need only know that the output ends with the input's
// conversion; and to compare the Windows build's conversion with Linux's.
#include "convert/AlternateCase.h"
#include "platform/textbox/ProgramText.h"

#include <QFile>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#endif

int main()
{
#if defined(Q_OS_WIN)
    // Bytes as they come: text mode would end the input at a Ctrl+Z and write
    // every LF as CR LF.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QFile in, out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
        return 1;
    const QString text = toProgramText(QString::fromUtf8(in.readAll()));
    return out.write(toQtText(AlternateCase(text)).toUtf8()) < 0 ? 1 : 0;
}
