/* Shows check-installer.sh what Windows reads of a program file, as Explorer's Properties
 * show it: the version information's names and versions, one "Name: value" line each, and
 * the sizes of the program's icon (its first icon group, the one Explorer shows).
 *   fileinfo FILE.exe */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

#pragma pack(push, 2)
struct groupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
struct group {
    WORD reserved, type, count;
    struct groupEntry entries[1];
};
#pragma pack(pop)

static void utf8(const wchar_t *text, char *out, int size)
{
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out, size, NULL, NULL);
}

/* The first icon group; its name is only valid during the enumeration. */
static BOOL CALLBACK firstGroup(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param)
{
    *(HRSRC *)param = FindResourceW(module, name, type);
    return FALSE;
}

static void versionInfo(const wchar_t *path)
{
    static const wchar_t *const names[] = {L"ProductName", L"ProductVersion", L"CompanyName",
                                           L"FileDescription", L"FileVersion", L"LegalCopyright"};
    DWORD ignored, size = GetFileVersionInfoSizeW(path, &ignored);
    void *data;
    struct { WORD language, codePage; } *translation;
    UINT length;
    size_t i;
    if (!size) {
        printf("no version information\n");
        return;
    }
    data = malloc(size);
    if (!GetFileVersionInfoW(path, 0, size, data)
        || !VerQueryValueW(data, L"\\VarFileInfo\\Translation", (void **)&translation, &length) || length < 4) {
        printf("no version information\n");
        free(data);
        return;
    }
    for (i = 0; i < sizeof names / sizeof *names; ++i) {
        wchar_t key[128];
        wchar_t *value;
        char text[1024];
        swprintf(key, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, names[i]);
        utf8(names[i], text, sizeof text);
        printf("%s: ", text);
        if (VerQueryValueW(data, key, (void **)&value, &length) && length > 0) {
            utf8(value, text, sizeof text);
            printf("%s", text);
        }
        printf("\n");
    }
    free(data);
}

static void iconSizes(const wchar_t *path)
{
    HMODULE module = LoadLibraryExW(path, NULL, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    HRSRC found = NULL;
    const struct group *icons;
    int i;
    printf("icon sizes:");
    if (module) {
        EnumResourceNamesW(module, (LPCWSTR)RT_GROUP_ICON, firstGroup, (LONG_PTR)&found);
        icons = found ? (const struct group *)LockResource(LoadResource(module, found)) : NULL;
        /* A width of 0 stands for 256. */
        for (i = 0; icons && i < icons->count; ++i)
            printf(" %d", icons->entries[i].width ? icons->entries[i].width : 256);
        FreeLibrary(module);
    }
    printf("\n");
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: fileinfo FILE\n");
        return 2;
    }
    versionInfo(argv[1]);
    iconSizes(argv[1]);
    return 0;
}
