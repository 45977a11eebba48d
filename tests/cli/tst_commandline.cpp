/*
 * Runs the calculator as a command and compares its standard output, standard error and exit
 * status with expected texts. Most tests are pairs: a _data slot fills a table of rows, and the
 * slot of the same name without the suffix runs once for each row. Plain argument handling goes
 * through runClcr, while cases about descriptors, signals, terminals, displays or file names start
 * the program at CLCR_PROGRAM, directly or by a shell. The statuses told apart are 0 for a result,
 * 1 for a failed check or a batch row with a message, 2 for a usage, reading or writing error, and
 * 3 for a warning under --strict.
 */
#include "CommandLineRun.h"
#include "NotOnWindows.h"
#include "cli/WindowOptions.h"
#include "commands/EquationCommands.h"
#include "core/ProgramInfo.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <io.h>
#endif

using clcr::test::runClcr;

namespace {
// What a man of 60, 50 kg, creatinine 0.8 gives on the command line: the record the window copies.
const QString cgMaleRecord =
    u"Cockcroft & Gault式\n年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 "
    u"男性\n推定CLcr 69.4 mL/min\n推定CLcr 4.17 L/hr\n"_s;

// What --version prints: the program's name and version, as the About window shows them.
const QString versionLine = programName.toString() + u' ' + programVersion.toString() + u'\n';

// One header and one computable row, 2 lines in all. Tests write these bytes to a file or a pipe
// and expect computedPatients back, so the two constants change together.
const QByteArray patients = "equation,sex,age,weight,creatinine\ncockcroft-gault,M,60,50,0.8\n";
// The batch keeps the five input columns and adds 32 figure columns, then message and warnings.
// Cockcroft-Gault fills the first two figures, so the row goes on with 32 empty cells after 4.17.
// A figure column added to the program needs its name in this header and one more comma in the
// row.
const QByteArray computedPatients =
    "equation,sex,age,weight,creatinine,clcr_ml_min,clcr_l_hr,clcr_70kg_ml_min,egfr_creat,"
    "egfr_cys,egfr_mean,gfr_category,bsa,egfr_creat_ml_min,egfr_cys_ml_min,egfr_mean_ml_min,"
    "clcr_cg_ml_min,clcr_cg_jaffe_ml_min,bmi,ideal_weight,adjusted_weight,clcr_cg_ideal_ml_min,"
    "clcr_cg_ideal_jaffe_ml_min,clcr_cg_adjusted_ml_min,clcr_cg_adjusted_jaffe_ml_min,"
    "egfr_ckdepi2021,egfr_ckdepi2021_ml_min,reference_creatinine,egfr_b2mg,egfr_b2mg_ml_min,"
    "actual_weight_percent_of_ideal,recommended_weight,clcr_measured_ml_min,"
    "clcr_measured_per_173,gfr_from_clcr,creatinine_excretion_mg_day,"
    "creatinine_excretion_mg_kg_day,message,warnings\n"
    "cockcroft-gault,M,60,50,0.8,69.4,4.17,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n";

// The message of the check that the command's form fails for the values its options give:
// "command --option=value --option value …".
QString checkMessageOf(const QStringList& arguments)
{
    // The first argument has to be the name of an equation command, as the pointer found here is
    // used without a test. The form is then asked directly, so the expected message comes from
    // calculate() and not from a text copied into this test.
    const EquationCommand* command = equationCommandNamed(arguments.first());
    Patient patient;
    // Starts at 1, past the command's name. The loop may move on by two arguments at a time, as
    // the value of an option can be an argument of its own.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Takes the two dashes off and keeps what stands before the first equals sign: "--age=60"
        // and "--age" both give "age". The rows handed to this function therefore write their
        // options with two dashes.
        const QString option = arguments[i].mid(2).section(u'=', 0, 0);
        const auto name = std::ranges::find(inputNames, option, &InputName::option);
        // A mistyped option in a test row ends the test program here, since skipping it would
        // compare the command with a form that was given other entries.
        if (name == inputNames.end())
            qFatal("no option %s", qPrintable(option));
        // With an equals sign the value is everything after the first one, which may be empty:
        // "--age=" sets an empty text. Without one the next argument is consumed by ++i, so an
        // option that takes no value cannot be used in these rows.
        patient.set(name->input,
                    arguments[i].contains(u'=') ? arguments[i].section(u'=', 1) : arguments[++i]);
    }
    // An outcome that is a result, or a failure of another kind, gives an empty text.
    // failedChecks() refuses that, so a row whose entries pass their checks cannot go unnoticed.
    const Outcome outcome = command->calculate(patient, Detail::Figures);
    return outcome.failure == Outcome::Failure::Check ? outcome.message : QString();
}

// A calculation whose result stands with a warning (under 18), and that result: its record, with
// the warning in it as the window's has it.
const QStringList childCalculation{u"cockcroft-gault"_s, u"--sex=female"_s, u"--age=12"_s,
                                   u"--weight=40"_s, u"--creatinine=0.5"_s};
// Worked out: (140 − 12) × 40 / (72 × 0.5) is 142.22, times 0.85 for a woman is 120.89, shown as
// 120.9; times 0.06 it is 7.25 L/hr. The last line is the warning, which the program also sends to
// standard error.
const QString childResult = u"Cockcroft & Gault式\n"
                            u"年齢 12 歳、体重 40 kg、血清Cr値 0.5 mg/dL、性別 女性 (係数 0.85)\n"
                            u"推定CLcr 120.9 mL/min\n推定CLcr 7.25 L/hr\n"
                            u"注意：18歳未満です（小児には小児の式を使って下さい）\n"_s;

// What the real program did when a shell ran it.
struct ShellRun {
    // Starts at −1, which is none of the statuses the tests expect, so a run that was not filled
    // in cannot pass for a success.
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// The real program run by /bin/sh in folder: script runs it as "$0", with the arguments after it.
ShellRun runInShell(const QString& folder, const QString& script)
{
    // Everything after the script in the argument list becomes $0, $1 and so on, so the program's
    // path reaches the script as "$0" and needs no quoting of its own. Relative names in the
    // script, such as a.csv, are looked up in the working directory set here.
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(u"/bin/sh"_s, {u"-c"_s, script, QString::fromUtf8(CLCR_PROGRAM)});
    // This function returns a value, so the test macros that leave with a plain return cannot be
    // used in it. qFatal ends the whole test program when the shell takes longer than 10 seconds.
    if (!shell.waitForFinished(10000))
        qFatal("the shell did not finish");
    return {shell.exitCode(), shell.readAllStandardOutput(), shell.readAllStandardError()};
}

// The names in a folder, its hidden ones too.
QStringList namesIn(const QString& folder)
{
    // Hidden names are listed so that a leftover temporary file shows whatever it is called.
    // Sorting by name alone mixes folders with files, which puts "full" between "big.csv" and
    // "out.csv" in the lists the tests compare with.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// For files the test itself depends on, such as its expected data: one that cannot be read ends
// the test program. contentOf() is the counterpart for files whose absence is a possible outcome
// of the run.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A missing file gives a marker text in place of an empty one, so that a comparison tells a file
// that was deleted from one that was emptied, and shows which it was in the failure.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// A file whose name is these bytes, whatever encoding they are in.
void writeNamedByBytes(const QString& folder, const QByteArray& name, const QByteArray& content)
{
    // The path is joined as bytes. A QString could not hold a name such as "\xff.csv" and give the
    // same byte back, which is why the file is opened with the system's own call and not with
    // QFile.
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    // O_TRUNC lets a test write the same name twice: outputFileIsReplacedWhenComplete() first
    // stores old results in out.csv and, for one row, replaces them with patients.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A failing check returns from this helper and marks the running test as failed; the caller
    // itself goes on with its next line.
    QVERIFY(descriptor >= 0);
    // One call has to take the whole content. The largest file written here, a 35-byte header and
    // 20000 rows of 28 bytes, is about 560 KB.
    QCOMPARE(::write(descriptor, content.constData(), size_t(content.size())),
             ssize_t(content.size()));
    ::close(descriptor);
}
} // namespace

// The calculator on the command line: the same digits and messages as the window's pages, exit
// statuses a script can rely on, and no display needed.
class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Called by Qt Test before each test function and before each row of its table. Each slot
    // below with the suffix _data fills the table for its partner, and a slot without a partner,
    // as the last one, runs once.
    void init();
    void results_data();
    void results();
    void json_data();
    void json();
    void everyFigureHasAKeyAndAColumn_data();
    void everyFigureHasAKeyAndAColumn();
    void warnings_data();
    void warnings();
    void failedChecks_data();
    void failedChecks();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion_data();
    void helpAndVersion();
    void commandLineOrWindow_data();
    void commandLineOrWindow();
    void realProgramWithoutDisplay_data();
    void realProgramWithoutDisplay();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void errorsThatCannotBeWritten_data();
    void errorsThatCannotBeWritten();
    void shortWriteNamesTheSystemsReason_data();
    void shortWriteNamesTheSystemsReason();
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
    void cellsAreEscapedOnATerminalOnly_data();
    void cellsAreEscapedOnATerminalOnly();
    void windowOptionsAreLeftToTheWindow_data();
    void windowOptionsAreLeftToTheWindow();
    void fileNamesThatAreNotUtf8_data();
    void fileNamesThatAreNotUtf8();
    void outputIntoTheFileBeingRead_data();
    void outputIntoTheFileBeingRead();
    void outputFileIsReplacedWhenComplete_data();
    void outputFileIsReplacedWhenComplete();
    void interruptedBatchLeavesTheOutputFile_data();
    void interruptedBatchLeavesTheOutputFile();
    void ignoredSignalLetsTheBatchFinish();
};

void CommandLineTest::init()
{
    // Pairs the name of a test with the reason it does not apply. The names are plain texts that
    // the compiler does not compare with the slots, so a renamed slot has to be renamed here by
    // hand. A test that newly uses the shell, /dev/full or signals needs an entry too.
    clcr::test::skipWhereNotApplicable({
        {"outputThatCannotBeWritten",
         "they run their case through a POSIX shell, its redirections and /dev/full"},
        {"errorsThatCannotBeWritten",
         "they run their case through a POSIX shell, its redirections and /dev/full"},
        {"shortWriteNamesTheSystemsReason",
         "they run their case through a POSIX shell, its redirections and /dev/full"},
        {"cellsAreEscapedOnATerminalOnly",
         "they run their case through a POSIX shell, its redirections and /dev/full"},
        {"outputIntoTheFileBeingRead",
         "they run their case through a POSIX shell, its redirections and /dev/full"},
        {"outputFileIsReplacedWhenComplete",
         "they run their case through a POSIX shell, its redirections and /dev/full"},
        {"fileNamesThatAreNotUtf8",
         "Windows names files in UTF-16: a name cannot be bytes of another encoding"},
        {"interruptedBatchLeavesTheOutputFile", "Windows has no termination signals"},
        {"ignoredSignalLetsTheBatchFinish", "Windows has no termination signals"},
    });
}

