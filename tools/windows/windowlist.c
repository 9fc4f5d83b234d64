/* Shows check-installer.sh the visible top-level windows as Windows sees them, one line each:
 * the client area's left, top, width and height on the screen, 1 if the window is top-most
 * (else 0), and its caption.
 *   windowlist                    every visible top-level window
 *   windowlist --order            every visible top-level window in the order Windows stacks
 *                                 them, from the top (GetTopWindow, GetWindow), with two more
 *                                 flags before the caption: 1 if it is the foreground window,
 *                                 1 if it has an owner
 *   windowlist --exit CAPTION SECONDS
 *                                 waits up to SECONDS for a window with exactly that caption,
 *                                 then as long again for its program to end, and shows the
 *                                 program's exit status; fails (1) if no window came, (3) if
 *                                 the program did not end
 *   windowlist --hold FILE        runs as long as FILE is there, so that the Wine server,
 *                                 which ends soon after its last program, stays up
 *   windowlist CAPTION SECONDS    waits up to SECONDS for a window with exactly that caption,
 *                                 shows it, and fails if none came
 *   windowlist CAPTION SECONDS SHOT.bmp
 *                                 also takes screenshots of the whole screen while that window
 *                                 is the one seen at its client area, until that area shows a
 *                                 painted window, at least 40% silver (#C0C0C0, the windows'
 *                                 face) and 1% near-black (text), or the window is gone or
 *                                 covered; keeps the best in SHOT.bmp and adds the area's
 *                                 shares of silver and of near-black in per cent to the line,
 *                                 before the caption. Taken here, between
 *                                 two checks of what is on top, a screenshot cannot show
 *                                 another window that came in its place, as a short-lived
 *                                 splash would be replaced by the window after it. */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

struct search {
    const wchar_t *caption;
    HWND found;
};

static void area(HWND window, RECT *r)
{
    POINT origin = {0, 0};
    GetClientRect(window, r);
    ClientToScreen(window, &origin);
    OffsetRect(r, origin.x, origin.y);
}

