// The H5P reader, on any bytes: a package when they start as a ZIP does, its content otherwise.
#include "importproperty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzcheck::checkImport(data, size, [](const QByteArray &bytes) { return bytes.startsWith("PK") ? import::readH5pPackage(bytes, QStringLiteral("fuzz.h5p")) : import::readH5pContent(bytes, QStringLiteral("content.json")); });
    return 0;
}