// Builds the expected records from small helpers, one for each equation, that fix the wording and
// take the parts that differ: the sex as it is printed and the figures. Figures are given as
// texts, because the number of decimals is part of what is tested.
void CommandLineTest::results_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");

    // The text output is the record the window copies for the same entries, its date line aside.
    const auto record = [](const QStringList& lines) { return lines.join(u'\n') + u'\n'; };
    // The age, weight and creatinine are fixed in the text, so this helper fits only rows with 60
    // years, 50 kg and 0.8 mg/dL. A row that enters something else has to alter the text, as the
    // full-width one does.
    const auto cgRecord = [&record](const QString& sex, const QString& mlPerMin,
                                    const QString& litresPerHour) {
        return record({u"Cockcroft & Gault式"_s,
                       u"年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 "_s + sex,
                       u"推定CLcr "_s + mlPerMin + u" mL/min"_s,
                       u"推定CLcr "_s + litresPerHour + u" L/hr"_s});
    };
    // The sex is left out on purpose: each row adds it in the form it tests, together with the
    // factor where that matters.
    const QStringList cg{u"cockcroft-gault"_s, u"--age"_s, u"60"_s, u"--weight"_s, u"50"_s,
                         u"--creatinine"_s,    u"0.8"_s};
    // (140 − 60) × 50 / (72 × 0.8) is 69.44 mL/min. Times 0.06 it is 4.167, shown as 4.17; the
    // rounded 69.4 would have given 4.16, so this row also shows that the second figure is worked
    // out from the first before its rounding.
    const QString cgMale = cgRecord(u"男性"_s, u"69.4"_s, u"4.17"_s);
    // 69.44 × 0.85 is 59.03, and 3.54 in litres per hour. The record names the factor used, also
    // when it was not given and the default applies.
    const QString cgFemale85 = cgRecord(u"女性 (係数 0.85)"_s, u"59.0"_s, u"3.54"_s);
    // 69.44 × 0.80 is 55.56, and 3.33 in litres per hour. The factor is printed as 0.80 even when
    // the entry was "0.8", which one of the rows below checks.
    const QString cgFemale80 = cgRecord(u"女性 (係数 0.80)"_s, u"55.6"_s, u"3.33"_s);
    QTest::newRow("cg male") << cg + QStringList{u"--sex"_s, u"male"_s} << cgMale;
    // The factor belongs to women: for a man it is accepted, changes no digit and is not named in
    // the record.
    QTest::newRow("cg male ignores the factor")
        << cg + QStringList{u"--sex"_s, u"male"_s, u"--female-factor"_s, u"0.80"_s} << cgMale;
    QTest::newRow("cg female, factor 0.85 by default")
        << cg + QStringList{u"--sex"_s, u"female"_s} << cgFemale85;
    QTest::newRow("cg female 0.85")
        << cg + QStringList{u"--sex"_s, u"female"_s, u"--female-factor"_s, u"0.85"_s} << cgFemale85;
    QTest::newRow("cg female 0.80")
        << cg + QStringList{u"--sex"_s, u"female"_s, u"--female-factor"_s, u"0.80"_s} << cgFemale80;
    QTest::newRow("cg female 0.8 is the item 0.80")
        << cg + QStringList{u"--sex"_s, u"F"_s, u"--female-factor"_s, u"0.8"_s} << cgFemale80;
    // The record gives the entry as it was typed, as the window's does.
    QTest::newRow("cg full-width creatinine")
        << QStringList{u"cockcroft-gault"_s, u"--sex=m"_s, u"--age"_s,        u"60"_s,
                       u"--weight"_s,        u"50"_s,      u"--creatinine"_s, u"０．８"_s}
        << QString(cgMale).replace(u"0.8 mg/dL"_s, u"０．８ mg/dL"_s);
    // Blanks around an entry are dropped from the record too, so the expected text is the plain
    // one. Full-width digits, in the row before, are kept as they were typed.
    QTest::newRow("cg blanks around a value")
        << QStringList{u"cockcroft-gault"_s, u"--sex=m"_s, u"--age"_s,        u" 60 "_s,
                       u"--weight"_s,        u"50"_s,      u"--creatinine"_s, u"0.8"_s}
        << cgMale;
    // Long options are accepted after a single dash, with the value after an equals sign or as the
    // next argument. Without that rule "-sex=male" would be read as a row of one-letter options.
    QTest::newRow("an option after one dash")
        << QStringList{u"cockcroft-gault"_s, u"-sex=male"_s,    u"-age"_s, u"60"_s,
                       u"-weight=50"_s,      u"--creatinine"_s, u"0.8"_s}
        << cgMale;
    // The command is found among the options wherever it stands: "60" and "50" are taken as values
    // of the options before them, not as commands.
    QTest::newRow("options before the command")
        << QStringList{u"--age"_s,           u"60"_s,           u"--weight"_s, u"50"_s,
                       u"cockcroft-gault"_s, u"--creatinine"_s, u"0.8"_s,      u"--sex=male"_s}
        << cgMale;

    // Expects three figures in this order: mL/min, L/hr and the clearance per 70 kg. The list is
    // read by index, so a shorter one would be read past its end.
    const auto jfRecord = [&record](const QString& sex, const QString& weight,
                                    const QStringList& figures) {
        return record({u"Jelliffe式"_s,
                       u"年齢 60 歳、体重 %1 kg、血清Cr値 0.8 mg/dL、性別 %2"_s.arg(weight, sex),
                       u"推定CLcr %1 mL/min"_s.arg(figures[0]),
                       u"推定CLcr %1 L/hr"_s.arg(figures[1]),
                       u"体重70kgあたり %1 mL/min"_s.arg(figures[2])});
    };
    // As with the first equation, the sex is missing here and is added by the rows. The weight
    // stands last, which leaves the order of the options different from the one above.
    const QStringList jf{u"jelliffe"_s, u"--age"_s,    u"60"_s, u"--creatinine"_s,
                         u"0.8"_s,      u"--weight"_s, u"50"_s};
    // The man's 82.5 per 70 kg times 0.9 is 74.25, which stands halfway between two texts and is
    // expected as 74.3. For 50 kg it is 74.25 × 50 / 70 = 53.04, and 3.18 in litres per hour.
    const QString jfFemale = jfRecord(u"女性"_s, u"50"_s, {u"53.0"_s, u"3.18"_s, u"74.3"_s});
    // (98 − 0.8 × (60 − 20)) / 0.8 is 82.5 per 70 kg; for 50 kg it is 82.5 × 50 / 70 = 58.93. In
    // litres per hour that is 3.536, shown as 3.54.
    QTest::newRow("jf male") << jf + QStringList{u"--sex"_s, u"male"_s}
                             << jfRecord(u"男性"_s, u"50"_s, {u"58.9"_s, u"3.54"_s, u"82.5"_s});
    QTest::newRow("jf female") << jf + QStringList{u"--sex"_s, u"female"_s} << jfFemale;
    // At 70 kg the scaling by weight does nothing, so the first and the third figure are the same
    // 82.5. A mix-up of the two would not show here, but does in the rows with 50 kg.
    QTest::newRow("jf weight 70") << QStringList{u"jelliffe"_s,     u"--sex=male"_s,
                                                 u"--age"_s,        u"60"_s,
                                                 u"--creatinine"_s, u"0.8"_s,
                                                 u"--weight"_s,     u"70"_s}
                                  << jfRecord(u"男性"_s, u"70"_s,
                                              {u"82.5"_s, u"4.95"_s, u"82.5"_s});
    // Every spelling of the sex that a Japanese spreadsheet or a hurried user writes.
    for (const QString& female : {u"f"_s, u"F"_s, u"Female"_s, u"女"_s, u"女性"_s, u" 女性 "_s})
        QTest::newRow(qPrintable(u"jf female written as \""_s + female + u'"'))
            << jf + QStringList{u"--sex"_s, female} << jfFemale;

    // The albumin is printed as it is entered, "4.0" with its zero, so the entry of the rows and
    // the text of this record have to agree to the character.
    const auto snkRecord = [&record](const QString& sex, const QString& mlPerMin,
                                     const QString& litresPerHour) {
        return record({u"Sanaka式"_s,
                       u"体重 50 kg、血清アルブミン値 4.0 g/dL、血清Cr値 0.8 mg/dL、性別 "_s + sex,
                       u"推定CLcr "_s + mlPerMin + u" mL/min"_s,
                       u"推定CLcr "_s + litresPerHour + u" L/hr"_s});
    };
    const QStringList snk{u"sanaka"_s, u"--weight"_s,     u"50"_s, u"--albumin"_s,
                          u"4.0"_s,    u"--creatinine"_s, u"0.8"_s};
    // 50 × (19 × 4.0 + 32) / (100 × 0.8) is 67.5, and 4.05 in litres per hour.
    const QString snkMale = snkRecord(u"男性"_s, u"67.5"_s, u"4.05"_s);
    QTest::newRow("snk male") << snk + QStringList{u"--sex"_s, u"male"_s} << snkMale;
    for (const QString& male : {u"m"_s, u"M"_s, u"男"_s, u"男性"_s})
        QTest::newRow(qPrintable(u"snk male written as \""_s + male + u'"'))
            << snk + QStringList{u"--sex"_s, male} << snkMale;
    // Women have other coefficients here, not a factor on the man's figure: 50 × (13 × 4.0 + 29) /
    // 80 is 50.63, while 67.5 × 0.85 would have been 57.4.
    QTest::newRow("snk female") << snk + QStringList{u"--sex"_s, u"female"_s}
                                << snkRecord(u"女性"_s, u"50.6"_s, u"3.04"_s);

    // This equation takes neither sex nor age, so the record has none. 0.48 × 100 / 0.4 is 120;
    // scaled by a body surface of 0.658 m² over 1.73 it is 45.6.
    QTest::newRow("kid") << QStringList{u"paediatric"_s, u"--height"_s,     u"100"_s, u"--weight"_s,
                                        u"16"_s,         u"--creatinine"_s, u"0.4"_s}
                         << record({u"小児 (Traub & Johnson式、体表面積補正)"_s,
                                    u"身長 100 cm、体重 16 kg、血清Cr値 0.4 mg/dL"_s,
                                    u"推定CLcr 45.6 mL/min"_s, u"推定CLcr 2.74 L/hr"_s});

    // Only the figures the entries allow are shown.
    const QString egfrTitle = u"推算GFR（日本人）"_s;
    // Both texts keep a place for the figure, which each row fills with arg(). The first line
    // appears in the rows that give a creatinine, the second only where height and weight are
    // given as well; the row with cystatin C alone has neither.
    const QString ckdEpi = u"CKD-EPI 2021（参考・海外の式） %1 mL/min/1.73 m²"_s;
    const QString ckdEpiBody = u"CKD-EPI 2021（参考・海外の式、体表面積未補正） %1 mL/min"_s;
    // With one marker the category names that marker as its source. 194 × 0.8^−1.094 × 60^−0.287
    // is 76.5, which falls into G2.
    QTest::newRow("egfr creatinine only")
        << QStringList{u"egfr"_s, u"--sex=male"_s, u"--age"_s, u"60"_s, u"--creatinine"_s, u"0.8"_s}
        << record({egfrTitle, u"年齢 60 歳、性別 男性、血清Cr値 (酵素法) 0.8 mg/dL"_s,
                   u"eGFRcreat 76.5 mL/min/1.73 m²"_s, u"GFR区分 G2（eGFRcreatによる）"_s,
                   ckdEpi.arg(u"101.3"_s)});
    // 104 × 0.996^60 − 8 is 73.8 at a cystatin C of 1.0. No clearance and no CKD-EPI line follow,
    // as both need a creatinine.
    QTest::newRow("egfr cystatin C only")
        << QStringList{u"egfr"_s, u"--sex=male"_s, u"--age"_s, u"60"_s, u"--cystatin-c"_s, u"1.0"_s}
        << record({egfrTitle, u"年齢 60 歳、性別 男性、シスタチンC 1.0 mg/L"_s,
                   u"eGFRcys 73.8 mL/min/1.73 m²"_s, u"GFR区分 G2（eGFRcysによる）"_s});
    // The mean of 76.5 and 73.8 is shown as 75.1, and the category now follows the mean. At 170 cm
    // the ideal weight is 65.9 kg; the 60 kg given are below it, so the rows for the ideal weight
    // use the actual one and repeat 83.3 and 66.7, and no adjusted weight is shown.
    QTest::newRow("egfr everything")
        << QStringList{u"egfr"_s, u"--age"_s,        u"60"_s,  u"--sex"_s,
                       u"male"_s, u"--creatinine"_s, u"0.8"_s, u"--cystatin-c"_s,
                       u"1.0"_s,  u"--height"_s,     u"170"_s, u"--weight"_s,
                       u"60"_s}
        << record({egfrTitle,
                   u"年齢 60 歳、性別 男性、血清Cr値 (酵素法) 0.8 mg/dL、シスタチンC 1.0 mg/L、"
                   u"身長 170 cm、体重 60 kg"_s,
                   u"eGFRcreat 76.5 mL/min/1.73 m²"_s,
                   u"eGFRcreat (体表面積未補正) 74.9 mL/min"_s,
                   u"eGFRcys 73.8 mL/min/1.73 m²"_s,
                   u"eGFRcys (体表面積未補正) 72.3 mL/min"_s,
                   u"eGFR平均 75.1 mL/min/1.73 m²"_s,
                   u"eGFR平均 (体表面積未補正) 73.6 mL/min"_s,
                   u"GFR区分 G2（eGFR平均による）"_s,
                   u"体表面積 1.69 m²"_s,
                   u"BMI 20.8 kg/m²"_s,
                   u"理想体重 (Devine) 65.9 kg"_s,
                   u"実体重/理想体重 91 %"_s,
                   u"推奨：理想体重（BMI 20.8）"_s,
                   u"CCr Cockcroft-Gault 83.3 mL/min（実体重、酵素法Cr）"_s,
                   u"CCr Cockcroft-Gault (Cr+0.2) 66.7 mL/min（実体重、Cr+0.2）"_s,
                   u"CCr 理想体重 83.3 mL/min（実体重：理想体重未満のため、酵素法Cr）"_s,
                   u"CCr 理想体重 (Cr+0.2) 66.7 mL/min（実体重：理想体重未満のため、Cr+0.2）"_s,
                   ckdEpi.arg(u"101.3"_s),
                   ckdEpiBody.arg(u"99.3"_s)});
    // The Cockcroft-Gault rows take the factor for women the page starts with, 0.85.
    // A weight alone gives Cockcroft-Gault.
    QTest::newRow("egfr weight without height")
        << QStringList{u"egfr"_s, u"--sex=male"_s, u"--age=60"_s, u"--creatinine=0.8"_s,
                       u"--weight=50"_s}
        << record({egfrTitle, u"年齢 60 歳、性別 男性、血清Cr値 (酵素法) 0.8 mg/dL、体重 50 kg"_s,
                   u"eGFRcreat 76.5 mL/min/1.73 m²"_s, u"GFR区分 G2（eGFRcreatによる）"_s,
                   u"CCr Cockcroft-Gault 69.4 mL/min（実体重、酵素法Cr）"_s,
                   u"CCr Cockcroft-Gault (Cr+0.2) 55.6 mL/min（実体重、Cr+0.2）"_s,
                   ckdEpi.arg(u"101.3"_s)});
    // Slightly above her ideal weight, so the adjusted weight appears: 38.8 + 0.4 × (39 − 38.8) is
    // 38.9 kg. The three weights lie so close that their clearances, 72.4, 72.0 and 72.1, differ
    // only in the last digits; swapped rows would still be noticed.
    QTest::newRow("egfr woman with height and weight")
        << QStringList{u"egfr"_s, u"--age"_s,        u"30"_s,   u"--sex"_s,
                       u"女性"_s, u"--creatinine"_s, u"0.70"_s, u"--height"_s,
                       u"145"_s,  u"--weight"_s,     u"39"_s}
        << record(
               {egfrTitle,
                u"年齢 30 歳、性別 女性、血清Cr値 (酵素法) 0.70 mg/dL、身長 145 cm、体重 39 kg"_s,
                u"eGFRcreat 79.8 mL/min/1.73 m²"_s, u"eGFRcreat (体表面積未補正) 58.0 mL/min"_s,
                u"GFR区分 G2（eGFRcreatによる）"_s, u"体表面積 1.26 m²"_s, u"BMI 18.5 kg/m²"_s,
                u"理想体重 (Devine) 38.8 kg"_s, u"実体重/理想体重 101 %"_s, u"補正体重 38.9 kg"_s,
                // A BMI of 18.5 exactly: no longer thin, the ideal weight.
                u"推奨：理想体重（BMI 18.5）"_s,
                u"CCr Cockcroft-Gault 72.4 mL/min（実体重、酵素法Cr）"_s,
                u"CCr Cockcroft-Gault (Cr+0.2) 56.3 mL/min（実体重、Cr+0.2）"_s,
                u"CCr 理想体重 72.0 mL/min（理想体重、酵素法Cr）"_s,
                u"CCr 理想体重 (Cr+0.2) 56.0 mL/min（理想体重、Cr+0.2）"_s,
                u"CCr 補正体重 72.1 mL/min（補正体重、酵素法Cr）"_s,
                u"CCr 補正体重 (Cr+0.2) 56.1 mL/min（補正体重、Cr+0.2）"_s, ckdEpi.arg(u"119.2"_s),
                ckdEpiBody.arg(u"86.7"_s)});
    // The dosing sheet: a creatinine below 0.6 counted as 0.6 in every clearance, by choice; the
    // eGFRs keep the 0.45 given.
    const QStringList thin{u"egfr"_s,         u"--sex=female"_s,
                           u"--age=85"_s,     u"--creatinine=0.45"_s,
                           u"--height=148"_s, u"--weight=38"_s};
    // Takes the two clearances and the text that says which creatinine they rest on, as these are
    // what --round-up-creatinine changes. The eGFR, area, weight and CKD-EPI lines are fixed here,
    // which is the check that the choice leaves them alone.
    const auto thinRecord = [&](const QString& enzymatic, const QString& jaffe,
                                const QString& creatinine) {
        // The clearances with 0.2 added describe their basis differently. With the measured value
        // it is just "Cr+0.2"; with the value counted as 0.6 the addition is appended to that
        // text, as the sum is then 0.8 and not 0.65.
        const QString jaffeBasis =
            creatinine == u"酵素法Cr" ? u"Cr+0.2"_s : creatinine + u"、+0.2"_s;
        return record(
            {egfrTitle,
             u"年齢 85 歳、性別 女性、血清Cr値 (酵素法) 0.45 mg/dL、身長 148 cm、体重 38 kg"_s,
             u"eGFRcreat 96.0 mL/min/1.73 m²"_s, u"eGFRcreat (体表面積未補正) 70.0 mL/min"_s,
             u"GFR区分 G1（eGFRcreatによる）"_s, u"体表面積 1.26 m²"_s, u"BMI 17.3 kg/m²"_s,
             u"理想体重 (Devine) 41.5 kg"_s, u"実体重/理想体重 92 %"_s,
             u"推奨：実体重（BMI 17.3）"_s,
             u"CCr Cockcroft-Gault %1 mL/min（実体重、%2）"_s.arg(enzymatic, creatinine),
             u"CCr Cockcroft-Gault (Cr+0.2) %1 mL/min（実体重、%2）"_s.arg(jaffe, jaffeBasis),
             u"CCr 理想体重 %1 mL/min（実体重：理想体重未満のため、%2）"_s.arg(enzymatic,
                                                                               creatinine),
             u"CCr 理想体重 (Cr+0.2) %1 mL/min（実体重：理想体重未満のため、%2）"_s.arg(jaffe,
                                                                                        jaffeBasis),
             ckdEpi.arg(u"94.2"_s), ckdEpiBody.arg(u"68.8"_s)});
    };
    // The choice takes no value: a window option after it is dropped as any other is.
    QTest::newRow("egfr thin woman, a window option after the choice")
        << thin + QStringList{u"--round-up-creatinine"_s, u"-reverse"_s}
        << thinRecord(u"41.1"_s, u"30.8"_s, u"Cr 0.6として計算"_s);
    // Without the choice: (140 − 85) × 38 / (72 × 0.45) × 0.85 is 54.8, and with 0.65 in place of
    // 0.45 it is 38.0. With the choice the divisors are 0.6 and 0.8, which gives the 41.1 and 30.8
    // of the other two rows.
    QTest::newRow("egfr thin woman") << thin << thinRecord(u"54.8"_s, u"38.0"_s, u"酵素法Cr"_s);
    QTest::newRow("egfr thin woman, creatinine rounded up")
        << thin + QStringList{u"--round-up-creatinine"_s}
        << thinRecord(u"41.1"_s, u"30.8"_s, u"Cr 0.6として計算"_s);
    // The paediatric eGFR: the worked boy of 10 years, 140 cm, Cr 0.50, with 33 kg; the boy of
    // 1 year 0 months (× R); each marker alone and all of them, as the window shows them.
    const auto kidEgfr = [](const QStringList& options) {
        // Puts the command before the options, so that a row lists what the patient's entries are
        // and no more.
        return QStringList{u"paediatric-egfr"_s} + options;
    };
    const QString kidTitle = u"小児eGFR（日本人）"_s;
    // The reference creatinine at 140 cm is 0.453, shown as 0.45. 110.2 × 0.453 / 0.50 + 2.93 is
    // 102.8, worked out with the unrounded reference. The months were not given and the record
    // shows them as 0.
    QTest::newRow("kid egfr boy 10 y, 140 cm, 33 kg, Cr 0.50")
        << kidEgfr({u"--sex=male"_s, u"--age=10"_s, u"--height=140"_s, u"--creatinine=0.50"_s,
                    u"--weight=33"_s})
        << record({kidTitle,
                   u"年齢 10 歳 0 か月、性別 男児、身長 140 cm、血清Cr値 (酵素法) 0.50 mg/dL、"
                   u"体重 33 kg"_s,
                   u"基準Cr値 0.45 mg/dL"_s, u"eGFRcreat 102.8 mL/min/1.73 m²"_s,
                   u"体表面積 1.14 m²"_s, u"eGFRcreat (体表面積未補正) 67.9 mL/min"_s});
    // The plain formula gives 98.6 here; at 12 months the reduction for the first years is 0.107 ×
    // ln 12 + 0.656 = 0.922, which brings it to 90.9. Without that step this row would fail while
    // the one of the boy of 10 still passed.
    QTest::newRow("kid egfr boy 1 y 0 m, 75 cm, Cr 0.25")
        << kidEgfr({u"--sex=男"_s, u"--age=1"_s, u"--months=0"_s, u"--height=75"_s,
                    u"--creatinine=0.25"_s})
        << record({kidTitle,
                   u"年齢 1 歳 0 か月、性別 男児、身長 75 cm、血清Cr値 (酵素法) 0.25 mg/dL"_s,
                   u"基準Cr値 0.22 mg/dL"_s, u"eGFRcreat 90.9 mL/min/1.73 m²"_s});
    // 104.1 / 1.5 − 7.80 is 61.6, the same figure the boy of 10 in json_data() gets for 1.5 mg/L:
    // the reduction by age seen with creatinine is not applied to cystatin C. An age of 0 years is
    // accepted because months are given.
    QTest::newRow("kid egfr girl 6 months, cystatin C 1.5")
        << kidEgfr({u"--sex=F"_s, u"--age=0"_s, u"--months=6"_s, u"--cystatin-c=1.5"_s})
        << record({kidTitle, u"年齢 0 歳 6 か月、性別 女児、シスタチンC 1.5 mg/L"_s,
                   u"eGFRcys 61.6 mL/min/1.73 m²"_s});
    // 149.0 / 3.0 + 9.15 is 58.8. With neither height nor weight there is no area, so the figure
    // for the patient's own body surface is missing.
    QTest::newRow("kid egfr girl 10 y, β2-microglobulin 3.0")
        << kidEgfr({u"--sex=女児"_s, u"--age=10"_s, u"--beta2-microglobulin=3.0"_s})
        << record({kidTitle, u"年齢 10 歳 0 か月、性別 女児、β2ミクログロブリン 3.0 mg/L"_s,
                   u"eGFRβ2MG 58.8 mL/min/1.73 m²"_s});
    // With every entry given, each of the three markers appears twice: per 1.73 m² and, after the
    // area, for the patient's own 1.63 m². The second is the first times 1.63 / 1.73, so it is
    // smaller for this boy.
    QTest::newRow("kid egfr boy 15 y 11 m, every entry")
        << kidEgfr({u"--sex=male"_s, u"--age=15"_s, u"--months=11"_s, u"--height=170"_s,
                    u"--creatinine=0.80"_s, u"--cystatin-c=0.90"_s, u"--beta2-microglobulin=1.8"_s,
                    u"--weight=55"_s})
        << record({kidTitle,
                   u"年齢 15 歳 11 か月、性別 男児、身長 170 cm、血清Cr値 (酵素法) 0.80 mg/dL、"
                   u"シスタチンC 0.90 mg/L、β2ミクログロブリン 1.8 mg/L、体重 55 kg"_s,
                   u"基準Cr値 0.70 mg/dL"_s, u"eGFRcreat 99.3 mL/min/1.73 m²"_s,
                   u"eGFRcys 107.9 mL/min/1.73 m²"_s, u"eGFRβ2MG 91.9 mL/min/1.73 m²"_s,
                   u"体表面積 1.63 m²"_s, u"eGFRcreat (体表面積未補正) 93.7 mL/min"_s,
                   u"eGFRcys (体表面積未補正) 101.8 mL/min"_s,
                   u"eGFRβ2MG (体表面積未補正) 86.8 mL/min"_s});
    // The measured clearance: a day's collection unless other hours are given, the area with
    // height and weight, the excretion per kg with the weight.
    const auto measured = [](const QStringList& options) {
        // The same arrangement as for the paediatric command: the rows below list the collection's
        // entries only.
        return QStringList{u"measured-clearance"_s} + options;
    };
    const QString measuredTitle = u"実測CCr（蓄尿）"_s;
    // The record shows the 24 hours that were assumed. 120 × 1200 / (1.2 × 1440 minutes) is 83.3,
    // times 0.715 it is 59.6; the excretion is 120 mg/dL × 12 dL = 1440 mg.
    QTest::newRow("measured, hours left out")
        << measured({u"--urine-creatinine=120"_s, u"--urine-volume=1200"_s, u"--creatinine=1.2"_s})
        << record({measuredTitle,
                   u"尿中Cr値 120 mg/dL、尿量 1200 mL、蓄尿時間 24 時間、血清Cr値 1.2 mg/dL"_s,
                   u"実測CCr 83.3 mL/min"_s,
                   u"GFR推定値 (0.715 × 実測CCr、CKD診療ガイド2012) 59.6 mL/min"_s,
                   u"1日尿中Cr排泄量 1440 mg/日"_s});
    // Half a day has 720 minutes: 120 × 800 / (1.5 × 720) is 88.9. The 960 mg collected count
    // double for a full day, 1920 mg, and over 70 kg that is 27.4. A duration that was ignored
    // would halve both figures.
    QTest::newRow("measured, 12 hours with height and weight")
        << measured({u"--urine-creatinine"_s, u"120"_s, u"--urine-volume"_s, u"800"_s, u"--hours"_s,
                     u"12"_s, u"--creatinine"_s, u"1.5"_s, u"--height=170"_s, u"--weight=70"_s})
        << record({measuredTitle,
                   u"尿中Cr値 120 mg/dL、尿量 800 mL、蓄尿時間 12 時間、血清Cr値 1.5 mg/dL、"
                   u"身長 170 cm、体重 70 kg"_s,
                   u"実測CCr 88.9 mL/min"_s, u"体表面積 1.81 m²"_s,
                   u"実測CCr (体表面積補正) 85.0 mL/min/1.73 m²"_s,
                   u"GFR推定値 (0.715 × 実測CCr、CKD診療ガイド2012) 63.6 mL/min"_s,
                   u"1日尿中Cr排泄量 1920 mg/日"_s,
                   u"1日尿中Cr排泄量 (体重あたり) 27.4 mg/kg/日"_s});
}

