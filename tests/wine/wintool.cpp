// What the Windows end-to-end test asks of Windows itself, as another
// program on the same desktop would.
//   wintool clipboard        the clipboard's CF_UNICODETEXT, as UTF-8, exactly
//   wintool window TITLE     the top-level window's client size, its client
//                            area's origin on the screen, and its frame
//   wintool close TITLE      asks that window to close, as its close button does
//   wintool browser LOG URL  a stand-in web browser: appends URL to LOG
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

std::string utf8(const wchar_t *text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

int printClipboard()
{
    // Another program may hold the clipboard open for a moment.
    for (int tries = 0; !OpenClipboard(nullptr); ++tries) {
        if (tries == 50) {
            std::fprintf(stderr, "wintool: the clipboard stays open (error %lu)\n", GetLastError());
            return 1;
        }
        Sleep(100);
    }
    int status = 3;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const auto *text = static_cast<const wchar_t *>(GlobalLock(data));
        const std::string bytes = utf8(text, int(wcsnlen(text, GlobalSize(data) / sizeof(wchar_t))));
        GlobalUnlock(data);
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        status = 0;
    }
    CloseClipboard();
    return status;
}

HWND windowTitled(const char *title)
{
    wchar_t wide[256];
    MultiByteToWideChar(CP_UTF8, 0, title, -1, wide, 256);
    return FindWindowW(nullptr, wide);
}

int describeWindow(HWND window)
{
    RECT client;
    POINT origin = {0, 0};
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    const auto style = LONG(GetWindowLongW(window, GWL_STYLE));
    std::printf("client %ld %ld\norigin %ld %ld\n", client.right, client.bottom, origin.x, origin.y);
    std::printf("frame%s%s%s%s%s\n", style & WS_CAPTION ? " caption" : "",
                style & WS_SYSMENU ? " system-menu" : "", style & WS_THICKFRAME ? " sizable" : "",
                style & WS_MAXIMIZEBOX ? " maximize" : "", style & WS_MINIMIZEBOX ? " minimize" : "");
    return 0;
}

int recordUrl(const char *log, const char *url)
{
    std::FILE *file = std::fopen(log, "ab");
    if (!file)
        return 1;
    std::fprintf(file, "%s\n", url);
    return std::fclose(file) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Binary, or the C library would write every LF as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "clipboard" && argc == 2)
        return printClipboard();
    if ((command == "window" || command == "close") && argc == 3) {
        HWND window = windowTitled(argv[2]);
        if (!window)
            return 3;
        return command == "window" ? describeWindow(window) : !PostMessageW(window, WM_CLOSE, 0, 0);
    }
    if (command == "browser" && argc == 4)
        return recordUrl(argv[2], argv[3]);
    std::fprintf(stderr, "usage: wintool clipboard | window TITLE | close TITLE | browser LOG URL\n");
    return 2;
}
