/*
 * Reads single entries of a ZIP package held in memory, calling libzip through the pointers in
 * Library, which are bound at link time or looked up on first use. The constructor of Archive
 * opens the bytes and checks the number and names of the entries, leaving a reason in error() when
 * something is wrong; read then finds one entry and unpacks it in chunks up to a bound. Handle
 * keeps the bytes and the open archive together, because the one points into the other.
 */
#include "import/zipfile.h"

#include <QStringList>

#include <zip.h>

#ifdef VIDOMA_LIBZIP_LOADED
#include <QtGlobal>

#include <dlfcn.h>
#endif

using namespace Qt::StringLiterals;

namespace import::zip {

namespace {

// The one list of the functions used: it declares the pointers and, where libzip is loaded at run
// time, also looks them up. A function called through Library has to be named here.
#define VIDOMA_ZIP_FUNCTIONS(X)                                                                   \
    X(zip_error_init) X(zip_error_fini) X(zip_error_strerror) X(zip_source_buffer_create)         \
    X(zip_source_free) X(zip_open_from_source) X(zip_discard) X(zip_get_num_entries)              \
    X(zip_get_name) X(zip_name_locate) X(zip_stat_init) X(zip_stat_index) X(zip_fopen_index)      \
    X(zip_strerror) X(zip_fread) X(zip_file_strerror) X(zip_fclose)

// The functions of libzip this reader calls, each with the type of zip.h's own declaration,
// so that a mismatch does not compile.
struct Library {
#ifdef VIDOMA_LIBZIP_LOADED
#define VIDOMA_ZIP_POINTER(name) decltype(&::name) name = nullptr;
#else
#define VIDOMA_ZIP_POINTER(name) decltype(&::name) name = &::name;
#endif
    VIDOMA_ZIP_FUNCTIONS(VIDOMA_ZIP_POINTER)
#undef VIDOMA_ZIP_POINTER
    QString error; // why the library cannot be used; empty when it can

#ifdef VIDOMA_LIBZIP_LOADED
    // libzip brings libcrypto and its other libraries into the process; most starts never read
    // a package, so it is loaded the first time one is, and kept for the rest of the run.
    explicit Library(const QByteArray &soname = VIDOMA_LIBZIP_SONAME)
    {
        // RTLD_NOW makes a library with unresolved symbols fail here and not at a later call. On
        // success the handle is left open on purpose, since the pointers are good only while the
        // library stays loaded.
        void *handle = dlopen(soname.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            error = refusal(soname, QString::fromLocal8Bit(dlerror()));
            return;
        }
// Pointers found before a missing one then lead into a closed library, so error must be looked at
// before any of them is called.
#define VIDOMA_ZIP_LOOKUP(name)                                                                   \
    name = reinterpret_cast<decltype(name)>(dlsym(handle, #name));                                \
    if (!name) {                                                                                  \
        error = refusal(soname, u"it has no " #name ""_s);                                        \
        dlclose(handle);                                                                          \
        return;                                                                                   \
    }
        VIDOMA_ZIP_FUNCTIONS(VIDOMA_ZIP_LOOKUP)
#undef VIDOMA_ZIP_LOOKUP
    }

    static QString refusal(const QByteArray &soname, const QString &why)
    {
        return u"the program cannot open .h5p packages on this computer: %1, the library that unpacks "
               "them, cannot be loaded (%2); install libzip, or unzip the package and import its "
               "content/content.json"_s.arg(QString::fromLocal8Bit(soname), why);
    }
#endif
};
#undef VIDOMA_ZIP_FUNCTIONS

const Library &library()
{
    // Made once, at the first call. A failure is kept as well, so a library installed meanwhile is
    // noticed only after a restart.
    static const Library loaded;
    return loaded;
}

} // namespace

QString libraryProblem(const QByteArray &soname)
{
#ifdef VIDOMA_LIBZIP_LOADED
    return Library(soname).error;
#else
    Q_UNUSED(soname);
    return library().error;
#endif
}

struct Archive::Handle {
    QByteArray data; // the package's bytes, which libzip reads in place
    zip_t *zip = nullptr;

    ~Handle()
    {
        // This body runs before the members are destroyed, so data still exists while libzip lets
        // go of it. Discarding closes the archive without writing anything.
        if (zip)
            library().zip_discard(zip);
    }
};

namespace {

// A name that would leave the folder it is unpacked into, were anyone to unpack it.
bool leaves(const QString &name)
{
    if (name.startsWith(u'/') || name.contains(u'\\') || (name.size() > 1 && name.at(1) == u':'))
        return true;
    const QStringList steps = name.split(u'/');
    // Whole steps are compared: "a/../b" is refused although it would end up inside, while "a..b"
    // passes.
    return steps.contains(u".."_s);
}

} // namespace

Archive::Archive(const QByteArray &data) : m_handle(std::make_unique<Handle>())
{
    const Library &lib = library();
    if (!lib.error.isEmpty()) {
        m_error = lib.error;
        return;
    }
    // Kept here because libzip gets only a pointer to the bytes; the 0 passed below tells it not
    // to free them.
    m_handle->data = data;
    zip_error_t error;
    lib.zip_error_init(&error);
    zip_source_t *source = lib.zip_source_buffer_create(m_handle->data.constData(),
                                                    zip_uint64_t(m_handle->data.size()), 0, &error);
    if (source)
        m_handle->zip = lib.zip_open_from_source(source, ZIP_RDONLY, &error);
    // An open archive owns its source, but after a failed open the source is still to be freed
    // here. The message is copied before zip_error_fini, which may release its text.
    if (!m_handle->zip) {
        m_error = u"not a readable ZIP package (%1)"_s.arg(QString::fromUtf8(lib.zip_error_strerror(&error)));
        if (source)
            lib.zip_source_free(source);
        lib.zip_error_fini(&error);
        return;
    }
    lib.zip_error_fini(&error);
    const zip_int64_t entries = lib.zip_get_num_entries(m_handle->zip, 0);
    if (entries < 0 || entries > maxEntries) {
        m_error = u"the package has %1 entries, more than the %2 a package may have"_s.arg(entries).arg(maxEntries);
        return;
    }
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char *name = lib.zip_get_name(m_handle->zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString entry = name ? QString::fromUtf8(name) : QString();
        if (leaves(entry)) {
            m_error = u"the package's entry \"%1\" points outside the package; the package was refused"_s.arg(entry);
            return;
        }
    }
}

Archive::~Archive() = default;

Entry Archive::read(const QString &entryName) const
{
    Entry entry;
    zip_t *zip = m_handle->zip;
    if (!zip) {
        entry.error = m_error.isEmpty() ? u"the package has no %1"_s.arg(entryName) : m_error;
        return entry;
    }
    const Library &lib = library();
    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index = lib.zip_name_locate(zip, name.constData(), 0);
    zip_stat_t stat;
    lib.zip_stat_init(&stat);
    // A negative index has to be caught first, before the cast turns it into a huge unsigned one.
    if (index < 0 || lib.zip_stat_index(zip, zip_uint64_t(index), 0, &stat) != 0) {
        entry.error = u"the package has no %1"_s.arg(entryName);
        return entry;
    }
    const QString tooLarge = u"%1 would unpack to more than %2 MiB, too much for an exercise; "
                             "the package was not unpacked"_s.arg(entryName).arg(maxEntryBytes / (1024 * 1024));
    // The size means something only when its valid bit is set; without it the loop below alone
    // keeps the bound. Exactly 4 MiB still passes.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxEntryBytes)) {
        entry.error = tooLarge;
        return entry;
    }
    zip_file_t *file = lib.zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!file) {
        entry.error = u"%1 cannot be unpacked (%2)"_s.arg(entryName, QString::fromUtf8(lib.zip_strerror(zip)));
        return entry;
    }
    // The stated size may lie: no more than the bound is ever unpacked.
    char buffer[65536];
    while (true) {
        const zip_int64_t got = lib.zip_fread(file, buffer, sizeof buffer);
        // Damage may show only after some chunks were read; they are dropped, so that data is
        // empty whenever error is set.
        if (got < 0) {
            entry.error = u"%1 is damaged (%2)"_s.arg(entryName, QString::fromUtf8(lib.zip_file_strerror(file)));
            entry.data.clear();
            break;
        }
        if (got == 0)
            break;
        // Tested before appending, so data never passes the bound: 64 full buffers make the
        // 4194304 bytes allowed, and one byte more is refused.
        if (entry.data.size() + got > maxEntryBytes) {
            entry.error = tooLarge;
            entry.data.clear();
            break;
        }
        entry.data.append(buffer, qsizetype(got));
    }
    // The loop is left by break and not by return, so that the file is closed after an error too.
    lib.zip_fclose(file);
    return entry;
}

} // namespace import::zip