// Standard error is compared first: a comparison that fails ends the test, and the program's own
// message in the log explains more than an empty output would. No row here gives a warning, so
// nothing may stand there.
void CommandLineTest::results()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    const auto run = runClcr(arguments);
    QCOMPARE(QString::fromUtf8(run.errors), QString());
    QCOMPARE(QString::fromUtf8(run.output), output);
    QCOMPARE(run.status, 0);
}

// The expected object is compared as a whole, so each row lists every key: one too many fails like
// one missing. A figure that cannot be given is left out, while "warnings" is there even when its
// array is empty.
void CommandLineTest::json_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QJsonObject>("object");

    // An end-stage woman: eGFRcys is below 0, so its key is left out, as is the mean's; eGFRcreat
    // and its category stand, with the warning.
    QTest::newRow("egfr end-stage, eGFRcys incalculable")
        << QStringList{u"egfr"_s,     u"--json"_s,           u"--sex=F"_s,
                       u"--age=88"_s, u"--creatinine=7.5"_s, u"--cystatin-c=8.2"_s}
        << QJsonObject{
               {u"equation"_s, u"egfr"_s},
               {u"sex"_s, u"female"_s},
               {u"egfr_creat"_s, u"4.4"_s},
               {u"gfr_category"_s, u"G5"_s},
               {u"egfr_ckdepi2021"_s, u"4.8"_s},
               {u"warnings"_s,
                QJsonArray{
                    u"注意：eGFRcysが算出できない低値です（シスタチンCの値を確認して下さい）"_s}}};

    // The factor shows in the figures alone, 55.6 and not 59.0; the object gives back the equation
    // and the sex, but not the other entries.
    QTest::newRow("cg female 0.80")
        << QStringList{u"cockcroft-gault"_s, u"--json"_s, u"--age"_s,           u"60"_s,
                       u"--weight"_s,        u"50"_s,     u"--creatinine"_s,    u"0.8"_s,
                       u"--sex"_s,           u"female"_s, u"--female-factor"_s, u"0.80"_s}
        << QJsonObject{{u"equation"_s, u"cockcroft-gault"_s},
                       {u"sex"_s, u"female"_s},
                       {u"clcr_ml_min"_s, u"55.6"_s},
                       {u"clcr_l_hr"_s, u"3.33"_s},
                       {u"warnings"_s, QJsonArray()}};
    // The sex is entered in Japanese and comes out as "female", so a script has to know one
    // spelling only. --json stands last here, to show that its place does not matter.
    QTest::newRow("jf female, the 70 kg figure with it")
        << QStringList{u"jelliffe"_s, u"--age"_s, u"60"_s,    u"--creatinine"_s, u"0.8"_s,
                       u"--weight"_s, u"50"_s,    u"--sex"_s, u"女性"_s,         u"--json"_s}
        << QJsonObject{{u"equation"_s, u"jelliffe"_s},     {u"sex"_s, u"female"_s},
                       {u"clcr_ml_min"_s, u"53.0"_s},      {u"clcr_l_hr"_s, u"3.18"_s},
                       {u"clcr_70kg_ml_min"_s, u"74.3"_s}, {u"warnings"_s, QJsonArray()}};
    // The figures are texts, so that the window's trailing zeros stay.
    QTest::newRow("jf weight 70 keeps its zeros")
        << QStringList{u"jelliffe"_s, u"--json"_s, u"--age"_s,        u"60"_s, u"--sex=m"_s,
                       u"--weight"_s, u"70"_s,     u"--creatinine"_s, u"0.8"_s}
        << QJsonObject{{u"equation"_s, u"jelliffe"_s},     {u"sex"_s, u"male"_s},
                       {u"clcr_ml_min"_s, u"82.5"_s},      {u"clcr_l_hr"_s, u"4.95"_s},
                       {u"clcr_70kg_ml_min"_s, u"82.5"_s}, {u"warnings"_s, QJsonArray()}};
    // No sex in an equation that takes none; the warnings as an array.
    QTest::newRow("kid, a height of 25 cm")
        << QStringList{u"paediatric"_s, u"--json"_s, u"--height=25"_s, u"--weight=16"_s,
                       u"--creatinine=0.4"_s}
        << QJsonObject{
               {u"equation"_s, u"paediatric"_s},
               {u"clcr_ml_min"_s, u"4.2"_s},
               {u"clcr_l_hr"_s, u"0.25"_s},
               {u"warnings"_s,
                QJsonArray{u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"_s,
                           u"注意：身長と体重の組み合わせを確認して下さい（BMI 256.0）"_s}}};
    // The dosing sheet under the keys a script reads: a man of 70, 170 cm, 95 kg, Scr 1.2.
    const QStringList obese{u"egfr"_s,       u"--json"_s,           u"--sex=male"_s,
                            u"--age=70"_s,   u"--creatinine=1.2"_s, u"--height=170"_s,
                            u"--weight=95"_s};
    // Shared by two rows, so that the object with --round-up-creatinine is proved to be the same
    // as without it. The adjusted weight is 65.9 + 0.4 × (95 − 65.9) = 77.6 kg; 70 × 77.6 / (72 ×
    // 1.2) gives its clearance of 62.8.
    const QJsonObject obeseSheet{{u"equation"_s, u"egfr"_s},
                                 {u"sex"_s, u"male"_s},
                                 {u"egfr_creat"_s, u"46.9"_s},
                                 {u"gfr_category"_s, u"G3a"_s},
                                 {u"bsa"_s, u"2.06"_s},
                                 {u"egfr_creat_ml_min"_s, u"55.9"_s},
                                 {u"clcr_cg_ml_min"_s, u"77.0"_s},
                                 {u"clcr_cg_jaffe_ml_min"_s, u"66.0"_s},
                                 {u"bmi"_s, u"32.9"_s},
                                 {u"ideal_weight"_s, u"65.9"_s},
                                 {u"adjusted_weight"_s, u"77.6"_s},
                                 // 95 kg is 144 % of 65.9 kg; a BMI of 32.9: the adjusted one.
                                 {u"actual_weight_percent_of_ideal"_s, u"144"_s},
                                 {u"recommended_weight"_s, u"adjusted"_s},
                                 {u"clcr_cg_ideal_ml_min"_s, u"53.4"_s},
                                 {u"clcr_cg_ideal_jaffe_ml_min"_s, u"45.8"_s},
                                 {u"clcr_cg_adjusted_ml_min"_s, u"62.8"_s},
                                 {u"clcr_cg_adjusted_jaffe_ml_min"_s, u"53.9"_s},
                                 {u"egfr_ckdepi2021"_s, u"65.1"_s},
                                 {u"egfr_ckdepi2021_ml_min"_s, u"77.5"_s},
                                 {u"warnings"_s, QJsonArray()}};
    QTest::newRow("egfr dosing sheet") << obese << obeseSheet;
    // A creatinine of 1.2 is not below 0.6: the choice changes nothing.
    QTest::newRow("egfr dosing sheet, the choice given")
        << obese + QStringList{u"--round-up-creatinine"_s} << obeseSheet;
    // At 128 cm the keys of the ideal weight go, and with them those that rest on it: the adjusted
    // weight, the percentage, the recommendation and their four clearances. The BMI and the
    // clearances by actual weight remain. The creatinine of 0.7 is not below 0.6, so the choice
    // has no effect.
    QTest::newRow("egfr short woman: no ideal weight under 130 cm")
        << QStringList{u"egfr"_s,
                       u"--json"_s,
                       u"--sex=f"_s,
                       u"--age=80"_s,
                       u"--creatinine=0.7"_s,
                       u"--height=128"_s,
                       u"--weight=35"_s,
                       u"--round-up-creatinine"_s}
        << QJsonObject{{u"equation"_s, u"egfr"_s},
                       {u"sex"_s, u"female"_s},
                       {u"egfr_creat"_s, u"60.2"_s},
                       {u"gfr_category"_s, u"G2"_s},
                       {u"bsa"_s, u"1.10"_s},
                       {u"egfr_creat_ml_min"_s, u"38.2"_s},
                       {u"clcr_cg_ml_min"_s, u"35.4"_s},
                       {u"clcr_cg_jaffe_ml_min"_s, u"27.5"_s},
                       {u"bmi"_s, u"21.4"_s},
                       {u"egfr_ckdepi2021"_s, u"87.4"_s},
                       {u"egfr_ckdepi2021_ml_min"_s, u"55.4"_s},
                       {u"warnings"_s, QJsonArray()}};
    // The entries of the boy of 10 with two further markers: 102.8, 61.6 and 58.8, each given a
    // second time for his area of 1.14 m². There is no mean and no category for this command, also
    // with several markers.
    QTest::newRow("kid egfr every marker, with the weight")
        << QStringList{u"paediatric-egfr"_s,  u"--json"_s,
                       u"--sex=male"_s,       u"--age=10"_s,
                       u"--height=140"_s,     u"--creatinine=0.50"_s,
                       u"--cystatin-c=1.5"_s, u"--beta2-microglobulin=3.0"_s,
                       u"--weight=33"_s}
        << QJsonObject{{u"equation"_s, u"paediatric-egfr"_s},
                       {u"sex"_s, u"male"_s},
                       {u"reference_creatinine"_s, u"0.45"_s},
                       {u"egfr_creat"_s, u"102.8"_s},
                       {u"egfr_cys"_s, u"61.6"_s},
                       {u"egfr_b2mg"_s, u"58.8"_s},
                       {u"bsa"_s, u"1.14"_s},
                       {u"egfr_creat_ml_min"_s, u"67.9"_s},
                       {u"egfr_cys_ml_min"_s, u"40.7"_s},
                       {u"egfr_b2mg_ml_min"_s, u"38.8"_s},
                       {u"warnings"_s, QJsonArray()}};
    // An implausible value is computed all the same and the status stays 0; the warning tells the
    // reader. The reference of 0.386 is used unrounded: 110.2 × 0.386 / 35 + 2.93 is 4.145, shown
    // as 4.1, where the printed 0.39 would have led to 4.2.
    QTest::newRow("kid egfr girl, a creatinine in μmol/L")
        << QStringList{u"paediatric-egfr"_s, u"--json"_s,       u"--sex=female"_s,   u"--age=8"_s,
                       u"--months=6"_s,      u"--height=128"_s, u"--creatinine=35"_s}
        << QJsonObject{
               {u"equation"_s, u"paediatric-egfr"_s},
               {u"sex"_s, u"female"_s},
               {u"reference_creatinine"_s, u"0.39"_s},
               {u"egfr_creat"_s, u"4.1"_s},
               {u"warnings"_s,
                QJsonArray{
                    u"注意：血清Cr値が5 mg/dLを超えています（μmol/Lの値ではありませんか）"_s}}};
    // Two warnings in a fixed order. 300 mL lie below the 400 mL the first one names, and 300 mg
    // over 60 kg are 5.0 mg/kg, below the 10 of the second. As no height is given, there is no
    // clearance per 1.73 m².
    QTest::newRow("measured, an incomplete collection")
        << QStringList{u"measured-clearance"_s, u"--json"_s,     u"--urine-creatinine=100"_s,
                       u"--urine-volume=300"_s, u"--hours=24"_s, u"--creatinine=1.0"_s,
                       u"--weight=60"_s}
        << QJsonObject{
               {u"equation"_s, u"measured-clearance"_s},
               {u"clcr_measured_ml_min"_s, u"20.8"_s},
               {u"gfr_from_clcr"_s, u"14.9"_s},
               {u"creatinine_excretion_mg_day"_s, u"300"_s},
               {u"creatinine_excretion_mg_kg_day"_s, u"5.0"_s},
               {u"warnings"_s,
                QJsonArray{u"注意：1日尿量が400〜5000 mLの範囲にありません（蓄尿の不足・過剰は"
                           u"ありませんか）"_s,
                           u"注意：尿中Cr排泄量が10〜30 mg/kg/日の範囲にありません（蓄尿が不完全"
                           u"ではありませんか）"_s}}};
}

