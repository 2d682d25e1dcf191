// The number reader of the decimal fields, and the mask that shows what it read.
#include "forms/fieldrules.h"
#include "forms/numberformat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    double value = 0;
    if (parseDecimal(typed, &value))
        formatNumber(value, QStringLiteral("###,##0.00"));
    return 0;
}
