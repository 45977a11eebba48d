/*
 * Compares the current locale's codeset with UTF-8 and changes LC_CTYPE only where they differ;
 * elsewhere does nothing.
 */
#include "app/CharacterSet.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <clocale>
#include <cstring>
#include <langinfo.h>
#endif

void useUtf8CharacterSet()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
}