// Together the next checks demand exactly one line with a line end, so that a script can read one
// object per line. A parse error is reported by itself, since an unreadable text would otherwise
// show only as an empty object.
void CommandLineTest::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(QJsonObject, object);

    const auto run = runClcr(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY(run.output.endsWith('\n'));
    QCOMPARE(run.output.count('\n'), 1);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.output, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.object(), object);
}

// The name of each row is the name of a command and is used as such by the test, so it cannot be
// worded freely. The entries have to bring out every figure of that command at once; a new figure
// may need another entry here.
void CommandLineTest::everyFigureHasAKeyAndAColumn_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Entries that give each figure the command's form can give.
    QTest::newRow("cockcroft-gault")
        << QStringList{u"--sex=F"_s, u"--age=60"_s, u"--weight=50"_s, u"--creatinine=0.8"_s};
    QTest::newRow("jelliffe") << QStringList{u"--sex=F"_s, u"--age=60"_s, u"--weight=50"_s,
                                             u"--creatinine=0.8"_s};
    QTest::newRow("sanaka") << QStringList{u"--sex=M"_s, u"--weight=50"_s, u"--albumin=4"_s,
                                           u"--creatinine=0.8"_s};
    QTest::newRow("paediatric") << QStringList{u"--height=100"_s, u"--weight=16"_s,
                                               u"--creatinine=0.4"_s};
    // Heavier than the ideal weight, which gives the adjusted weight and its rows.
    QTest::newRow("egfr") << QStringList{u"--sex=M"_s,          u"--age=60"_s,
                                         u"--creatinine=0.8"_s, u"--cystatin-c=1.0"_s,
                                         u"--height=170"_s,     u"--weight=80"_s};
    QTest::newRow("paediatric-egfr")
        << QStringList{u"--sex=M"_s,          u"--age=15"_s,         u"--height=170"_s,
                       u"--creatinine=0.8"_s, u"--cystatin-c=0.9"_s, u"--beta2-microglobulin=1.8"_s,
                       u"--weight=55"_s};
    QTest::newRow("measured-clearance")
        << QStringList{u"--urine-creatinine=100"_s, u"--urine-volume=1500"_s, u"--creatinine=1.0"_s,
                       u"--height=170"_s, u"--weight=60"_s};
}

void CommandLineTest::everyFigureHasAKeyAndAColumn()
{
    QFETCH(QStringList, arguments);

    // The row's name serves as the command. A misspelled one finds no command, and the check on
    // the pointer ends the test before it is used.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const EquationCommand* command = equationCommandNamed(name);
    QVERIFY(command);
    const auto run = runClcr(QStringList{name, u"--json"_s} + arguments);
    QCOMPARE(run.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(run.output).object();
    QStringList keys;
    // The command's own table of figures is the reference, so a figure added there but missing
    // from the JSON output fails here without a change to this test.
    for (const FigureRow& figure : command->figures)
        keys << figure.key.toString();
    QStringList expected = keys + QStringList{u"equation"_s, u"warnings"_s};
    // Commands that take no sex, such as the paediatric clearance, must not have the key, so the
    // expectation follows the command's list of inputs.
    if (std::ranges::find(command->inputs, Input::Sex, &CommandInput::input) !=
        command->inputs.end())
        expected << u"sex"_s;
    // One list comes in the order of the object, the other in the order of the figures with three
    // names at its end. Both are sorted, so only the names count.
    QStringList given = object.keys();
    given.sort();
    expected.sort();
    QCOMPARE(given, expected);

    // The batch writes each of them into a column of that name.
    const QByteArray header = runClcr({u"batch"_s, u"-"_s}, "equation\n").output.split('\n')[0];
    // The header is split into its cells first: a search in the whole line would find "egfr_creat"
    // inside "egfr_creat_ml_min" and miss that its own column is gone. An input with a header and
    // no rows is enough to get it.
    for (const QString& key : keys)
        QVERIFY2(header.split(',').contains(key.toUtf8()), qPrintable(key));
}

// The first two rows differ only by --strict: output and warning are the same, and the status
// alone changes from 0 to 3. The third shows that --strict by itself does not change the status.
void CommandLineTest::warnings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<int>("status");

    const QStringList& child = childCalculation;
    const QString under18 = u"注意：18歳未満です（小児には小児の式を使って下さい）\n"_s;
    const QString& result = childResult;
    // The result stands; the warning also goes to standard error.
    QTest::newRow("a child") << child << result << under18 << 0;
    QTest::newRow("a child, strict")
        << child + QStringList{u"--strict"_s} << result << under18 << 3;
    QTest::newRow("strict without a warning")
        << QStringList{u"paediatric"_s, u"--strict"_s, u"--height=100"_s, u"--weight=16"_s,
                       u"--creatinine=0.4"_s}
        << u"小児 (Traub & Johnson式、体表面積補正)\n身長 100 cm、体重 16 kg、血清Cr値 0.4 "
           u"mg/dL\n推定CLcr 45.6 mL/min\n推定CLcr 2.74 L/hr\n"_s
        << QString() << 0;
}

// The three results are compared separately, so that a warning that lands in the wrong stream is
// not taken for one that is missing from both.
void CommandLineTest::warnings()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(int, status);

    const auto run = runClcr(arguments);
    QCOMPARE(QString::fromUtf8(run.output), output);
    QCOMPARE(QString::fromUtf8(run.errors), errors);
    QCOMPARE(run.status, status);
}

