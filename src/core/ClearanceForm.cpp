/*
 * Assembles a clearance record, its figures labelled from clearanceFigures and its warnings passed
 * on unchanged.
 */
#include "core/ClearanceForm.h"

Record clearanceRecord(QStringView title, const QList<RecordValue>& inputs,
                       const FormResult& result)
{
    return {title.toString(), inputs, recordedResults(clearanceFigures, result), result.warnings};
}
