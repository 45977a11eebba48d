// The R package's native routines: a command of the program over columns of patients, each row
// computed by the command itself, and a data frame's rows computed as the CSV batch computes a
// file's; each result as the columns of a data frame, which the package's R code makes it.

#include "columns/ColumnCalculation.h"
#include "columns/TableCalculation.h"
#include "columns/TrendCalculation.h"

#include <Rcpp.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

QString fromR(SEXP text)
{
    if (text == NA_STRING)
        return {};
    return QString::fromUtf8(Rf_translateCharUTF8(text));
}

// A column as the package's R code hands it over: numbers (a single one stands for every row), or
// a list of the distinct cells and each row's code (-1: none).
ColumnValues valuesOf(SEXP column)
{
    if (TYPEOF(column) == REALSXP) {
        if (Rf_xlength(column) == 1)
            return REAL(column)[0];
        return std::span<const double>(REAL(column), std::size_t(Rf_xlength(column)));
    }
    const Rcpp::List coded(column);
    const Rcpp::CharacterVector cells(coded["cells"]);
    const Rcpp::IntegerVector codes(coded["codes"]);
    if (codes.size() == 1)
        return codes[0] < 0 ? QString() : fromR(cells[codes[0]]);
    CodedCells given;
    for (R_xlen_t i = 0; i < cells.size(); ++i)
        given.cells.push_back(fromR(cells[i]));
    given.codes.assign(codes.begin(), codes.end());
    return given;
}

// The texts, row by row; where none is, the empty text, or NA for a figure that is a word. The
// distinct texts are held in a vector of their own while the column is made, which protects them
// from R's collector.
Rcpp::CharacterVector textColumn(const DistinctTexts& texts, bool noneIsMissing)
{
    Rcpp::CharacterVector distinct(texts.texts().size());
    for (qsizetype i = 0; i < texts.texts().size(); ++i)
        distinct[i] = Rf_mkCharCE(texts.texts()[i].toUtf8().constData(), CE_UTF8);
    if (noneIsMissing)
        distinct[0] = NA_STRING;
    const std::vector<std::int32_t>& codes = texts.codes();
    Rcpp::CharacterVector column(R_xlen_t(codes.size()));
    for (std::size_t row = 0; row < codes.size(); ++row)
        column[R_xlen_t(row)] = distinct[codes[row]];
    return column;
}

Rcpp::RObject figureColumn(const FigureColumn& column)
{
    if (column.isWord())
        return textColumn(column.words(), true);
    Rcpp::NumericVector numbers(column.numbers().begin(), column.numbers().end());
    std::replace_if(
        numbers.begin(), numbers.end(), [](double value) { return std::isnan(value); }, NA_REAL);
    return numbers;
}

std::vector<GivenColumn> givenColumns(const EquationCommand& command, SEXP columnNames,
                                      SEXP columns)
{
    const Rcpp::CharacterVector names(columnNames);
    const Rcpp::List values(columns);
    std::vector<GivenColumn> given;
    for (R_xlen_t i = 0; i < names.size(); ++i) {
        const QString column = fromR(names[i]);
        const auto input = std::ranges::find(inputNames, column, &InputName::column);
        if (input == inputNames.end())
            Rcpp::stop(functionNameOf(command).toStdString() + "() has no argument " +
                       column.toStdString());
        given.push_back({input->input, valuesOf(values[i])});
    }
    return given;
}

} // namespace

extern "C" SEXP clcrCalculate(SEXP functionName, SEXP columnNames, SEXP columns)
{
    BEGIN_RCPP
    const QString name = fromR(STRING_ELT(functionName, 0));
    const EquationCommand* command = commandOfFunction(name);
    if (!command)
        Rcpp::stop("no equation " + name.toStdString());
    const ColumnResults results =
        calculateColumns(*command, givenColumns(*command, columnNames, columns));
    if (!results.problem.isEmpty())
        Rcpp::stop(results.problem.toStdString());
    Rcpp::List frame;
    for (const FigureColumn& column : results.figures)
        frame[column.row().key.toString().toStdString()] = figureColumn(column);
    frame["message"] = textColumn(results.messages, false);
    frame["warnings"] = textColumn(results.warnings, false);
    return frame;
    END_RCPP
}

