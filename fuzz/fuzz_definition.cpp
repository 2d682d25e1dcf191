// A report definition file as a company may put one in its report folder.
#include "reports/reportdefinition.h"
#include "reports/reporterror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        reports::parseDefinition(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const reports::ReportError &) {
    }
    return 0;
}