// The rows hold no expected message: failedChecks() asks the command's form for it. What a row has
// to ensure is that its entries fail a check; the order of several faults in one row is then the
// form's own.
void CommandLineTest::failedChecks_data()
{
    QTest::addColumn<QStringList>("arguments");

    // The values are attached with an equals sign, so an empty one arrives as "--age=", an option
    // that is given but empty. A value that is an argument of its own, such as "-3", could be
    // mistaken for an option.
    const auto cg = [](const QString& age, const QString& weight, const QString& creatinine) {
        return QStringList{u"cockcroft-gault"_s, u"--sex=male"_s, u"--age="_s + age,
                           u"--weight="_s + weight, u"--creatinine="_s + creatinine};
    };

    QTest::newRow("cg nothing given") << QStringList{u"cockcroft-gault"_s, u"--sex=male"_s};
    QTest::newRow("cg weight not given") << QStringList{
        u"cockcroft-gault"_s, u"--sex=male"_s, u"--age"_s, u"60"_s, u"--creatinine"_s, u"0.8"_s};
    QTest::newRow("cg creatinine empty") << cg(u"60"_s, u"50"_s, QString());
    // Two entries are wrong: the age is 0 and the creatinine is empty. The message is about the
    // empty one, as the form looks for missing entries before it judges the values.
    QTest::newRow("cg emptiness before values") << cg(u"0"_s, u"50"_s, QString());
    // No clearance is 0 or below.
    QTest::newRow("cg age 140") << cg(u"140"_s, u"50"_s, u"0.8"_s);
    // (140 − age) turns negative here, and is exactly 0 in the row before; both sides of the limit
    // are needed, since a test for "below 0" alone would let a clearance of 0 through.
    QTest::newRow("cg age above 140") << cg(u"150"_s, u"50"_s, u"0.8"_s);
    // 98 − 0.8 × (age − 20) reaches 0 at 142.5 years; at 143 it is −0.4.
    QTest::newRow("jf age above 142.5") << QStringList{
        u"jelliffe"_s, u"--sex=male"_s, u"--age=143"_s, u"--weight=50"_s, u"--creatinine=0.8"_s};
    // 104 × 12^−1.019 × 0.996^60 − 8 is about −1.5. With no other marker nothing is left to show,
    // so it is a failed check; in json_data() the creatinine's figures stand and the same
    // situation gives a warning.
    QTest::newRow("egfr cystatin C 12")
        << QStringList{u"egfr"_s, u"--sex=male"_s, u"--age=60"_s, u"--cystatin-c=12"_s};
    // The right-to-left override in front would make "8.0" look like "0.8" on the screen. The
    // value read would then not be the value seen, so the entry is refused as no number.
    QTest::newRow("cg creatinine behind an override") << cg(u"60"_s, u"50"_s, u"\u202E8.0"_s);
    QTest::newRow("cg age zero") << cg(u"0"_s, u"50"_s, u"0.8"_s);
    QTest::newRow("cg age negative") << cg(u"-3"_s, u"50"_s, u"0.8"_s);
    QTest::newRow("cg weight lone point") << cg(u"60"_s, u"."_s, u"0.8"_s);
    QTest::newRow("cg weight blanks") << cg(u"60"_s, u"  "_s, u"0.8"_s);
    QTest::newRow("cg weight two numbers") << cg(u"60"_s, u"6 5"_s, u"0.8"_s);
    QTest::newRow("cg creatinine letters") << cg(u"60"_s, u"50"_s, u"abc"_s);
    QTest::newRow("cg creatinine unit after the number") << cg(u"60"_s, u"50"_s, u"0.8mg"_s);
    QTest::newRow("cg creatinine decimal comma") << cg(u"60"_s, u"50"_s, u"0,8"_s);
    // The text is a sound number above 0, but the smallest value single precision can hold is
    // about 1.4e-45, so it becomes 0 when stored. Dividing by it would give no clearance.
    QTest::newRow("cg creatinine zero in single precision") << cg(u"60"_s, u"50"_s, u"1e-50"_s);
    // A character that takes no room on the screen: the entry looks empty but is not an empty
    // text.
    QTest::newRow("cg creatinine zero-width space alone") << cg(u"60"_s, u"50"_s, u"\u200B"_s);
    // Every input holds in single precision; the estimate does not, and is no result.
    QTest::newRow("cg estimate beyond single precision") << cg(u"60"_s, u"3e38"_s, u"1e-37"_s);
    // A clearance of 39 digits, too long for any window to show, is no result here either.
    QTest::newRow("cg a clearance too long to be read") << cg(u"60"_s, u"1e38"_s, u"0.8"_s);

    QTest::newRow("jf nothing given") << QStringList{u"jelliffe"_s, u"--sex=male"_s};
    // Weight and creatinine are both 0 and the form names one of them, so the row pins down which
    // check comes first.
    QTest::newRow("jf weight checked before creatinine")
        << QStringList{u"jelliffe"_s, u"--sex=male"_s, u"--age"_s,        u"60"_s,
                       u"--weight"_s, u"0"_s,          u"--creatinine"_s, u"0"_s};

    QTest::newRow("snk nothing but the sex") << QStringList{u"sanaka"_s, u"--sex"_s, u"male"_s};
    QTest::newRow("snk albumin zero")
        << QStringList{u"sanaka"_s,   u"--sex"_s, u"male"_s,         u"--albumin"_s, u"0"_s,
                       u"--weight"_s, u"50"_s,    u"--creatinine"_s, u"0.8"_s};
    // The albumin is 0 and the weight is missing. As for the first equation, the missing entry is
    // told before the wrong value.
    QTest::newRow("snk albumin zero, weight empty") << QStringList{
        u"sanaka"_s, u"--sex"_s, u"female"_s, u"--albumin"_s, u"0"_s, u"--creatinine"_s, u"0.8"_s};
    QTest::newRow("snk female weight zero")
        << QStringList{u"sanaka"_s,   u"--sex"_s, u"female"_s,       u"--albumin"_s, u"4"_s,
                       u"--weight"_s, u"0"_s,     u"--creatinine"_s, u"0.8"_s};

    const auto kid = [](const QString& height, const QString& weight, const QString& creatinine) {
        return QStringList{u"paediatric"_s, u"--height="_s + height, u"--weight="_s + weight,
                           u"--creatinine="_s + creatinine};
    };
    const auto egfr = [](const QStringList& options) {
        return QStringList{u"egfr"_s, u"--sex=male"_s} + options;
    };
    QTest::newRow("kid nothing given") << QStringList{u"paediatric"_s};
    QTest::newRow("kid height empty") << kid(QString(), u"16"_s, u"0.4"_s);
    // Together with the next row this fixes two orders: among wrong values the height comes first,
    // but a missing weight comes before a wrong height.
    QTest::newRow("kid weight and height zero: height first") << kid(u"0"_s, u"0"_s, u"0.4"_s);
    QTest::newRow("kid weight empty, height zero: weight first")
        << kid(u"0"_s, QString(), u"0.4"_s);

    QTest::newRow("egfr nothing given") << egfr({});
    QTest::newRow("egfr under 18") << egfr({u"--age=12"_s, u"--creatinine=0.8"_s});
    // Age, height and weight are sound, yet they carry no marker of the kidney, and this command
    // has no figure it could give from them alone.
    QTest::newRow("egfr neither creatinine nor cystatin C")
        << egfr({u"--age=60"_s, u"--height=170"_s, u"--weight=60"_s});
    QTest::newRow("egfr cystatin C zero") << egfr({u"--age=60"_s, u"--cystatin-c=0"_s});
    // Height and weight are needed as a pair for the body surface. One of them alone is taken as a
    // forgotten entry and stops the calculation, though the eGFR itself could be given.
    QTest::newRow("egfr height without weight")
        << egfr({u"--age=60"_s, u"--creatinine=0.8"_s, u"--height=170"_s});
    QTest::newRow("egfr a height in metres")
        << egfr({u"--age=60"_s, u"--creatinine=0.8"_s, u"--height=1.6"_s, u"--weight=60"_s});
    // The paediatric eGFR: each check of its window, in its order.
    const auto kidEgfr = [](const QStringList& options) {
        return QStringList{u"paediatric-egfr"_s, u"--sex=male"_s} + options;
    };
    QTest::newRow("kid egfr nothing given") << kidEgfr({});
    // The years have to be whole, as the months have an option of their own; 10.5 could mean ten
    // years and five months or ten and a half.
    QTest::newRow("kid egfr years a fraction") << kidEgfr({u"--age=10.5"_s, u"--cystatin-c=1"_s});
    QTest::newRow("kid egfr months 12")
        << kidEgfr({u"--age=1"_s, u"--months=12"_s, u"--cystatin-c=1"_s});
    QTest::newRow("kid egfr 19 years") << kidEgfr({u"--age=19"_s, u"--cystatin-c=1"_s});
    // An age of 0 without months is 0 months in all, below the one month the command starts at.
    // The girl of 0 years and 6 months in results_data() is the counterpart that passes.
    QTest::newRow("kid egfr under 1 month") << kidEgfr({u"--age=0"_s, u"--cystatin-c=1"_s});
    QTest::newRow("kid egfr no marker")
        << kidEgfr({u"--age=10"_s, u"--height=140"_s, u"--weight=33"_s});
    QTest::newRow("kid egfr β2-microglobulin 0")
        << kidEgfr({u"--age=10"_s, u"--beta2-microglobulin=0"_s});
    // The reference creatinine is worked out from the height, so this marker cannot be used
    // without it. Cystatin C and β2-microglobulin can, as the rows in results_data() show.
    QTest::newRow("kid egfr creatinine without height")
        << kidEgfr({u"--age=10"_s, u"--creatinine=0.5"_s});
    QTest::newRow("kid egfr weight without height")
        << kidEgfr({u"--age=10"_s, u"--cystatin-c=1"_s, u"--weight=33"_s});
    // 104.1 / 14 − 7.80 is −0.36: below 0, and without another marker there is no result.
    QTest::newRow("kid egfr cystatin C 14") << kidEgfr({u"--age=10"_s, u"--cystatin-c=14"_s});
    QTest::newRow("kid egfr height 250.1")
        << kidEgfr({u"--age=18"_s, u"--cystatin-c=1"_s, u"--height=250.1"_s});
    // The measured clearance, its checks in their order.
    const auto measured = [](const QStringList& options) {
        // Gives a sound collection first, so that the rows using it fail at a later check: the
        // hours, the serum creatinine or the height without a weight.
        return QStringList{u"measured-clearance"_s, u"--urine-creatinine=100"_s,
                           u"--urine-volume=1500"_s} +
               options;
    };
    QTest::newRow("measured nothing given") << QStringList{u"measured-clearance"_s};
    QTest::newRow("measured urine volume 0")
        << QStringList{u"measured-clearance"_s, u"--urine-creatinine=100"_s, u"--urine-volume=0"_s,
                       u"--creatinine=1"_s};
    QTest::newRow("measured 72 hours") << measured({u"--hours=72"_s, u"--creatinine=1"_s});
    // An empty list leaves the urine's two values alone, which makes the serum creatinine the
    // entry that is missing.
    QTest::newRow("measured serum creatinine not given") << measured({});
    QTest::newRow("measured height without weight")
        << measured({u"--creatinine=1"_s, u"--height=170"_s});
}

void CommandLineTest::failedChecks()
{
    QFETCH(QStringList, arguments);

    // The command prints what its form says of the entries its options give.
    const QString message = checkMessageOf(arguments);
    // Guards the row itself: without a message from the form there would be nothing to compare,
    // and the entries would not belong in this table.
    QVERIFY(!message.isEmpty());
    const auto run = runClcr(arguments);
    // The message stands alone on standard error, without the "clcr: " that usage errors begin
    // with. Nothing goes to standard output, so a script that captures it gets no half result, and
    // the status of 1 tells wrong entries from a wrong command line.
    QCOMPARE(QString::fromUtf8(run.errors), message + u'\n');
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(run.status, 1);
}

