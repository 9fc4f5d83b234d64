// The entries of a ZIP package read into memory, never onto the disk: the package's entries
// are counted, named and measured before any is unpacked, and no entry is unpacked beyond
// its bound whatever the package says of its size, so that a "ZIP bomb" is refused.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace import::zip {

inline constexpr qint64 maxEntries = 10000;
inline constexpr qint64 maxEntryBytes = 4 * 1024 * 1024;

// Why the library of that soname cannot unpack packages in place of libzip (it is not found, or
// lacks one of libzip's functions); empty when it can. Where libzip is part of the program,
// whatever is named, whether the program's own can.
QString libraryProblem(const QByteArray &soname);

struct Entry {
    QByteArray data;
    QString error; // why it was not read; empty when it was
};

class Archive {
public:
    explicit Archive(const QByteArray &data);
    ~Archive();
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    QString error() const { return m_error; }
    Entry read(const QString &entryName) const;

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    QString m_error;
};

} // namespace import::zip
