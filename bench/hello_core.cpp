// The floor for a command of the calculator: a Qt Core program that makes its application object
// and prints one line, built with the same flags.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QTextStream(stdout) << "hello\n";
    return 0;
}
