/*
 * Keeps a patient's texts by the value of Input; has() tells an unset input from an empty one,
 * text() does not.
 */
#include "cli/Inputs.h"

#include <cstddef>

const InputName& nameOf(Input input)
{
    return inputNames[std::size_t(input)];
}

void Patient::set(Input input, const QString& text)
{
    texts[std::size_t(input)] = text;
}

bool Patient::has(Input input) const
{
    return texts[std::size_t(input)].has_value();
}

QString Patient::text(Input input) const
{
    return texts[std::size_t(input)].value_or(QString());
}
