#include "windows/CurrentRenalFunction.h"

void CurrentRenalFunction::publish(const QString& origin, const QList<RenalValue>& values)
{
    latestOrigin = origin;
    latestValues = values;
    Q_EMIT changed();
}

void CurrentRenalFunction::withdraw(const QString& origin)
{
    // Another page's result going changes nothing: the one that stands is the later one.
    if (origin != latestOrigin)
        return;
    latestOrigin.clear();
    latestValues.clear();
    Q_EMIT changed();
}