static void show(HWND window, int silver, int dark)
{
    wchar_t caption[256];
    char utf8[1024];
    RECT r;
    GetWindowTextW(window, caption, 256);
    WideCharToMultiByte(CP_UTF8, 0, caption, -1, utf8, sizeof utf8, NULL, NULL);
    area(window, &r);
    printf("%ld %ld %ld %ld %d ", r.left, r.top, r.right - r.left, r.bottom - r.top,
           (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
    if (silver >= 0)
        printf("%d %d ", silver, dark);
    printf("%s\n", utf8);
}

static BOOL CALLBACK visit(HWND window, LPARAM param)
{
    struct search *s = (struct search *)param;
    wchar_t caption[256];
    if (!IsWindowVisible(window))
        return TRUE;
    if (!s->caption) {
        show(window, -1, -1);
        return TRUE;
    }
    GetWindowTextW(window, caption, 256);
    if (wcscmp(caption, s->caption) != 0)
        return TRUE;
    s->found = window;
    return FALSE;
}

/* Whether the window is what the screen shows at the centre and near the four corners of its
 * client area. */
static int onTop(HWND window)
{
    RECT r;
    int i;
    if (!IsWindow(window) || !IsWindowVisible(window))
        return 0;
    area(window, &r);
    if (r.right - r.left < 8 || r.bottom - r.top < 8)
        return 0;
    for (i = 0; i < 5; ++i) {
        POINT p = {i == 0 ? (r.left + r.right) / 2 : (i % 2 ? r.left + 3 : r.right - 4),
                   i == 0 ? (r.top + r.bottom) / 2 : (i < 3 ? r.top + 3 : r.bottom - 4)};
        HWND seen = WindowFromPoint(p);
        if (!seen || GetAncestor(seen, GA_ROOT) != window)
            return 0;
    }
    return 1;
}

static int save(const wchar_t *path, const BITMAPINFOHEADER *info, const void *pixels, DWORD size)
{
    BITMAPFILEHEADER file = {0};
    DWORD written;
    int ok;
    HANDLE f = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (f == INVALID_HANDLE_VALUE)
        return 0;
    file.bfType = 0x4D42; /* "BM" */
    file.bfOffBits = sizeof file + sizeof *info;
    file.bfSize = file.bfOffBits + size;
    ok = WriteFile(f, &file, sizeof file, &written, NULL) && WriteFile(f, info, sizeof *info, &written, NULL)
        && WriteFile(f, pixels, size, &written, NULL);
    CloseHandle(f);
    return ok;
}

static int painted(int silver, int dark)
{
    return silver >= 40 && dark >= 1;
}

/* The shares of silver and near-black of the best screenshot taken while the window was on
 * top; silver is -1 if it never was. */
static void shoot(HWND window, const wchar_t *path, int *bestSilver, int *bestDark)
{
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    BITMAPINFOHEADER info = {0};
    void *bits = NULL;
    HDC screen = GetDC(NULL), memory = CreateCompatibleDC(screen);
    HBITMAP bitmap;
    int tries;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height; /* bottom-up, as BMP files are */
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    bitmap = CreateDIBSection(screen, (BITMAPINFO *)&info, DIB_RGB_COLORS, &bits, NULL, 0);
    SelectObject(memory, bitmap);
    *bestSilver = *bestDark = -1;
    for (tries = 0; tries < 200 && !painted(*bestSilver, *bestDark); ++tries) {
        RECT r;
        long x, y, silver = 0, dark = 0, all;
        if (!onTop(window))
            break;
        area(window, &r);
        BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY);
        GdiFlush();
        if (!onTop(window))
            break;
        OffsetRect(&r, -left, -top);
        for (y = r.top; y < r.bottom; ++y) {
            const DWORD *row = (const DWORD *)bits + (long)(height - 1 - y) * width;
            for (x = r.left; x < r.right; ++x) {
                const DWORD p = row[x];
                silver += (p & 0xFFFFFF) == 0xC0C0C0;
                dark += (p & 0xFF) < 64 && (p >> 8 & 0xFF) < 64 && (p >> 16 & 0xFF) < 64;
            }
        }
        all = (long)(r.right - r.left) * (r.bottom - r.top);
        /* A painted screenshot wins over one with more silver that is not painted yet. */
        if (painted((int)(100 * silver / all), (int)(100 * dark / all)) || (int)(100 * silver / all) > *bestSilver) {
            if (!save(path, &info, bits, (DWORD)width * height * 4)) {
                *bestSilver = -1;
                break;
            }
            *bestSilver = (int)(100 * silver / all);
            *bestDark = (int)(100 * dark / all);
        }
        Sleep(10);
    }
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(NULL, screen);
}

static void order(void)
{
    HWND w;
    for (w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT)) {
        wchar_t caption[256];
        char utf8[1024];
        RECT r;
        if (!IsWindowVisible(w))
            continue;
        GetWindowTextW(w, caption, 256);
        WideCharToMultiByte(CP_UTF8, 0, caption, -1, utf8, sizeof utf8, NULL, NULL);
        area(w, &r);
        printf("%ld %ld %ld %ld %d %d %d %s\n", r.left, r.top, r.right - r.left, r.bottom - r.top,
               (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, w == GetForegroundWindow(),
               GetWindow(w, GW_OWNER) != NULL, utf8);
    }
}

int wmain(int argc, wchar_t **argv)
{
    struct search s = {argc > 1 ? argv[1] : NULL, NULL};
    const int waitExit = argc == 4 && wcscmp(argv[1], L"--exit") == 0;
    if (argc == 2 && wcscmp(argv[1], L"--order") == 0) {
        order();
        return 0;
    }
    if (argc == 3 && wcscmp(argv[1], L"--hold") == 0) {
        while (GetFileAttributesW(argv[2]) != INVALID_FILE_ATTRIBUTES)
            Sleep(100);
        return 0;
    }
    if (waitExit) {
        ++argv;
        --argc;
        s.caption = argv[1];
    }
    const DWORD seconds = argc > 2 ? wcstoul(argv[2], NULL, 10) : 0;
    const ULONGLONG end = GetTickCount64() + seconds * 1000ull;
    for (;;) {
        EnumWindows(visit, (LPARAM)&s);
        if (!s.caption)
            return 0;
        if (s.found)
            break;
        if (GetTickCount64() >= end)
            return 1;
        /* Often enough to catch a splash that stays for 800 ms. */
        Sleep(10);
    }
    if (waitExit) {
        DWORD id = 0, status = 0;
        HANDLE program;
        GetWindowThreadProcessId(s.found, &id);
        program = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
        if (!program || WaitForSingleObject(program, seconds * 1000) != WAIT_OBJECT_0)
            return 3;
        GetExitCodeProcess(program, &status);
        CloseHandle(program);
        printf("%lu\n", status);
        return 0;
    }
    if (argc > 3) {
        int silver, dark;
        shoot(s.found, argv[3], &silver, &dark);
        if (silver < 0)
            return 2;
        show(s.found, silver, dark);
    } else {
        show(s.found, -1, -1);
    }
    return 0;
}
