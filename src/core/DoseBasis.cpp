/*
 * Both functions scan doseBasisNames, one for the enum value and the other for a name whose search
 * key equals the text's.
 */
#include "core/DoseBasis.h"

#include "core/SearchKey.h"

#include <algorithm>

const DoseBasisName& doseBasisName(DoseBasis basis)
{
    return *std::ranges::find(doseBasisNames, basis, &DoseBasisName::basis);
}

std::optional<DoseBasis> doseBasisNamed(QStringView text)
{
    const QString key = searchKey(text);
    for (const DoseBasisName& name : doseBasisNames) {
        if (searchKey(name.name) == key)
            return name.basis;
    }
    return std::nullopt;
}
