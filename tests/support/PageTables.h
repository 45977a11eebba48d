#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace clcr::test {

// The controls of one equation page of the main window, by name, as the user meets them: written
// down here from the window's behaviour, not taken from the program's own tables.
struct PageTable {
    QString pageButton;
    QString calculate;
    QString clear;
    QString alert;
    // The sex buttons; none on the paediatric page.
    QString male;
    QString female;
    // The inputs in the order the equation takes them; the Sanaka page's female row beside them.
    QStringList inputs;
    QStringList femaleInputs;
    // mL/min, L/hr and, on the Jelliffe page, the estimate for 70 kg.
    QStringList results;
    // Fields the clear button empties besides the inputs and results.
    QStringList alsoCleared;
};

// The four pages in page order: Cockcroft & Gault, Jelliffe, Sanaka, paediatric.
inline const std::array<PageTable, 4>& pageTables()
{
    using namespace Qt::StringLiterals;
    static const std::array<PageTable, 4> tables{{
        {u"CGButton"_s,
         u"CGCalcButton"_s,
         u"CGClearButton"_s,
         u"cgAlart"_s,
         u"MaleButtonCG"_s,
         u"FemaleButtonCG"_s,
         {u"YEARcg"_s, u"BWcg"_s, u"SCcg"_s},
         {},
         {u"CCrCG"_s, u"CCrLhrCG"_s},
         {}},
        {u"JFButton"_s,
         u"JFCalcButton"_s,
         u"JFClearButton"_s,
         u"jfAlart"_s,
         u"MaleButtonJF"_s,
         u"FemaleButtonJF"_s,
         {u"YEARjf"_s, u"BWjf"_s, u"SCjf"_s},
         {},
         {u"CCrjf"_s, u"CCrLhrjf"_s, u"CCrB"_s},
         {}},
        {u"SnkButton"_s,
         u"SnkCalcButton"_s,
         u"SnkClearButton"_s,
         u"SnkAlart"_s,
         u"MaleButtonSnk"_s,
         u"FemaleButtonSnk"_s,
         {u"BWSnkM"_s, u"AlbSnkM"_s, u"ScSnkM"_s},
         {u"BWSnkF"_s, u"AlbSnkF"_s, u"ScSnkF"_s},
         {u"CCrSnk"_s, u"CCrLhrSnk"_s},
         {}},
        {u"KidButton"_s,
         u"KidCalcButton"_s,
         u"KidClearButton"_s,
         u"KidAlart"_s,
         {},
         {},
         {u"HtKid"_s, u"BwKid"_s, u"ScKid"_s},
         {},
         {u"CCrKid"_s, u"CCrLhrKid"_s},
         {u"Ht"_s}},
    }};
    return tables;
}

} // namespace clcr::test