// The frame's columns as the R code hands them over (each as column_of makes it) beside the
// frame's own columns, which the output keeps where the batch writes nothing into them.
extern "C" SEXP clcrBatch(SEXP columnNames, SEXP columns, SEXP ownColumns)
{
    BEGIN_RCPP
    const Rcpp::CharacterVector names(columnNames);
    const Rcpp::List values(columns);
    const Rcpp::List own(ownColumns);
    std::vector<TableColumn> table;
    for (R_xlen_t i = 0; i < names.size(); ++i)
        table.push_back({fromR(names[i]), valuesOf(values[i])});
    const TableResults results = calculateTable(table);
    if (!results.problem.isEmpty())
        Rcpp::stop(results.problem.toStdString());
    Rcpp::List frame(results.header.size());
    Rcpp::CharacterVector header(results.header.size());
    for (qsizetype i = 0; i < results.header.size(); ++i) {
        header[i] = Rf_mkCharCE(results.header[i].toUtf8().constData(), CE_UTF8);
        if (const qsizetype kept = results.kept[std::size_t(i)]; kept >= 0)
            frame[i] = own[kept];
        else if (i == results.messageColumn)
            frame[i] = textColumn(results.messages, false);
        else if (i == results.warningsColumn)
            frame[i] = textColumn(results.warnings, false);
        else
            frame[i] = figureColumn(results.figures.at(i));
    }
    frame.attr("names") = header;
    return frame;
    END_RCPP
}

// A patient's course: the dates, the creatinine and the cystatin C (NULL: none) as column_of makes
// them, the sex, the birth date and the age at the first date as texts.
extern "C" SEXP clcrTrend(SEXP dates, SEXP creatinine, SEXP cystatinC, SEXP sex, SEXP birthDate,
                          SEXP ageAtFirst)
{
    BEGIN_RCPP
    TrendInputs inputs{valuesOf(dates),
                       valuesOf(creatinine),
                       std::nullopt,
                       fromR(STRING_ELT(sex, 0)),
                       fromR(STRING_ELT(birthDate, 0)),
                       fromR(STRING_ELT(ageAtFirst, 0))};
    if (!Rf_isNull(cystatinC))
        inputs.cystatinC = valuesOf(cystatinC);
    const TrendResults results = calculateTrend(inputs);
    if (!results.problem.isEmpty())
        Rcpp::stop(results.problem.toStdString());
    Rcpp::List frame;
    for (const FigureColumn& column : results.figures)
        frame[column.row().key.toString().toStdString()] = figureColumn(column);
    frame["slope_note"] = Rcpp::String(results.slopeNote.toStdString(), CE_UTF8);
    frame["message"] = Rcpp::String(results.message.toStdString(), CE_UTF8);
    frame["warnings"] = Rcpp::String(results.warnings.toStdString(), CE_UTF8);
    return frame;
    END_RCPP
}

// Each command's function and its parameters in order, those it does without marked: what the
// package's R functions are held to.
extern "C" SEXP clcrFunctions()
{
    BEGIN_RCPP
    Rcpp::List functions;
    for (const EquationCommand* command : equationCommands()) {
        Rcpp::CharacterVector names;
        Rcpp::LogicalVector optional;
        for (const CommandInput* input : parametersOf(*command)) {
            names.push_back(nameOf(input->input).column.toString().toStdString());
            optional.push_back(input->need == Need::Optional);
        }
        optional.attr("names") = names;
        functions[functionNameOf(*command).toStdString()] = optional;
    }
    return functions;
    END_RCPP
}

extern "C" void R_init_clcr(DllInfo* library)
{
    // R's table of routines takes every routine as a function of no arguments, and calls it with
    // the number it is registered with.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
    static const R_CallMethodDef routines[] = {
        {"clcrCalculate", reinterpret_cast<DL_FUNC>(&clcrCalculate), 3},
        {"clcrBatch", reinterpret_cast<DL_FUNC>(&clcrBatch), 3},
        {"clcrFunctions", reinterpret_cast<DL_FUNC>(&clcrFunctions), 0},
        {"clcrTrend", reinterpret_cast<DL_FUNC>(&clcrTrend), 6},
        {nullptr, nullptr, 0},
    };
#pragma GCC diagnostic pop
    R_registerRoutines(library, nullptr, routines, nullptr, nullptr);
    R_useDynamicSymbols(library, FALSE);
}
