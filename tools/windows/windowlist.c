/* Shows check-installer.sh the visible top-level windows as Windows sees them, one line each:
 * the client area's left, top, width and height on the screen, 1 if the window is top-most
 * (else 0), and its caption.
 *   windowlist                    every visible top-level window
 *   windowlist CAPTION SECONDS    waits up to SECONDS for a window with exactly that caption,
 *                                 shows it, and fails if none came */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

struct search {
    const wchar_t *caption;
    int found;
};

static void show(HWND window)
{
    wchar_t caption[256];
    char utf8[1024];
    RECT client;
    POINT origin = {0, 0};
    GetWindowTextW(window, caption, 256);
    WideCharToMultiByte(CP_UTF8, 0, caption, -1, utf8, sizeof utf8, NULL, NULL);
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    printf("%ld %ld %ld %ld %d %s\n", origin.x, origin.y, client.right, client.bottom,
           (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, utf8);
}

static BOOL CALLBACK visit(HWND window, LPARAM param)
{
    struct search *s = (struct search *)param;
    wchar_t caption[256];
    if (!IsWindowVisible(window))
        return TRUE;
    if (!s->caption) {
        show(window);
        return TRUE;
    }
    GetWindowTextW(window, caption, 256);
    if (wcscmp(caption, s->caption) != 0)
        return TRUE;
    show(window);
    s->found = 1;
    return FALSE;
}

int wmain(int argc, wchar_t **argv)
{
    struct search s = {argc > 1 ? argv[1] : NULL, 0};
    const ULONGLONG end = GetTickCount64() + (argc > 2 ? wcstoul(argv[2], NULL, 10) : 0) * 1000ull;
    for (;;) {
        EnumWindows(visit, (LPARAM)&s);
        if (!s.caption || s.found)
            return 0;
        if (GetTickCount64() >= end)
            return 1;
        /* Often enough to catch a splash that stays for 800 ms. */
        Sleep(10);
    }
}
