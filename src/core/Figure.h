#pragma once

// Every figure a calculation can give. Each window shows a figure in a field of its own, the
// command line prints it under a label and the CSV batch writes it into a column, each mapping
// the figure its own way.
enum class Figure {
    ClearanceMlPerMin,
    ClearanceLitresPerHour,
    ClearanceMlPerMinFor70kg,
    EgfrCreatinine,
    EgfrCystatinC,
    EgfrMean,
    GfrCategory,
    BodySurfaceArea,
    EgfrCreatinineMlPerMin,
    EgfrCystatinCMlPerMin,
    EgfrMeanMlPerMin,
    CockcroftGaultMlPerMin,
    CockcroftGaultJaffeMlPerMin,
    EgfrCkdEpi2021,
    EgfrCkdEpi2021MlPerMin,
    BodyMassIndex,
    IdealBodyWeight,
    AdjustedBodyWeight,
    CockcroftGaultIdealMlPerMin,
    CockcroftGaultIdealJaffeMlPerMin,
    CockcroftGaultAdjustedMlPerMin,
    CockcroftGaultAdjustedJaffeMlPerMin,
    ReferenceCreatinine,
    EgfrBeta2Microglobulin,
    EgfrBeta2MicroglobulinMlPerMin,
};
