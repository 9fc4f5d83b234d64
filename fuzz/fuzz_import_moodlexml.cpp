// The Moodle XML reader of teachers' files, on any bytes.
#include "importproperty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzcheck::checkImport(data, size, [](const QByteArray &bytes) { return import::readMoodleXml(bytes, QStringLiteral("fuzz")); });
    return 0;
}