// The second column is a part of the first line of the message, so a row may quote just the words
// that matter to it. Problems of the command line end with status 2; entries that a form refuses
// belong in failedChecks_data().
void CommandLineTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");

    const QStringList cg{u"cockcroft-gault"_s, u"--age"_s, u"60"_s, u"--weight"_s, u"50"_s,
                         u"--creatinine"_s,    u"0.8"_s};
    QTest::newRow("no command") << QStringList{u"--json"_s} << u"no command given"_s;
    // An option of the program's own where a value should be is no value.
    QTest::newRow("an option where the age should be")
        << QStringList{u"cockcroft-gault"_s, u"--sex=M"_s, u"--age"_s,
                       u"--weight"_s,        u"50"_s,      u"--creatinine=0.8"_s}
        << u"--age needs a value"_s;
    // The message names the option with two dashes even though it was typed with one, and
    // "-weight=50" after it is recognised as an option, not taken as the age.
    QTest::newRow("after one dash")
        << QStringList{u"cockcroft-gault"_s, u"-sex=M"_s,      u"-age"_s,
                       u"-weight=50"_s,      u"-creatinine"_s, u"0.8"_s}
        << u"--age needs a value"_s;
    QTest::newRow("a value missing at the end")
        << cg + QStringList{u"--sex"_s} << u"--sex needs a value"_s;
    QTest::newRow("help where the weight should be")
        << QStringList{u"paediatric"_s, u"--height=100"_s, u"--weight"_s, u"-h"_s}
        << u"--weight needs a value"_s;
    // Without this rule the results would be written to a file called "--strict", and the strict
    // mode the user asked for would be off.
    QTest::newRow("an option where the output should be")
        << QStringList{u"batch"_s, u"-"_s, u"--output"_s, u"--strict"_s}
        << u"--output needs a value"_s;
    QTest::newRow("unknown command") << QStringList{u"gault"_s} << u"unknown command \"gault\""_s;
    QTest::newRow("unknown option") << cg + QStringList{u"--colour"_s} << u"'colour'"_s;
    // One word, as Qt's own options are written, not six one-letter options.
    QTest::newRow("unknown option after one dash")
        << cg + QStringList{u"-colour"_s} << u"Unknown option 'colour'."_s;
    QTest::newRow("option of another command")
        << cg + QStringList{u"--albumin"_s, u"4"_s} << u"'albumin'"_s;
    QTest::newRow("value missing at the end")
        << QStringList{u"cockcroft-gault"_s, u"--age"_s} << u"--age needs a value"_s;
    // Neither the first nor the last value is silently preferred: with two ages on the line there
    // is no telling which one was meant.
    QTest::newRow("option given twice")
        << cg + QStringList{u"--age"_s, u"70"_s} << u"--age is given more than once"_s;
    QTest::newRow("an argument too many") << cg + QStringList{u"60"_s} << u"\"60\""_s;
    QTest::newRow("cg sex neither")
        << cg + QStringList{u"--sex"_s, u"x"_s} << u"sex \"x\" is neither male nor female"_s;
    QTest::newRow("cg factor not one of the popup's")
        << cg + QStringList{u"--sex"_s, u"female"_s, u"--female-factor"_s, u"0.9"_s}
        << u"female factor \"0.9\" is neither 0.85 nor 0.80"_s;
    QTest::newRow("snk without the sex")
        << QStringList{u"sanaka"_s, u"--weight"_s,     u"50"_s, u"--albumin"_s,
                       u"4"_s,      u"--creatinine"_s, u"0.8"_s}
        << u"性別を入力して下さい"_s;
    // A missing sex is a usage error with status 2, while a missing number is a failed check with
    // status 1. The words are the form's in both cases, but here they follow "clcr: " and the
    // usage is printed as well.
    for (const char* command : {"cockcroft-gault", "jelliffe", "egfr", "paediatric-egfr"})
        QTest::addRow("%s without the sex", command)
            << QStringList{QString::fromLatin1(command), u"--age=60"_s, u"--weight=50"_s,
                           u"--creatinine=0.8"_s}
            << u"性別を入力して下さい"_s;
    QTest::newRow("egfr takes no factor for women")
        << QStringList{u"egfr"_s, u"--age"_s, u"60"_s, u"--female-factor"_s, u"0.80"_s}
        << u"'female-factor'"_s;
    // The entries are otherwise complete, so the value after the equals sign is the one thing that
    // can be refused.
    const QStringList thinEgfr{u"egfr"_s, u"--sex=f"_s, u"--age=85"_s, u"--creatinine=0.45"_s,
                               u"--weight=38"_s};
    QTest::newRow("egfr: the low-creatinine choice takes no value")
        << thinEgfr + QStringList{u"--round-up-creatinine=yes"_s}
        << u"Unexpected value after '--round-up-creatinine'."_s;
    // The option exists, but belongs to another command. It is reported as unknown here, so a user
    // cannot believe that it had an effect on this calculation.
    QTest::newRow("cg takes no low-creatinine choice")
        << cg + QStringList{u"--sex=f"_s, u"--round-up-creatinine"_s}
        << u"Unknown option 'round-up-creatinine'."_s;
    QTest::newRow("batch without a file") << QStringList{u"batch"_s} << u"file to read"_s;
    QTest::newRow("batch with two files")
        << QStringList{u"batch"_s, u"a.csv"_s, u"b.csv"_s} << u"\"b.csv\""_s;
    QTest::newRow("batch, unknown encoding")
        << QStringList{u"batch"_s, u"-"_s, u"--encoding"_s, u"latin1"_s}
        << u"unknown encoding \"latin1\""_s;
    QTest::newRow("batch, unknown output encoding")
        << QStringList{u"batch"_s, u"-"_s, u"--output-encoding=cp1252"_s}
        << u"unknown encoding \"cp1252\""_s;
    // The value of an option of the program's own, however much it looks like a window option.
    QTest::newRow("a window option's name as a value")
        << cg + QStringList{u"--sex"_s, u"-reverse"_s}
        << u"sex \"-reverse\" is neither male nor female"_s;
    // As the batch reads the same cell: the mark is text, quoted as it is.
    QTest::newRow("a sex after a byte-order mark")
        << cg + QStringList{u"--sex"_s, u"\uFEFFM"_s}
        << u"sex \"\uFEFFM\" is neither male nor female"_s;
    // The version is asked of the program alone; after a command the option is unknown. --help and
    // --help-all are different, and are accepted with a command, as helpAndVersion_data() shows.
    QTest::newRow("version with a command")
        << QStringList{u"paediatric"_s, u"--version"_s} << u"'version'"_s;
}

void CommandLineTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);

    const auto run = runClcr(arguments);
    const QString errors = QString::fromUtf8(run.errors);
    QVERIFY2(errors.startsWith(u"clcr: "_s), qPrintable(errors));
    // Only the first line is searched for the problem. The usage printed below it names many
    // options, so a search in the whole text could find the words there.
    QVERIFY2(errors.section(u'\n', 0, 0).contains(problem), qPrintable(errors));
    // The usage follows the problem.
    QVERIFY2(errors.contains(u"\nUsage: "_s), qPrintable(errors));
    // Even the usage goes to standard error, so a mistyped command in a pipeline passes nothing
    // on.
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(run.status, 2);
}

// The second column lists excerpts, each of which has to occur somewhere in the output; their
// order and the text between them are not checked. The synopsis shows optional entries in square
// brackets, which makes these rows change when an entry becomes optional.
void CommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("--help")
        << QStringList{u"--help"_s}
        << QStringList{u"Usage: "_s,
                       u"cockcroft-gault --sex --age --weight --creatinine [--female-factor]"_s,
                       u"jelliffe"_s,
                       u"sanaka"_s,
                       u"paediatric"_s,
                       u"egfr --sex --age [--creatinine]"_s,
                       u"paediatric-egfr --sex --age [--months] [--height] [--creatinine] "
                       "[--cystatin-c] [--beta2-microglobulin] [--weight]"_s,
                       u"measured-clearance --urine-creatinine --urine-volume [--hours 24] "
                       "--creatinine [--height] [--weight]"_s,
                       u"batch FILE.csv"_s,
                       u"Exit status"_s};
    QTest::newRow("-h") << QStringList{u"-h"_s} << QStringList{u"Usage: "_s, u"sanaka"_s};
    QTest::newRow("a command's help")
        << QStringList{u"cockcroft-gault"_s, u"--help"_s}
        << QStringList{u"cockcroft-gault"_s, u"--female-factor <factor>"_s, u"--json"_s};
    QTest::newRow("batch help") << QStringList{u"batch"_s, u"--help"_s}
                                << QStringList{u"--encoding <name>"_s, u"shift_jis"_s,
                                               u"FILE.csv"_s};
    QTest::newRow("--version") << QStringList{u"--version"_s} << QStringList{versionLine};
    // The help of clcr and then of every command, whatever command it is given with.
    const QStringList fullHelp{u"Usage: "_s,
                               u"--help-all"_s,
                               u"[options] cockcroft-gault"_s,
                               u"--female-factor <factor>"_s,
                               u"[options] jelliffe"_s,
                               u"[options] sanaka"_s,
                               u"[options] paediatric\n"_s,
                               u"[options] egfr"_s,
                               u"--round-up-creatinine"_s,
                               u"[options] paediatric-egfr"_s,
                               u"--beta2-microglobulin <mg/L>"_s,
                               u"[options] batch FILE.csv"_s,
                               u"--output <FILE>"_s,
                               u"[options] dose"_s,
                               u"--drug <name>"_s};
    // The entry for "paediatric" in the list above ends with a line break: without it the line of
    // "paediatric-egfr" would match as well, and a missing section would go unnoticed.
    QTest::newRow("--help-all") << QStringList{u"--help-all"_s} << fullHelp;
    QTest::newRow("a command's --help-all")
        << QStringList{u"sanaka"_s, u"--help-all"_s} << fullHelp;
    QTest::newRow("batch --help-all") << QStringList{u"batch"_s, u"--help-all"_s} << fullHelp;
    QTest::newRow("dose --help-all") << QStringList{u"dose"_s, u"--help-all"_s} << fullHelp;
    QTest::newRow("dose --help") << QStringList{u"dose"_s, u"--help"_s}
                                 << QStringList{u"[options] dose"_s, u"--table <file>"_s};
}

void CommandLineTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);

    // A help that was asked for is a normal result: it goes to standard output with status 0,
    // unlike the usage after an error. The loop names the text it did not find together with the
    // whole output.
    const auto run = runClcr(arguments);
    const QString output = QString::fromUtf8(run.output);
    for (const QString& text : shown)
        QVERIFY2(output.contains(text), qPrintable(text + u" is not in:\n"_s + output));
    // No help offers Qt's own options, which a command does not take.
    QVERIFY2(!output.contains(u"Qt specific"_s), qPrintable(output));
    QCOMPARE(run.errors, QByteArray());
    QCOMPARE(run.status, 0);
}

// False stands for opening the window, true for the command line. The window opens when there is
// nothing but options of Qt's own; one word or option beyond those is enough to decide for the
// command line, also when it turns out to be wrong later.
void CommandLineTest::commandLineOrWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");

    QTest::newRow("no arguments") << QStringList() << false;
    QTest::newRow("Qt's platform option") << QStringList{u"-platform"_s, u"offscreen"_s} << false;
    QTest::newRow("Qt's options with two dashes and =")
        << QStringList{u"--platform=offscreen"_s, u"--style"_s, u"fusion"_s} << false;
    // These two options take no value. Were the second taken for the value of the first the answer
    // would be the same here; the rows with a command after an option are the ones that depend on
    // it.
    QTest::newRow("Qt's options without a value")
        << QStringList{u"-reverse"_s, u"-widgetcount"_s} << false;
    QTest::newRow("a command") << QStringList{u"paediatric"_s} << true;
    QTest::newRow("a command after Qt's options")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"jelliffe"_s} << true;
    QTest::newRow("--help") << QStringList{u"--help"_s} << true;
    QTest::newRow("-h") << QStringList{u"-h"_s} << true;
    QTest::newRow("--version") << QStringList{u"--version"_s} << true;
    QTest::newRow("an option of a command alone") << QStringList{u"--json"_s} << true;
    // The same word as the platform's value above, but with no option before it that it could
    // belong to. It counts as a command, an unknown one, and so leads to a usage error and not to
    // a window.
    QTest::newRow("a lone word") << QStringList{u"offscreen"_s} << true;
}

void CommandLineTest::commandLineOrWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);

    // Holds the characters that argv points to, so it has to be complete before the pointers are
    // taken and must outlive the call. The first element stands for the program's name, as in
    // main().
    QList<QByteArray> bytes{"clcr"};
    for (const QString& argument : arguments)
        bytes.append(argument.toUtf8());
    QList<char*> argv;
    // By reference: data() of a copy would point into memory that is released at the end of each
    // turn.
    for (QByteArray& argument : bytes)
        argv.append(argument.data());
    // main() receives a null pointer after its last argument, and so does this call. The count is
    // taken from bytes, which does not include it.
    argv.append(nullptr);
    QCOMPARE(commandLineRequested(int(bytes.size()), argv.data()), commandLine);
}

void CommandLineTest::realProgramWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<int>("status");

    QTest::newRow("results") << QStringList{u"cockcroft-gault"_s, u"--sex=male"_s,
                                            u"--age"_s,           u"60"_s,
                                            u"--weight"_s,        u"50"_s,
                                            u"--creatinine"_s,    u"0.8"_s}
                             << QByteArray() << cgMaleRecord.toUtf8() << QByteArray() << 0;
    // Weight and creatinine are both missing and the weight is the one reported. The Japanese
    // argument and message also have to pass through a real process's arguments and standard error
    // unharmed.
    QTest::newRow("a failed check")
        << QStringList{u"sanaka"_s, u"--sex"_s, u"女性"_s, u"--albumin"_s, u"4"_s} << QByteArray()
        << QByteArray() << u"体重を入力して下さい\n"_s.toUtf8() << 1;
    // The row fills the same two figure columns as the Cockcroft-Gault one, though its input has
    // four columns: height is taken by the column's name, not by its place.
    QTest::newRow("a CSV file on standard input")
        << QStringList{u"batch"_s, u"-"_s}
        << QByteArray("equation,height,weight,creatinine\npaediatric,100,16,0.4\n")
        << QByteArray("equation,height,weight,creatinine,clcr_ml_min,clcr_l_hr,clcr_70kg_ml_min,"
                      "egfr_creat,egfr_cys,egfr_mean,gfr_category,bsa,egfr_creat_ml_min,"
                      "egfr_cys_ml_min,egfr_mean_ml_min,clcr_cg_ml_min,clcr_cg_jaffe_ml_min,bmi,"
                      "ideal_weight,adjusted_weight,clcr_cg_ideal_ml_min,"
                      "clcr_cg_ideal_jaffe_ml_min,clcr_cg_adjusted_ml_min,"
                      "clcr_cg_adjusted_jaffe_ml_min,egfr_ckdepi2021,egfr_ckdepi2021_ml_min,"
                      "reference_creatinine,egfr_b2mg,egfr_b2mg_ml_min,"
                      "actual_weight_percent_of_ideal,recommended_weight,clcr_measured_ml_min,"
                      "clcr_measured_per_173,gfr_from_clcr,creatinine_excretion_mg_day,"
                      "creatinine_excretion_mg_kg_day,message,warnings\n"
                      "paediatric,100,16,0.4,45.6,2.74,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n")
        << QByteArray() << 0;
    QTest::newRow("version") << QStringList{u"--version"_s} << QByteArray() << versionLine.toUtf8()
                             << QByteArray() << 0;
}

void CommandLineTest::realProgramWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);
    QFETCH(int, status);

    // Neither an X nor a Wayland display, and no platform named: a program that made a window
    // would fail to start here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Also takes out a platform named by whoever runs the tests: with "offscreen" in the
    // environment a program that wrongly made a window would start all the same.
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(CLCR_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    program.write(input);
    // Closing the channel is the end of the input for "batch -"; while it is open the program
    // would wait for further rows until the time runs out.
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(10000));
    // Checked before the status at the end, because an exit code means nothing when the process
    // was ended by a signal.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardError(), errors);
    QCOMPARE(program.readAllStandardOutput(), output);
    QCOMPARE(program.exitCode(), status);
}

void CommandLineTest::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");

    const QStringList calculation{
        u"cockcroft-gault"_s, u"--sex=male"_s, u"--age"_s,        u"60"_s,
        u"--weight"_s,        u"50"_s,         u"--creatinine"_s, u"0.8"_s};
    const QStringList batch{u"batch"_s, QFINDTESTDATA("data/patients.csv")};
    // These two are the system's own words for its errors, in English, and the program has to pass
    // them on. They are compared to the letter, so the tests depend on the language the messages
    // come in.
    const QString closed = u"Bad file descriptor"_s;
    const QString full = u"No space left on device"_s;
    QTest::newRow("standard output closed") << u">&-"_s << calculation << closed;
    // /dev/full can be opened like a file, but each write to it fails for lack of space. It stands
    // for a disk that is full from the start.
    QTest::newRow("a full disk") << u">/dev/full"_s << calculation << full;
    // The file read must not take the closed output's place.
    QTest::newRow("batch, standard output closed") << u">&-"_s << batch << closed;
    QTest::newRow("batch, a full disk") << u">/dev/full"_s << batch << full;
}

