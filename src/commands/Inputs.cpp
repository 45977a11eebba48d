/*
 * Finds an input's names and a patient's text by using the enumerator's number as the array index,
 * so inputNames must keep the order of Input, checked when compiling.
 */
#include "commands/Inputs.h"

#include <cstddef>

// nameOf looks the names up by the input's number.
static_assert([] {
    for (std::size_t i = 0; i < inputNames.size(); ++i) {
        if (std::size_t(inputNames[i].input) != i)
            return false;
    }
    return true;
}());

const InputName& nameOf(Input input)
{
    return inputNames[std::size_t(input)];
}

void Patient::set(Input input, const QString& text)
{
    given(input) = text;
}

QString& Patient::given(Input input)
{
    return texts[std::size_t(input)];
}

const QString& Patient::text(Input input) const
{
    return texts[std::size_t(input)];
}
