// A build without libzip: the package is refused with what the teacher can do instead.
#include "import/zipfile.h"

using namespace Qt::StringLiterals;

namespace import::zip {

struct Archive::Handle {};

QString libraryProblem(const QByteArray &)
{
    return u"this build of the program cannot open .h5p packages"_s;
}

Archive::Archive(const QByteArray &)
    : m_error(u"this build of the program cannot open .h5p packages; unzip the package and import "
              "its content/content.json"_s)
{
}

Archive::~Archive() = default;

Entry Archive::read(const QString &entryName) const
{
    return {{}, u"the package's %1 cannot be read by this build"_s.arg(entryName)};
}

} // namespace import::zip
