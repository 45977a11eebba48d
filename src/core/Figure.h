#pragma once

// Every figure a calculation can give, by name. What it is called and how it is shown, written
// and read back is its row in the figure table of the form that gives it (FigureRow).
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
    ActualWeightPercentOfIdeal,
    RecommendedDosingWeight,
};