void CommandLineTest::outputThatCannotBeWritten()
{
    QFETCH(QString, redirection);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    // The shell starts the program with its standard output closed or on a full device.
    QProcess shell;
    // exec puts the program in the shell's place, so the exit code read below is the program's
    // own. The arguments travel as "$@" and need no quoting; only the redirection is part of the
    // script's text.
    shell.start(u"/bin/sh"_s, QStringList{u"-c"_s, u"exec \"$0\" \"$@\" "_s + redirection,
                                          QString::fromUtf8(CLCR_PROGRAM)} +
                                  arguments);
    QVERIFY(shell.waitForFinished(10000));
    const QString errors = QString::fromUtf8(shell.readAllStandardError());
    // The whole of standard error is compared: the reason is told once, with nothing else around
    // it. The status is 2, although the calculation itself succeeded.
    QCOMPARE(errors, u"clcr: cannot write the output: "_s + reason + u'\n');
    QCOMPARE(shell.exitCode(), 2);
}

void CommandLineTest::errorsThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("status");

    // (140 − 40) × 40 / (72 × 0.5) × 0.85 is 94.4. At 40 years there is no warning, so this run
    // writes nothing to standard error and its status of 0 has to survive the broken stream.
    const QStringList adult{u"cockcroft-gault"_s, u"--sex=female"_s, u"--age=40"_s,
                            u"--weight=40"_s, u"--creatinine=0.5"_s};
    // A weight of 0 fails its check. With a working standard error the status would be 1; as its
    // message is lost here, 2 is expected.
    const QStringList noWeight{u"paediatric"_s, u"--height=100"_s, u"--weight=0"_s,
                               u"--creatinine=0.4"_s};
    // One of its rows has a message.
    const QStringList batch{u"batch"_s, QFINDTESTDATA("data/more-cells.csv")};
    // Runs the same four cases with a full device and with a closed descriptor, as the two fail at
    // different points: the full one opens and refuses the write, the closed one is not there at
    // all.
    for (const auto& [way, redirection] :
         {std::pair{"a full disk", u"2>/dev/full"_s}, std::pair{"closed", u"2>&-"_s}}) {
        // The result is written, but its warning is lost: no clean result.
        QTest::addRow("%s: a warning", way)
            << redirection << childCalculation << childResult.toUtf8() << 2;
        QTest::addRow("%s: a failed check's message", way)
            << redirection << noWeight << QByteArray() << 2;
        // An empty expected output means "not compared" in the test below: the batch does write
        // its rows, and this case is about the status alone.
        QTest::addRow("%s: the batch's summary", way) << redirection << batch << QByteArray() << 2;
        // Nothing to tell: nothing lost.
        QTest::addRow("%s: nothing to tell", way)
            << redirection << adult
            << u"Cockcroft & Gault式\n年齢 40 歳、体重 40 kg、血清Cr値 0.5 mg/dL、性別 女性 (係数 "
               u"0.85)\n推定CLcr 94.4 mL/min\n推定CLcr 5.67 L/hr\n"_s.toUtf8()
            << 0;
    }
}

void CommandLineTest::errorsThatCannotBeWritten()
{
    QFETCH(QString, redirection);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    QFETCH(int, status);

    QProcess shell;
    shell.start(u"/bin/sh"_s, QStringList{u"-c"_s, u"exec \"$0\" \"$@\" "_s + redirection,
                                          QString::fromUtf8(CLCR_PROGRAM)} +
                                  arguments);
    QVERIFY(shell.waitForFinished(10000));
    // Skipped for the rows that expect nothing or do not care. What was written before the loss
    // still has to be complete where a text is given.
    if (!output.isEmpty())
        QCOMPARE(shell.readAllStandardOutput(), output);
    QCOMPARE(shell.exitCode(), status);
}

void CommandLineTest::shortWriteNamesTheSystemsReason_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("reason");

    // Far more than a pipe holds or the file system has room for, so that a write is cut short
    // and only the next one fails.
    QTest::newRow("a pipe closed while written, SIGPIPE ignored")
        << u"trap '' PIPE; { \"$0\" batch big.csv 2>errors; echo $? >status; } | head -c 100 "
           ">/dev/null"_s
        << u"Broken pipe"_s;
    // unshare -rm gives the command a mount table of its own, in which it may mount without being
    // root outside. The 64 KB file system is gone with the process, so the files "errors" and
    // "status" are written outside it.
    QTest::newRow("a small file system that fills up")
        << u"unshare -rm sh -c 'mount -t tmpfs -o size=64k none full && exec \"$0\" batch big.csv "
           ">full/out.csv' \"$0\" 2>errors; echo $? >status"_s
        << u"No space left on device"_s;
}

void CommandLineTest::shortWriteNamesTheSystemsReason()
{
    QFETCH(QString, script);
    QFETCH(QString, reason);
    // Tries the mount alone first. Some systems and containers forbid it, and there the row is
    // skipped, not failed; the row with the pipe runs regardless.
    if (script.startsWith(u"unshare"_s) &&
        QProcess::execute(u"unshare"_s, {u"-rm"_s, u"sh"_s, u"-c"_s,
                                         u"mount -t tmpfs -o size=64k none /mnt"_s}) != 0)
        QSKIP("no file system of its own can be mounted here (unshare -rm)");
    QTemporaryDir folder;
    // 20000 rows of 28 bytes are about 560 KB, and the output is longer still, against the 64 KB
    // of the small file system and the 100 bytes that head reads.
    QByteArray rows = "equation,sex,age,weight,creatinine\n";
    for (int row = 0; row < 20000; ++row)
        rows += "cockcroft-gault,M,60,50,0.8\n";
    writeNamedByBytes(folder.path(), "big.csv", rows);
    // The mount point of the small file system. It has to exist before the script runs, as mount
    // does not create it.
    QVERIFY(QDir(folder.path()).mkdir(u"full"_s));

    // The result is not used: in a pipeline the shell reports the status of its last command, here
    // head. The script therefore saves the program's own status and messages in two files, which
    // are read back below.
    runInShell(folder.path(), script);

    QFile errors(folder.filePath(u"errors"_s));
    QVERIFY(errors.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(errors.readAll()),
             u"clcr: cannot write the output: "_s + reason + u'\n');
    QFile status(folder.filePath(u"status"_s));
    QVERIFY(status.open(QIODevice::ReadOnly));
    // echo ends the number with a line break, which is trimmed before the comparison.
    QCOMPARE(status.readAll().trimmed(), QByteArray("2"));
}

// Each row brings a control character in by another way: an option's value, a command, an option's
// name, an encoding or a file name. It has to come out as a backslash, an x and two hexadecimal
// digits, so that the terminal shows it and does not obey it.
void CommandLineTest::controlCharactersAreEscaped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    const QStringList cg{u"cockcroft-gault"_s, u"--age"_s, u"60"_s, u"--weight"_s, u"50"_s,
                         u"--creatinine"_s,    u"0.8"_s};
    QTest::newRow("a sex that would turn the terminal red")
        << cg + QStringList{u"--sex"_s, u"\x1b[31mRED"_s}
        << u"clcr: sex \"\\x1b[31mRED\" is neither male nor female"_s;
    QTest::newRow("a factor that would retitle the window")
        << cg + QStringList{u"--sex=F"_s, u"--female-factor=\x1b]0;owned\x07"_s}
        << u"clcr: female factor \"\\x1b]0;owned\\x07\" is neither 0.85 nor 0.80"_s;
    QTest::newRow("a command that would clear the screen")
        << QStringList{u"\x1b[2J"_s} << u"clcr: unknown command \"\\x1b[2J\""_s;
    // The line break would split the message in two, and the C1 control, one character beyond
    // ASCII, can open a terminal sequence like ESC with a bracket does. They become \x0a and \x9b.
    QTest::newRow("an option with a line break and a C1 control")
        << cg + QStringList{u"--x\ny\u009b"_s} << u"clcr: Unknown option 'x\\x0ay\\x9b'."_s;
    QTest::newRow("an encoding with a carriage return")
        << QStringList{u"batch"_s, u"-"_s, u"--encoding=utf-8\r"_s}
        << u"clcr: unknown encoding \"utf-8\\x0d\""_s;
    QTest::newRow("a file name with a backspace")
        << QStringList{u"batch"_s, u"no\bfile.csv"_s}
        << u"clcr: cannot read no\\x08file.csv: No such file or directory"_s;
}

void CommandLineTest::controlCharactersAreEscaped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    const auto run = runClcr(arguments);
    // Only the first line is compared, as the usage may follow. A line break that was not escaped
    // would cut that line short and fail the row.
    QCOMPARE(QString::fromUtf8(run.errors).section(u'\n', 0, 0), firstLine);
    QCOMPARE(run.status, 2);
}

// The columns name files under data/: the input, and what is expected on a terminal and through a
// pipe. Two expected files are needed for each input because the output is the same data for a
// reader in one case and for a program in the other.
void CommandLineTest::cellsAreEscapedOnATerminalOnly_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("onTerminal");
    QTest::addColumn<QString>("onPipe");

    // ESC sequences that would clear the screen or set its title, a line break, a tab and DEL in
    // quotes, a C1 control, a byte that is no UTF-8: escaped on a terminal as messages escape
    // them; through a pipe every byte as it was read.
    QTest::newRow("utf-8") << u"terminal-cells.csv"_s << QStringList()
                           << u"terminal-cells.terminal.csv"_s << u"terminal-cells.expected.csv"_s;
    // 表 is 95 5C: its second byte is a backslash, no control.
    QTest::newRow("shift_jis") << u"terminal-cells.shift-jis.csv"_s
                               << QStringList{u"--encoding=shift_jis"_s}
                               << u"terminal-cells.shift-jis.terminal.csv"_s
                               << u"terminal-cells.shift-jis.expected.csv"_s;
}

void CommandLineTest::cellsAreEscapedOnATerminalOnly()
{
    QFETCH(QString, input);
    QFETCH(QStringList, options);
    QFETCH(QString, onTerminal);
    QFETCH(QString, onPipe);
    const QStringList arguments =
        QStringList{u"batch"_s, QFINDTESTDATA(u"data/"_s + input)} + options;

    // On a pseudo-terminal of its own, as script(1) gives it; the terminal ends each line with a
    // carriage return of its own.
    QProcess terminal;
    // script passes its own standard input on to the terminal it makes. The null device keeps
    // whatever the test was started from out of it.
    terminal.setStandardInputFile(QProcess::nullDevice());
    QString command = u"exec \"$0\""_s;
    // Builds exec "$0" "$1" "$2" and so on, one place for each argument, numbered from 1 as $0 is
    // the program.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        command += u" \"$%1\""_s.arg(i + 1);
    // The options of script: -q leaves out its own messages, -e hands on the command's status, -c
    // gives the command, and the recording goes to /dev/null. The inner shell drops standard
    // error, which would otherwise be mixed into the same terminal. The arguments stand in double
    // quotes, so a path with a quote or a dollar sign would not pass unchanged.
    terminal.start(u"script"_s, QStringList{u"-qec"_s,
                                            u"sh -c '%1 2>/dev/null' %2 "_s.arg(
                                                command, QString::fromUtf8(CLCR_PROGRAM)) +
                                                u"\"%1\""_s.arg(arguments.join(u"\" \""_s)),
                                            u"/dev/null"_s});
    QVERIFY(terminal.waitForFinished(10000));
    QByteArray shown = terminal.readAllStandardOutput();
    // Undoes the terminal's own line ends before the comparison; the expected file has plain line
    // feeds.
    shown.replace("\r\n", "\n");
    QCOMPARE(shown, bytesOf(QFINDTESTDATA(u"data/"_s + onTerminal)));

    // The counterpart with the same arguments: standard output is now a pipe, and the bytes have
    // to be those of the input's cells. The status of 1 shows that a row of the file has a
    // message, which is no reason to change its cells.
    QProcess pipe;
    pipe.start(QString::fromUtf8(CLCR_PROGRAM), arguments);
    QVERIFY(pipe.waitForFinished(10000));
    QCOMPARE(pipe.readAllStandardOutput(), bytesOf(QFINDTESTDATA(u"data/"_s + onPipe)));
    QCOMPARE(pipe.exitCode(), 1);
}

// All rows have to print the one result of the Cockcroft-Gault example. The options belong to Qt,
// with a value as the next argument, after an equals sign or without one, and would be unknown to
// the command's own parser.
void CommandLineTest::windowOptionsAreLeftToTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");

    const QStringList cg{u"cockcroft-gault"_s, u"--sex=male"_s, u"--age"_s,        u"60"_s,
                         u"--weight"_s,        u"50"_s,         u"--creatinine"_s, u"0.8"_s};
    QTest::newRow("before the command") << QStringList{u"-platform"_s, u"offscreen"_s} + cg;
    QTest::newRow("after the command") << cg + QStringList{u"-reverse"_s, u"-style"_s, u"fusion"_s};
    QTest::newRow("with two dashes and =")
        << QStringList{u"--display=:9"_s} + cg + QStringList{u"--platform=offscreen"_s};
    // Options without a value between an option and the next: if "-widgetcount" took a value,
    // "--weight" would be lost and the check for the weight would fail.
    QTest::newRow("among the options")
        << QStringList{u"cockcroft-gault"_s, u"--sex=male"_s, u"--age"_s, u"60"_s,
                       u"-widgetcount"_s,    u"--weight"_s,   u"50"_s,    u"-sync"_s,
                       u"--creatinine=0.8"_s};
}

