#include "import/zipfile.h"

#include <QStringList>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace import::zip {

struct Archive::Handle {
    QByteArray data; // the package's bytes, which libzip reads in place
    zip_t *zip = nullptr;

    ~Handle()
    {
        if (zip)
            zip_discard(zip);
    }
};

namespace {

// A name that would leave the folder it is unpacked into, were anyone to unpack it.
bool leaves(const QString &name)
{
    if (name.startsWith(u'/') || name.contains(u'\\') || (name.size() > 1 && name.at(1) == u':'))
        return true;
    const QStringList steps = name.split(u'/');
    return steps.contains(u".."_s);
}

} // namespace

Archive::Archive(const QByteArray &data) : m_handle(std::make_unique<Handle>())
{
    m_handle->data = data;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(m_handle->data.constData(),
                                                    zip_uint64_t(m_handle->data.size()), 0, &error);
    if (source)
        m_handle->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!m_handle->zip) {
        m_error = u"not a readable ZIP package (%1)"_s.arg(QString::fromUtf8(zip_error_strerror(&error)));
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return;
    }
    zip_error_fini(&error);
    const zip_int64_t entries = zip_get_num_entries(m_handle->zip, 0);
    if (entries < 0 || entries > maxEntries) {
        m_error = u"the package has %1 entries, more than the %2 a package may have"_s.arg(entries).arg(maxEntries);
        return;
    }
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char *name = zip_get_name(m_handle->zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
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
    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index = zip ? zip_name_locate(zip, name.constData(), 0) : -1;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(zip, zip_uint64_t(index), 0, &stat) != 0) {
        entry.error = u"the package has no %1"_s.arg(entryName);
        return entry;
    }
    const QString tooLarge = u"%1 would unpack to more than %2 MiB, too much for an exercise; "
                             "the package was not unpacked"_s.arg(entryName).arg(maxEntryBytes / (1024 * 1024));
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxEntryBytes)) {
        entry.error = tooLarge;
        return entry;
    }
    zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!file) {
        entry.error = u"%1 cannot be unpacked (%2)"_s.arg(entryName, QString::fromUtf8(zip_strerror(zip)));
        return entry;
    }
    // The stated size may lie: no more than the bound is ever unpacked.
    char buffer[65536];
    while (true) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            entry.error = u"%1 is damaged (%2)"_s.arg(entryName, QString::fromUtf8(zip_file_strerror(file)));
            entry.data.clear();
            break;
        }
        if (got == 0)
            break;
        if (entry.data.size() + got > maxEntryBytes) {
            entry.error = tooLarge;
            entry.data.clear();
            break;
        }
        entry.data.append(buffer, qsizetype(got));
    }
    zip_fclose(file);
    return entry;
}

} // namespace import::zip
