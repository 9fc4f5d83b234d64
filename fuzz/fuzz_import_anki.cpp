// The Anki text reader of teachers' files, on any bytes.
#include "importproperty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzcheck::checkImport(data, size, [](const QByteArray &bytes) { return import::readAnkiText(bytes, QStringLiteral("fuzz")); });
    return 0;
}