void CommandLineTest::windowOptionsAreLeftToTheWindow()
{
    QFETCH(QStringList, arguments);

    // The real program, which tells a command from the window by its arguments first.
    QProcess program;
    program.start(QString::fromUtf8(CLCR_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.readAllStandardOutput(), cgMaleRecord.toUtf8());
    QCOMPARE(program.exitCode(), 0);
}

// "name" holds the bytes of the file that is created, "named" the same name as the script spells
// it for printf. Octal escapes keep the script plain text, as a QString could not carry the raw
// bytes: \xff is written \377.
void CommandLineTest::fileNamesThatAreNotUtf8_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<int>("status");

    // The shell's printf writes the bytes, octal escapes and all.
    QTest::newRow("a Latin-1 byte") << QByteArray("\xff.csv") << QByteArray("\\377.csv")
                                    << computedPatients << QByteArray() << 0;
    // The four bytes 8a b3 8e d2 are \212 \263 \216 \322 in octal. They are no valid UTF-8, so a
    // name that went through a QString on its way would no longer be found.
    QTest::newRow("a Shift_JIS name")
        << QByteArray("\x8a\xb3\x8e\xd2.csv") << QByteArray("\\212\\263\\216\\322.csv")
        << computedPatients << QByteArray() << 0;
    QTest::newRow("UTF-8 and a stray byte")
        << u"患者"_s.toUtf8() + "\xe9.csv" << u"患者"_s.toUtf8() + "\\351.csv" << computedPatients
        << QByteArray() << 0;
    // The file that is created has another name than the one asked for, so the read fails. The
    // message has to show the byte as \xfe, which tells the user more than a replacement character
    // would.
    QTest::newRow("missing, told with its byte")
        << QByteArray("\xfe.csv") << QByteArray("\\376-missing.csv") << QByteArray()
        << QByteArray("clcr: cannot read \\xfe-missing.csv: No such file or directory\n") << 2;
}

void CommandLineTest::fileNamesThatAreNotUtf8()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);
    QFETCH(int, status);

    QTemporaryDir folder;
    writeNamedByBytes(folder.path(), name, patients);
    // The command substitution turns the escapes into bytes, and the double quotes around it keep
    // the result one argument. exec makes the status the program's own.
    const ShellRun run = runInShell(
        folder.path(), u"exec \"$0\" batch \"$(printf '%1')\""_s.arg(QString::fromUtf8(named)));
    // QTemporaryDir would look for the file under another name.
    ::unlink((QFile::encodeName(folder.path()) + '/' + name).constData());
    // Errors come first, so that a file that was not found is reported with the program's message
    // and not as a missing output.
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.output, output);
    QCOMPARE(run.status, status);
}

// The redirections are ones that leave the file's content in place: a plain > would have the shell
// empty a.csv before the program starts, and there would be nothing left to protect. The second
// column is the name the message has to use for the input.
void CommandLineTest::outputIntoTheFileBeingRead_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("named");

    QTest::newRow("appended to the file read")
        << u"exec \"$0\" batch a.csv >> a.csv"_s << u"a.csv"_s;
    // 1<> opens the file for reading and writing without emptying it, with the position at its
    // start, so the results would overwrite rows that are still to be read.
    QTest::newRow("written over it") << u"exec \"$0\" batch a.csv 1<> a.csv"_s << u"a.csv"_s;
    // The two names differ, so comparing names is not enough: the link and a.csv have to be
    // recognised as one file. The message uses the name the user gave.
    QTest::newRow("read through a link")
        << u"exec \"$0\" batch link.csv >> a.csv"_s << u"link.csv"_s;
    QTest::newRow("read on standard input")
        << u"exec \"$0\" batch - < a.csv >> a.csv"_s << u"standard input"_s;
    QTest::newRow("with a window option before it")
        << u"exec \"$0\" -platform offscreen batch a.csv >> a.csv"_s << u"a.csv"_s;
}

void CommandLineTest::outputIntoTheFileBeingRead()
{
    QFETCH(QString, script);
    QFETCH(QString, named);

    QTemporaryDir folder;
    writeNamedByBytes(folder.path(), "a.csv", patients);
    // The link's target is relative and is looked up in the folder the link stands in, so it
    // points to the a.csv written just before.
    QVERIFY(QFile::link(u"a.csv"_s, folder.filePath(u"link.csv"_s)));
    const ShellRun run = runInShell(folder.path(), script);
    QCOMPARE(QString::fromUtf8(run.errors),
             u"clcr: the output is the file being read (%1): write the results to another "
             "file\n"_s.arg(named));
    QCOMPARE(run.status, 2);
    QFile file(folder.filePath(u"a.csv"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file has to be byte for byte what it was: the refusal comes before anything is written,
    // not after a first block.
    QCOMPARE(file.readAll(), patients);
}

// The second column is what out.csv holds afterwards. In the rows that fail it is the old text,
// since a run that cannot finish must leave the earlier results alone; "<the file read>" is a
// marker that the test replaces.
void CommandLineTest::outputFileIsReplacedWhenComplete_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");

    // Replaced once the whole input is computed, also when a row has a message.
    QTest::newRow("computed") << u"exec \"$0\" batch a.csv --output out.csv"_s << computedPatients
                              << 0;
    QTest::newRow("read from standard input")
        << u"exec \"$0\" batch - --output=out.csv < a.csv"_s << computedPatients << 0;
    // The file read may be the one written: it is read whole before it is replaced.
    QTest::newRow("the file read")
        << u"exec \"$0\" batch out.csv --output out.csv"_s << QByteArray("<the file read>") << 0;
    // The header has no equation column, so the batch stops at the first line. The file named by
    // --output must not have been emptied by then.
    QTest::newRow("a header the batch cannot take")
        << u"printf 'age\\n60\\n' | exec \"$0\" batch - --output out.csv"_s
        << QByteArray("old results\n") << 2;
    QTest::newRow("an input that cannot be read")
        << u"exec \"$0\" batch missing.csv --output out.csv"_s << QByteArray("old results\n") << 2;
    // <&- closes standard input before the program starts, so reading fails at once; that is an
    // error and not an empty file.
    QTest::newRow("an input closed")
        << u"exec \"$0\" batch - --output out.csv <&-"_s << QByteArray("old results\n") << 2;
    // The script works inside its own mount and saves three things outside it: the status, the
    // content of out.csv and the names in the folder. It ends with the saved status, so that the
    // common comparison of the status holds for this row as well.
    QTest::newRow("a disk that fills up")
        << u"unshare -rm sh -c 'mount -t tmpfs -o size=64k none full && printf \"old results\\n\" "
           ">full/out.csv && \"$0\" batch big.csv --output full/out.csv; echo $? >status; cat "
           "full/out.csv >content; ls -A full >names' \"$0\"; exit $(cat status)"_s
        << QByteArray("old results\n") << 2;
}

void CommandLineTest::outputFileIsReplacedWhenComplete()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    const bool ownFileSystem = script.startsWith(u"unshare"_s);
    // As in shortWriteNamesTheSystemsReason(), a trial mount decides whether the row can run here.
    if (ownFileSystem && QProcess::execute(u"unshare"_s, {u"-rm"_s, u"sh"_s, u"-c"_s,
                                                          u"mount -t tmpfs none /mnt"_s}) != 0)
        QSKIP("no file system of its own can be mounted here (unshare -rm)");
    QTemporaryDir folder;
    // The same files are made for every row, also when a row does not use them, so that one list
    // of names fits all of them at the end.
    writeNamedByBytes(folder.path(), "a.csv", patients);
    writeNamedByBytes(folder.path(), "out.csv", "old results\n");
    QByteArray rows = "equation,sex,age,weight,creatinine\n";
    for (int row = 0; row < 20000; ++row)
        rows += "cockcroft-gault,M,60,50,0.8\n";
    writeNamedByBytes(folder.path(), "big.csv", rows);
    QVERIFY(QDir(folder.path()).mkdir(u"full"_s));
    // Reading and writing the same file: out.csv becomes the input, and the expected content is
    // its computed form. The marker is swapped here because the table holds only what out.csv
    // should be afterwards.
    if (content == "<the file read>") {
        writeNamedByBytes(folder.path(), "out.csv", patients);
        content = computedPatients;
    }

    const ShellRun run = runInShell(folder.path(), script);

    // With --output the results go to the file alone, so standard output stays empty in the rows
    // that succeed as well as in those that fail.
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(run.status, status);
    // The mount has vanished with the process that made it, and from here "full" is an empty
    // folder, so the saved files are read instead. The list at the end does not apply either, as
    // this row leaves "content", "names" and "status" behind.
    if (ownFileSystem) {
        // What the file system held, as seen inside its namespace.
        QCOMPARE(contentOf(folder.filePath(u"content"_s)), content);
        // ls -A lists hidden names too. The old file alone may remain: the temporary one that
        // filled the disk has to be removed when the write fails.
        QCOMPARE(contentOf(folder.filePath(u"names"_s)), QByteArray("out.csv\n"));
        QVERIFY2(run.errors.contains("No space left on device"), run.errors.constData());
        return;
    }
    QCOMPARE(contentOf(folder.filePath(u"out.csv"_s)), content);
    // No temporary file is left beside it.
    QCOMPARE(namesIn(folder.path()),
             (QStringList{u"a.csv"_s, u"big.csv"_s, u"full"_s, u"out.csv"_s}));
}

#ifdef Q_OS_UNIX

// These are the three signals that startBatchInto() resets in the child. Each of them would end
// the program at once if it did nothing about it, and the temporary file would stay behind.
void CommandLineTest::interruptedBatchLeavesTheOutputFile_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

namespace {

// The batch writing into out.csv of folder, reading its rows from this process, with the
// termination signals as a shell gives them to a command in the foreground; started once its
// temporary file stands beside out.csv and the rows given so far are read.
bool startBatchInto(QProcess& program, const QString& folder,
                    const std::function<void()>& inChild = {})
{
    // The folder has to hold exactly one file, out.csv, when this is called: the wait below takes
    // a second name as the sign that the temporary file is there. The caller keeps the QProcess
    // and closes its input or sends a signal.
    program.setWorkingDirectory(folder);
    // Runs in the child between fork and exec. A signal that is ignored stays ignored across exec,
    // so a test started under nohup would otherwise hand that on and the batch would not end on
    // SIGHUP. inChild comes after the loop, so that a caller can set one of the three differently.
    program.setChildProcessModifier([inChild] {
        for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
            ::signal(signalNumber, SIG_DFL);
        if (inChild)
            inChild();
    });
    program.start(QString::fromUtf8(CLCR_PROGRAM),
                  {u"batch"_s, u"-"_s, u"--output"_s, u"out.csv"_s});
    if (!program.waitForStarted())
        return false;
    // The input is left open on purpose. The header and one row come from patients and 1000 more
    // follow, so the batch has work behind it but cannot finish until the caller closes the
    // channel.
    program.write(patients);
    for (int row = 0; row < 1000; ++row)
        program.write("cockcroft-gault,M,60,50,0.8\n");
    // write() only fills a buffer in this process; waiting hands the data to the pipe. It gives up
    // after 5 seconds, and the caller's check then fails the test.
    if (!program.waitForBytesWritten(5000))
        return false;
    QDeadlineTimer deadline(5000);
    // Asks every 10 ms for up to 5 seconds, since there is no signal that tells when the program
    // has created its temporary file. A fixed pause would be too short on a busy machine or waste
    // time on a fast one.
    while (namesIn(folder).size() < 2 && !deadline.hasExpired())
        QTest::qWait(10);
    // The batch waits for more rows.
    return namesIn(folder).size() == 2 && !program.waitForFinished(300);
}

} // namespace

void CommandLineTest::interruptedBatchLeavesTheOutputFile()
{
    QFETCH(int, signalNumber);
    QTemporaryDir folder;
    writeNamedByBytes(folder.path(), "out.csv", "old results\n");
    QProcess program;
    QVERIFY(startBatchInto(program, folder.path()));
    // The temporary file stands in the same folder and is called out.csv with a point and six
    // letters after it. This proves that there was something to clean up when the signal came.
    QCOMPARE(
        namesIn(folder.path()).filter(QRegularExpression(u"^out\\.csv\\.[A-Za-z]{6}$"_s)).size(),
        1);

    ::kill(pid_t(program.processId()), signalNumber);

    // The input is still open, so it can only be the signal that ends the program.
    QVERIFY(program.waitForFinished(5000));
    // Ended by the signal, as the shell that ran it will say.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    // After such an end Qt gives the number of the signal as the exit code. A program that caught
    // the signal, cleaned up and then left with a status of its own would fail this and the line
    // before, and a shell loop around it would not stop.
    QCOMPARE(program.exitCode(), signalNumber);
    QCOMPARE(namesIn(folder.path()), QStringList{u"out.csv"_s});
    QCOMPARE(contentOf(folder.filePath(u"out.csv"_s)), QByteArray("old results\n"));
}

// An ignored SIGHUP means that the user wants the run to outlive the terminal. A program that sets
// its own handler for cleaning up must not override that, so the batch has to go on and replace
// out.csv as usual.
void CommandLineTest::ignoredSignalLetsTheBatchFinish()
{
    QTemporaryDir folder;
    writeNamedByBytes(folder.path(), "out.csv", "old results\n");
    QProcess program;
    // As nohup starts it.
    QVERIFY(startBatchInto(program, folder.path(), [] { ::signal(SIGHUP, SIG_IGN); }));

    ::kill(pid_t(program.processId()), SIGHUP);
    // The signal has been sent and the program is still there 300 ms later. Closing its input then
    // lets it finish; doing so before this check would end it for the ordinary reason.
    QVERIFY(!program.waitForFinished(300));
    program.closeWriteChannel();

    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(namesIn(folder.path()), QStringList{u"out.csv"_s});
    // Read once the process has ended, as out.csv holds the old results until the batch has
    // replaced it.
    const QByteArray written = contentOf(folder.filePath(u"out.csv"_s));
    // The header, the row of patients and the 1000 rows sent after it make 1002 lines. Rows given
    // before the signal would be missing from the count if it had cut the run short.
    QCOMPARE(written.count('\n'), 1002);
    QVERIFY(written.startsWith(computedPatients));
}

#else

// The class declares its slots without regard to the platform, so they need a definition here too.
// One row with a value of no meaning keeps the table from being empty; init() names both tests as
// not applicable.
void CommandLineTest::interruptedBatchLeavesTheOutputFile_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("none") << 0;
}

void CommandLineTest::interruptedBatchLeavesTheOutputFile() {}

void CommandLineTest::ignoredSignalLetsTheBatchFinish() {}

#endif

// A main function with a QCoreApplication, which needs no display, in keeping with what is tested.
// The .moc file has to be included after it because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
