// The argument the accounting suite starts the program with.
#include "app/startup.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString argument = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    readStartupArgument(argument, QDate(2019, 1, 9), QString());
    readStartupArgument(argument, QDate(2019, 1, 9), QStringLiteral("2019"));
    return 0;
}
